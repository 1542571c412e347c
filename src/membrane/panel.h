#pragma once

#include "base/readout.h"
#include "core/doppler.h"
#include "core/scene_picture.h"

namespace ondrax::membrane {

// What the receiver's membrane does with a front.
enum class Mode { kMembrane, kMirror };

struct Options {
  Mode mode = Mode::kMembrane;
  bool automatic = true;  // no question after each reception
  bool animation = true;
  bool aim_both = true;  // aiming turns the receiver's membrane like the source's
  bool re_aim = true;    // every front is aimed at its emission
  bool track = true;     // the receiver's membrane is turned to meet each front squarely
};

// Angles are shown in degrees.
struct Readouts {
  Readout aimed_A1, aimed_A2;
  Readout v0, T;
  VecReadout receiver, source;
  Readout fronts_emitted;

  // The front just received.
  Readout set_angle, real_angle, A1, A2;

  // The period just completed.
  Readout period;
  Readout Tn1, Tk1, v;
  Readout Qn1, Qk1, Qn2, Qk2;
  PredictionReadout predicted;
};

// The membrane window as its physics sees it.
struct Panel : ScenePicture {
  using ScenePicture::ScenePicture;

  Options options;
  Readouts shown;
};

}  // namespace ondrax::membrane
