#pragma once

#include "core/model.h"
#include "frames/panel.h"

namespace ondrax::frames {

struct Inputs {
  Body receiver;  // in the ASO
  Body source;
  Real VXiso;   // velocity of the ISO in the ASO
  Real VXiso3;  // velocity of the third frame in the ISO
  Real Vs0;     // speed of the signal in the medium
  Real ML;      // metres per picture unit
  Real MV;      // m/s per picture unit
  Real T0;      // the ASO time of both events
};

// Takes the scene from the ASO to the frame of the chosen formula, draws it, and finds the Doppler
// factor there. Each value is shown as soon as it is known, so a Fault leaves those before it.
void Transform(const Inputs& in, const Constants& constants, Panel& panel);

}  // namespace ondrax::frames
