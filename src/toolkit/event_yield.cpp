/*
 * Refreshes the host and handles pending Qt events after a drawn frame, or once 15 ms have passed.
 */
#include "toolkit/event_yield.h"

#include <QCoreApplication>

namespace ondrax {
namespace {

constexpr std::chrono::milliseconds kInterval{15};
constexpr int kStepsBetweenLooksAtTheClock = 1024;

}  // namespace

int EventYield::Serve(Host& host, bool frame_drawn) {
  using Clock = std::chrono::steady_clock;
  if (frame_drawn || Clock::now() >= next_due_) {
    host.Refresh();
    QCoreApplication::processEvents();
    // Counted from the end of the event handling, so slow events do not eat into the next
    // interval.
    next_due_ = Clock::now() + kInterval;
  }
  return kStepsBetweenLooksAtTheClock;
}

}  // namespace ondrax
