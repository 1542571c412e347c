/*
 * Runs the registered benchmark cases, keeps one median figure for each and sets chosen figures,
 * or ratios of two, against upper limits. `main` prepares the toolkit and the working folder,
 * registers the cases and hands them to the library with a reporter. The library calls the
 * reporter after each case and once more at the end. Cases and targets are tied together only by
 * name, so a renamed case needs the same change in the table.
 */
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

#include "rig.h"

namespace ondrax::bench {
namespace {

// A figure, or the ratio of two, and the most that it should be.
struct Target {
  const char* what;
  const char* figure;
  // Null when the figure itself is held against the limit, without a division.
  const char* per;
  double limit;
};

constexpr Target kTargets[] = {
    {"free space: run in its window / steps alone", "fronts/window", "fronts/steps", 1.2},
    {"free space: step / bare arithmetic", "fronts/steps", "fronts/bare", 4},
    {"free space: frame in period 1 / bare repaint", "fronts/frame 1", "repaint", 2},
    {"free space: frame in period 19 / bare repaint", "fronts/frame 19", "repaint", 2},
    {"density: run in its window / steps alone", "density/window", "density/steps", 1.2},
    {"density: steps / literal arithmetic", "density/steps", "density/bare", 0.5},
    {"density: late frame / early frame", "density/frame 10", "density/frame 1", 2},
    {"field: run in its window / steps alone", "field/window", "field/steps", 1.2},
    {"field: step / bare arithmetic", "field/steps", "field/bare", 1.3},
    {"field: late frame / early frame", "field/frame 19", "field/frame 1", 2},
    {"membrane: run in its window / steps alone", "membrane/window", "membrane/steps", 1.2},
    {"membrane: step / bare arithmetic", "membrane/steps", "membrane/bare", 2},
    {"slowest click that starts no run, s", "slowest click", nullptr, 0.1},
    {"longest wait of a click during a run, s", "longest wait", nullptr, 0.05},
    {"memory with all windows and a report, MB", "megabytes", nullptr, 100},
};

// Prints the median figure of each case, and then how the targets are met.
class TargetReporter final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& /*context*/) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // The repetitions also arrive one by one and as other aggregates. The median alone is kept,
      // as a single slow repetition hardly moves it.
      if (run.aggregate_name != "median") continue;
      const std::string& name = run.run_name.function_name;
      figures_[name] = run.counters.at("figure");
      std::printf("%-24s %12.6g\n", name.c_str(), figures_[name]);
    }
  }

  void Finalize() override {
    std::printf("\n%-48s %9s %8s\n", "", "measured", "at most");
    for (const auto& [what, figure, per, limit] : kTargets) {
      // A filter on the command line can leave cases out, so a target that lacks a figure is
      // skipped. The check comes before `operator[]`, which would insert a zero.
      if (!figures_.contains(figure) || (per != nullptr && !figures_.contains(per))) continue;
      const double measured = figures_[figure] / (per != nullptr ? figures_[per] : 1);
      std::printf("%-48s %9.3f %8g%s\n", what, measured, limit, measured > limit ? "  MISSED" : "");
    }
  }

 private:
  std::map<std::string, double> figures_;
};

}  // namespace
}  // namespace ondrax::bench

int main(int argc, char* argv[]) {
  // Goes first because it takes the library's own flags out of `argv` before Qt reads the rest.
  benchmark::Initialize(&argc, argv);
  const QApplication application(argc, argv);
  ondrax::PrepareToolkit();
  const QTemporaryDir folder;  // for the saved pictures
  QDir::setCurrent(folder.path());
  const ondrax::testing::BoxWatcher boxes;

  // Cases run in the order of registration, and the memory case among these reads a peak that the
  // later runs would raise.
  ondrax::bench::RegisterWindows();
  ondrax::bench::RegisterRuns();
  ondrax::bench::TargetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
