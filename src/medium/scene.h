#pragma once

#include "core/model.h"
#include "medium/panel.h"
#include "medium/rays.h"

namespace ondrax::medium {

// Erases a body's mark where it was drawn, and draws and remembers it where it is.
void MoveMark(const SceneView& view, VecRef drawn, Vec position, Colour colour);

// The density of each layer, unscaled along x, against its height.
struct Profile {
  Real ML;
  Real top;     // the receiver's height
  Real bottom;  // the source's
  Layers layers;
};
void DrawDensityProfile(const Profile& profile, Canvas& canvas);

// The grid, and the emission and reception of every period of the density run so far.
void DrawPeriodMarks(const Model& m, Panel& panel);

// The transmitter's sine along the source's path, a point for every hundredth of a second. It is
// drawn whole in every frame, but only its newest points are worked out.
class WaveTrack {
 public:
  void Draw(const Model& m, Canvas& canvas);

 private:
  Overlay points_;
  int recorded_ = 0;
  Scale recorded_scale_;
};

}  // namespace ondrax::medium
