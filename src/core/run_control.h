#pragma once

#include <string_view>

#include "base/host.h"
#include "core/model.h"

namespace ondrax {

inline constexpr std::string_view kGoOnQuestion = "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ";

// Whether a step lets the run go on, or leaves it at once, without a display point.
enum class Flow { kGoOn, kLeave };

// The one loop that every experiment runs in. An experiment gives it
//   Flow Step()                 the physics of one time step, after the clock has advanced;
//   bool Display()              the work of a display point; whether it drew a frame;
//   bool Ends(bool displayed)   whether the run is over after this step;
//   int StepCost()              the work of a step, in simple steps, at least 1;
// the last two as a rule by deriving from Experiment.
class RunControl {
 public:
  RunControl(Model& model, Yield& yield) : m_(model), yield_(yield) {}

  // Loops never nest: while one runs, the buttons only steer it.
  bool running() const { return running_; }

  void StopRun() { m_.StopFlag = true; }
  void ContinueRun(int NC0) {
    m_.NC0 = NC0;
    m_.StopFlag = false;
  }
  void StepRun(int NC0) {
    m_.NC = 0;
    m_.NC0 = NC0;
    m_.StopFlag = true;
  }

  // Steps until the experiment ends, a Fault is raised or the host is closed.
  template <class AnExperiment>
  void Run(AnExperiment& experiment, Host& host) {
    if (running_ || host.closed()) return;
    const Raised running(running_);
    for (int work_left = 0;;) {
      m_.T += m_.TimeStep;
      ++m_.NC;
      if (experiment.Step() == Flow::kLeave) return;

      const bool displayed = m_.AtDisplayPoint();
      if (displayed) m_.NC = 0;
      const bool frame_drawn = displayed && experiment.Display();
      if (experiment.Ends(displayed)) return;

      work_left -= experiment.StepCost();
      if (work_left > 0 && !frame_drawn) continue;
      work_left = yield_.Serve(host, frame_drawn);
      if (host.closed()) return;
    }
  }

 private:
  // Holds a flag up for as long as it lives.
  class Raised {
   public:
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    Raised(const Raised&) = delete;
    ~Raised() { flag_ = false; }

   private:
    bool& flag_;
  };

  Model& m_;
  Yield& yield_;
  bool running_ = false;
};

// What an experiment runs with.
struct Lab {
  Model& model;
  RunControl& run;
  Host& host;
};

// The usual rules of a run: its steps are simple, and a stop takes effect at a display point.
class Experiment {
 public:
  explicit Experiment(const Lab& lab) : m_(lab.model), host_(lab.host) {}

  bool Ends(bool displayed) const { return displayed && m_.StopFlag; }
  int StepCost() const { return 1; }

 protected:
  // The question of a run by hand; a No ends the run with this step.
  void AskToGoOn(std::string_view title) {
    if (!host_.ConfirmBox(title, kGoOnQuestion)) m_.EndWithThisStep();
  }

  Model& m_;
  Host& host_;
};

}  // namespace ondrax
