/*
 * Draws the frame calculator's picture: first a fixed grid with axes and a legend, then the two
 * bodies as each frame sees them. FrameGrid sets the scale in which DrawFrames places its arrows,
 * so it has to run first.
 */
#include "frames/scene.h"

#include "core/drawing.h"
#include "core/grids.h"

namespace ondrax::frames {

void FrameGrid(Canvas& canvas) {
  constexpr int kLeft = -5;
  constexpr int kTop = 8;
  constexpr int kRight = 12;
  constexpr int kBottom = -4;
  canvas.SetScale({kLeft, kTop, kRight, kBottom});
  DrawGrid(canvas, {.first = kLeft, .last = kRight, .from = kBottom, .to = kTop},
           {.first = kBottom, .last = kTop, .from = kLeft, .to = kRight});
  canvas.Line({kLeft, 0}, {kRight, 0}, kInk);
  canvas.Line({0, kTop}, {0, kBottom}, kInk);

  const auto legend = [&](Real y, Colour colour, std::string_view frame) {
    canvas.Line({kLeft, y}, {-2, y}, colour);
    canvas.Print({-1.5, y + 0.5}, frame);
  };
  legend(7, Rgb(0, 0, 255), "ASO");
  legend(6, Rgb(255, 0, 0), "ISO");
}

void DrawFrames(const Scene& aso, const Scene& iso, const Scales& scales, const Options& options,
                Canvas& canvas) {
  const SceneView view(canvas, scales.ML);
  // The aso pair is optional and comes first, so the iso pair lies on top where they overlap.
  if (options.draw_aso) view.Pair(aso.receiver, aso.source, scales.MV, {kBlue, kBlue});
  view.Pair(iso.receiver, iso.source, scales.MV, {kRed, kRed});
  if (options.formula == Formula::k41 || options.formula == Formula::k43) {
    // Dividing by MV gives picture units: 6 m/s at MV = 2 is 3 units long.
    view.Arrow(iso.receiver.position, (iso.receiver.velocity - iso.source.velocity) / scales.MV,
               kRelativeVelocityColour);
  }
}

}  // namespace ondrax::frames
