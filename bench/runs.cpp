// Each experiment three ways: as bare arithmetic, as the program's steps with no window, and
// through its window.

#include <limits>

#include "freespace/experiment.h"
#include "medium/density.h"
#include "medium/field.h"
#include "membrane/experiment.h"
#include "rig.h"
#include "support/literal.h"

namespace ondrax::bench {
namespace {

namespace literal = testing::literal;

// Host and yield for a run that nobody watches. A message box means failure here and throws, since
// the time of a broken run would pass for a fast one. The largest possible work allowance from
// `Serve` keeps the cost of yielding out of the figure.
class NoWindow final : public Host, public Yield {
 public:
  void InfoBox(std::string_view /*text*/) override { throw std::runtime_error("a run failed"); }
  bool ConfirmBox(std::string_view /*title*/, std::string_view /*text*/) override { return true; }
  void Refresh() override {}
  bool closed() const override { return false; }
  int Serve(Host& /*host*/, bool /*drawn*/) override { return std::numeric_limits<int>::max(); }
};

// Runs an experiment on its own copy of the model, so the caller's state stays as it was. The time
// is returned, and the number of allocations goes out through `allocated`.
template <class Panel, void (*Run)(const Lab&, Panel&)>
double TimeWithoutWindow(Model model, std::int64_t& allocated) {
  NoWindow nobody;
  RunControl run(model, nobody);
  Panel panel(PictureTypeface());
  // Only some panels need have this option; the `requires` test lets the template compile for the
  // others.
  if constexpr (requires { panel.options.animation; }) panel.options.animation = false;

  // Counting starts once the panel exists, so only what the run itself allocates is included.
  const std::int64_t before = Allocations();
  const Clock::time_point start = Clock::now();
  Run({model, run, nobody}, panel);
  const double seconds = SecondsSince(start);
  allocated = Allocations() - before;
  return seconds;
}

// One experiment and its three forms. `prepare` fills in the window before the button `start` is
// clicked, and `bare` must compute the same case from literal numbers, or the ratios between the
// forms mean nothing.
struct Trial {
  const char* name;
  FormId form;
  std::function<void(const Form&)> prepare;
  const char* start;
  double (*without_window)(Model, std::int64_t&);
  std::function<literal::Results()> bare;
};

// The model as the window sets it up, one step into the run.
Model StateAtStart(const Trial& trial) {
  Rig rig(trial.form);
  trial.prepare(rig.form);
  Model state;
  // The click runs the loop before it returns. At the first serving the hook copies the model and
  // closes all windows, so the run does not go on to its end.
  rig.yield.after_serving = [&](bool) {
    state = rig.model;
    rig.desktop.Exit();
  };
  rig.form.Click(trial.start);
  return state;
}

// The lambdas hold copies of the trial, because they run long after the registration has returned.
void Register(const Trial& trial) {
  const std::string name = trial.name;
  Case(name + "/bare", [trial] {
    const Clock::time_point start = Clock::now();
    // Keeps the optimiser from dropping a computation whose result nobody reads.
    benchmark::DoNotOptimize(trial.bare());
    return SecondsSince(start);
  });
  Case(name + "/steps", [trial] {
    std::int64_t allocated = 0;
    // The state is made before the clock starts inside `without_window`, so the set-up is not
    // timed.
    return trial.without_window(StateAtStart(trial), allocated);
  });
  Case(name + "/allocations", [trial] {
    std::int64_t allocated = 0;
    trial.without_window(StateAtStart(trial), allocated);
    // This figure is a count, not seconds.
    return static_cast<double>(allocated);
  });
  Case(name + "/window", [trial] {
    // A fresh rig for each repetition, since a run changes the model of its desktop.
    const Rig rig(trial.form);
    trial.prepare(rig.form);
    return rig.TimeClick(trial.start);
  });
}

}  // namespace

// Three of the default runs take only milliseconds, little more than painting their window once, so
// they get finer steps. The receiver of the first keeps up with the source, which spares a box.
void RegisterRuns() {
  Register({"fronts", FormId::kMain,
            [](const Form& form) {
              form.Type({{"Text3", "10"}, {"Text9", "5E-6"}, {"Text10", "1E9"}});
              form.Click("Command13");
            },
            "Command1", TimeWithoutWindow<freespace::Panel, freespace::RunFrontExperiment>,
            [] {
              // The last number repeats the step typed into Text9 above, 5E-6. Change both
              // together, here and in the field and membrane trials.
              return literal::CircularFronts({86.60254, 50, 10, 0, 50, 0, 10, 0, 20, 5, 5e-6});
            }});
  // Text9 keeps the window's own value here; this is the one run without a finer step.
  Register({"density", FormId::kMedium, [](const Form& form) { form.Click("Check6"); }, "Command1",
            TimeWithoutWindow<medium::Panel, medium::RunDensityExperiment>,
            [] {
              return literal::RayFans({56.6, 50, 6, 0, 0, 0, 10, 0}, 0, 0);
            }});
  Register({"field", FormId::kMedium,
            [](const Form& form) {
              form.Type("Text9", "5E-5");
              form.Click("Check6");
            },
            "Command9", TimeWithoutWindow<medium::Panel, medium::RunFieldMaximaExperiment>,
            [] {
              return literal::FieldMaxima({56.6, 50, 6, 0, 0, 0, 10, 0, 20, 5, 5e-5});
            }});
  Register({"membrane", FormId::kMembrane,
            [](const Form& form) {
              form.Type("Text9", "1E-5");
              form.Click({"Check9", "Command13"});
            },
            "Command1", TimeWithoutWindow<membrane::Panel, membrane::RunMembraneExperiment>,
            [] {
              return literal::PlaneFronts({56.6, 50, 6, 0, 0, 0, 10, 0, 20, 2.5, 1e-5});
            }});
}

}  // namespace ondrax::bench
