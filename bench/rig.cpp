/*
 * Supplies what the benchmark cases share: a count of allocations, a timer, the registration of a
 * case and a window to click in. A case measures itself and passes its figure on as a counter, so
 * the library's own timing plays no part. The rig lets pending events finish before a clock
 * starts, which keeps earlier painting out of a figure.
 */
#include "rig.h"

#include <QCoreApplication>
#include <QTest>
#include <cstdlib>
#include <new>

namespace {

// One count per thread, so allocations on other threads do not disturb a measurement.
thread_local std::int64_t allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* const memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace ondrax::bench {

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::int64_t Allocations() { return allocations; }

void Case(const std::string& name, std::function<double()> measure) {
  constexpr int kRepetitions = 7;
  const auto run = [measure = std::move(measure)](benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) state.counters["figure"] = measure();
  };
  // One iteration per repetition, so each counter holds exactly one measurement, and the median of
  // seven is the fourth in order.
  benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1)->Repetitions(kRepetitions);
}

int WatchedYield::Serve(Host& host, bool frame_drawn) {
  // The real yield goes first, so the hook sees the state after the events were served.
  const int work = real_.Serve(host, frame_drawn);
  if (after_serving) after_serving(frame_drawn);
  return work;
}

Rig::Rig(FormId id) : form(desktop, id) {
  if (!QTest::qWaitForWindowExposed(&form.window())) throw std::runtime_error("no window");
  QCoreApplication::processEvents();
}

double Rig::TimeClick(const QString& button) const {
  QCoreApplication::processEvents();
  const Clock::time_point start = Clock::now();
  form.Click(button);
  QCoreApplication::processEvents();
  return SecondsSince(start);
}

}  // namespace ondrax::bench
