#pragma once

#include <chrono>

#include "base/host.h"

namespace ondrax {

// Paints every frame of an animation, and between frames serves the windows often enough for them
// to feel alive and seldom enough to cost the run next to nothing.
class EventYield final : public Yield {
 public:
  int Serve(Host& host, bool frame_drawn) override;

 private:
  std::chrono::steady_clock::time_point next_due_;
};

}  // namespace ondrax
