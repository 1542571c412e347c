/*
 * Sends one fan of rays from the source and lets the bodies move on until two neighbouring rays
 * enclose the receiver from above. The time this took becomes T00, and its reciprocal v0.
 * EnterSearchFrame must come first, since it sizes the ray tables and sets the clock that the
 * search takes as its start; LaySearchFan then fills those tables, and RunPeriodSearch steps the
 * rays.
 */
#include "medium/search.h"

#include "medium/frame.h"
#include "medium/scene.h"

namespace ondrax::medium {
namespace {

class PeriodSearch : public Experiment {
 public:
  PeriodSearch(const Lab& lab, Panel& panel)
      : Experiment(lab), panel_(panel), view_(panel.canvas, m_.ML), start_time_(m_.T) {}

  Flow Step() {
    m_.MoveBodies(m_.TimeStep);
    MoveRays();
    // T00 is rewritten at each step, so the value left when the search stops is the result.
    m_.T00 = m_.T - start_time_;
    m_.v0 = 1 / m_.T00;
    panel_.shown.T00 = m_.T00;
    panel_.shown.v0 = m_.v0;
    panel_.shown.T = m_.T;
    return Flow::kGoOn;
  }

  bool Display() {
    MoveMark(view_, m_.DrawnReceiver(), m_.Position(kReceiver), kRed);
    MoveMark(view_, m_.DrawnSource(), m_.Position(kSource), kRed);
    return true;
  }

  bool Ends(bool /*displayed*/) {
    if (!panel_.options.automatic && !host_.ConfirmBox(kQuestionTitle, "ПРОДОЛЖИТЬ ДВИЖЕНИЕ")) {
      m_.StopFlag = true;
    }
    return m_.StopFlag;
  }

  int StepCost() const { return FanCost(m_); }

 private:
  void MoveRays() {
    const RayRules rules{.law = panel_.options.law, .spare_layers = 10, .tolerance = 0.000001};
    const bool traced = panel_.options.animation && m_.AtDisplayPoint();
    for (int j = 0; j <= m_.Nray; ++j) {
      const std::optional<RayStep> step = AdvanceRay(m_, j, rules);
      if (!step) continue;
      if (traced) view_.Line(step->path.a, step->path.b, kBlue);
      // Ray j - 1 has had its turn in this pass, so both tips are compared at the same step. The
      // loop still finishes the fan after a hit.
      if (Straddles(m_, j) && IsAboveReceiver(m_, j - 1)) m_.StopFlag = true;
    }
  }

  Panel& panel_;
  SceneView view_;
  Real start_time_;
};

}  // namespace

void EnterSearchFrame(Model& m, Panel& panel) {
  const Treatment treatment = panel.options.treatment();
  SizeRayTables(m);
  const auto [t1iso, t2iso] = EnterFrame(m, treatment);
  panel.shown.Tn1 = t1iso;
  panel.shown.Tk1 = t2iso;
  panel.shown.receiver = m.Position(kReceiver);
  panel.shown.source = m.Position(kSource);
  ShowIsoVelocities(m, treatment, panel.shown);
  m.T = t1iso;
  m.NC = 0;
}

void LaySearchFan(Model& m, const Cone& cone, DensityLaw law) {
  // EmitRayFan reads the first angle and the spacing that ShapeMedium leaves in Tmp1 and Tmp2.
  ShapeMedium(m, cone);
  EmitRayFan(m, law);
  m.StopFlag = false;
  Commence(m, kPeriodSearchRun);
}

void RunPeriodSearch(const Lab& lab, Panel& panel) {
  PeriodSearch search(lab, panel);
  lab.run.Run(search, lab.host);
}

}  // namespace ondrax::medium
