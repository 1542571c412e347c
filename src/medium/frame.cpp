/*
 * Brings a scene into the frame of its computation and sets the values that depend on that frame.
 * EnterFrame must come before SetClockRates, which reads the velocities and the Vs it leaves.
 */
#include "medium/frame.h"

namespace ondrax::medium {

EventTimes EnterFrame(Model& m, Treatment treatment) {
  m.Vs = m.Vs0;
  if (treatment == Treatment::kRelativistic) return ChangeFrame(m, m.VXiso, m.Vs);
  // With VXiso = 3 a body typed at 5 moves at 2 from here on; in a medium at rest it keeps its 5.
  if (treatment == Treatment::kDraggedMedium) {
    m.VX[kReceiver] -= m.VXiso;
    m.VX[kSource] -= m.VXiso;
  }
  return {0, 0};
}

void SetClockRates(Model& m, Treatment treatment) {
  const auto rate = [&](Real velocity) {
    return treatment == Treatment::kRelativistic ? LorentzRoot(velocity, m.Vs) : 1;
  };
  m.kT1 = rate(m.VX[kReceiver]);
  m.kT2 = rate(m.VX[kSource]);
  m.kTiso = rate(m.VXiso);
}

void ShowIsoVelocities(const Model& m, Treatment treatment, Readouts& shown) {
  shown.VX1iso = IsoVelocity(m, kReceiver, treatment).x;
  shown.VX2iso = IsoVelocity(m, kSource, treatment).x;
}

void Commence(Model& m, int kod) {
  m.kod = kod;
  m.medium_ready = true;
  m.DrawnReceiver() = m.Position(kReceiver);
  m.DrawnSource() = m.Position(kSource);
}

}  // namespace ondrax::medium
