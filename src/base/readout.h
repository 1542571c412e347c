#pragma once

#include <optional>
#include <utility>

#include "base/geometry.h"

namespace ondrax {

// A number on its way to a field. Writing it costs a store; it becomes text only when the screen is
// next served, however often it was written in between.
class Readout {
 public:
  void operator=(Real value) { pending_ = value; }

  // The number written since the last call, if any.
  std::optional<Real> Take() { return std::exchange(pending_, std::nullopt); }

 private:
  std::optional<Real> pending_;
};

struct VecReadout {
  Readout x;
  Readout y;

  void operator=(Vec value) {
    x = value.x;
    y = value.y;
  }
};

}  // namespace ondrax
