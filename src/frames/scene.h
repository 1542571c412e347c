#pragma once

#include "base/canvas.h"
#include "frames/panel.h"

namespace ondrax::frames {

// Sets the scale of the picture and draws its grid and legend.
void FrameGrid(Canvas& canvas);

// Both bodies as one frame sees them.
struct Scene {
  Body receiver;
  Body source;
};

// What a picture unit holds.
struct Scales {
  Real ML;  // metres
  Real MV;  // m/s
};

// Draws over what the picture shows.
void DrawFrames(const Scene& aso, const Scene& iso, const Scales& scales, const Options& options,
                Canvas& canvas);

}  // namespace ondrax::frames
