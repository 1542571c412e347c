#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>

#include "support/driver.h"
#include "toolkit/event_yield.h"

namespace ondrax::bench {

using Clock = std::chrono::steady_clock;
using testing::Form;

double SecondsSince(Clock::time_point start);

// How often operator new has been called.
std::int64_t Allocations();

// Registers a case. `measure` runs it once and returns its figure: seconds, unless the name says
// otherwise.
void Case(const std::string& name, std::function<double()> measure);

// The program's own yield, with an eye on every call.
class WatchedYield final : public Yield {
 public:
  int Serve(Host& host, bool frame_drawn) override;

  std::function<void(bool frame_drawn)> after_serving;

 private:
  EventYield real_;
};

// The whole program with one window on the screen, and nobody to wait for at its boxes.
struct Rig {
  explicit Rig(FormId id);

  // Until all that the click has changed is painted.
  double TimeClick(const QString& button) const;

  WatchedYield yield;
  Desktop desktop{yield};
  Model& model = desktop.model();
  Form form;
};

void RegisterRuns();
void RegisterWindows();

}  // namespace ondrax::bench
