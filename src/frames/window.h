#pragma once

#include "core/workspace.h"
#include "frames/calculation.h"
#include "frames/controls.h"
#include "toolkit/window.h"

namespace ondrax::frames {

// The frame calculator. Of the model it uses the constants alone.
class Form6 final : public Window {
 public:
  explicit Form6(Workspace& workspace);

 private:
  Inputs ReadInputs() const;
  void ClearPicture();

  Controls ui_;
};

}  // namespace ondrax::frames
