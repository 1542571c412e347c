#pragma once

#include "toolkit/window.h"

namespace ondrax::frames {

// The figure that explains the symbols of the frame calculator.
class Form7 final : public Window {
 public:
  Form7();
};

}  // namespace ondrax::frames
