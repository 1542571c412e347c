#pragma once

#include "core/run_control.h"
#include "freespace/panel.h"

// The free-space experiment. Front k is a circle that grows at Vs around the point where the source
// emitted it, at time (k - 1) T00, and is received when it has outgrown the distance to the
// receiver. One front exists at a time.
//
// The reception of front k goes to row k - 1 of Tk1, Xk1 and Yk1, as the end of period k - 1, and
// to row k of Xk2, Yk2, An, Qn1 and Qn2. Tn1, Xn1 and Yn1 hold the receiver at time k T00. The
// angles of this experiment are in degrees.

namespace ondrax::freespace {

// Both set-ups find the bodies where they stand at time T00 and take them back to time 0.

// Shows the transmitter's frequency and the travel time of the first front, draws the first
// period, and warns if that front is still on its way when the second is due.
void SetTransmitterPeriod(const Lab& lab, Panel& panel);

void SetUpFrontExperiment(Model& m);
void RunFrontExperiment(const Lab& lab, Panel& panel);

}  // namespace ondrax::freespace
