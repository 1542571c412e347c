#pragma once

#include "core/model.h"
#include "membrane/panel.h"

namespace ondrax::membrane {

// The source's membrane as aimed, and the receiver's where it will meet the first front.
void DrawAim(const Model& m, Panel& panel);

// Notes the membranes and the first front as drawn where they stand, for the first frame to erase.
void RememberStart(Model& m);

// Lets the next frame spare a membrane that is about to be turned, so that its old tilt stays seen.
void LeaveOnPicture(Model& m, Ends membrane);

// Shows the time and the places of the bodies.
void ShowPositions(const Model& m, Readouts& shown);

// A frame: the bodies, their membranes and fronts 1..fronts.
void DrawFrame(Model& m, int fronts, Colour receiver_colour, Panel& panel);

// The way of each received front from its emission to its reception.
void DrawReceptions(const Model& m, Canvas& canvas);

}  // namespace ondrax::membrane
