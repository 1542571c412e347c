#pragma once

#include "base/canvas.h"
#include "core/drawing.h"
#include "core/grids.h"

namespace ondrax {

// The picture of a window with experiments, and the grid of its scenes.
class ScenePicture {
 public:
  explicit ScenePicture(const Typeface& typeface,
                        const AnimationGrid::Extent& extent = AnimationGrid::kStandard)
      : canvas(kSize, typeface), grid_(extent) {}

  // Sets the scale of the scene and draws over what the picture shows.
  void DrawGrid() { grid_.Draw(canvas, labels); }

  void ClearPicture() {
    canvas.Clear();
    DrawGrid();
  }

  Canvas canvas;
  bool labels = true;  // numbers on the grid and labels in the scene

 private:
  static constexpr Pixel kSize{787, 342};

  AnimationGrid grid_;
};

}  // namespace ondrax
