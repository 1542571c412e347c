/*
 * Connects the main window's controls to the experiment, the formulas and the graph. A command
 * usually reads its fields in an input stage and computes or draws in a later stage, which runs
 * only if the reading succeeded. Start sets up model_ and then enters the loop, and the report and
 * the observed points later use what the run left there. The single calculations read their speeds
 * into local structures instead, and the graph commands share the scale Mvv0.
 */
#include "freespace/window.h"

#include <array>
#include <utility>

#include "base/text.h"
#include "freespace/experiment.h"
#include "freespace/graph.h"
#include "freespace/report.h"

namespace ondrax::freespace {

Form1::Form1(Workspace& workspace)
    : ExperimentWindow("Form1",
                       "Ondrax5m         form1       Распространение фронтов волн с периодом Т00 и "
                       "расчеты по разным формулам",
                       workspace) {
  Arrange(Twips(11880, 8325), ui_.Layout());
  Connect(ui_.run, ui_.report);
  ConnectNavigation();
  ConnectStoFormulas();
  OnSetUpClick(ui_.set_period, [this] { SetPeriod(); });
  OnSetUpClick(ui_.start, [this] { Start(); });
  OnClick(ui_.clear_picture, [this] { ui_.panel.ClearPicture(); });
  OnClick(ui_.save, [this] { SavePicture(ui_.picture, "Ondrax", ui_.picture_number); });
  OnClick(ui_.calculate_by_speed, [this] { CalculateBySpeed(); });
  OnClick(ui_.calculate_by_scene, [this] { CalculateByScene(); });
  OnClick(ui_.clear_graph, [this] { ResetGraph(); });
  OnClick(ui_.plot_curve, [this] { PlotCurve(); });
  OnClick(ui_.plot_observed, [this] { PlotObserved(); });
  OnClick(ui_.plot_point, [this] { PlotPoint(); });
  OnPictureClick(ui_.picture, [this](Vec point) { PickPoint(point); });

  ui_.panel.ClearPicture();
  model_.An.Size(kFronts);
}

void Form1::ConnectNavigation() {
  OnClick(ui_.medium, [this] { workspace_.Show(FormId::kMedium); });
  OnClick(ui_.membrane, [this] { workspace_.Show(FormId::kMembrane); });
  OnClick(ui_.frames, [this] { workspace_.Show(FormId::kFrames); });
  OnClick(ui_.calculator, [this] { workspace_.Show(FormId::kCalculator); });
  OnClick(ui_.about, [this] { workspace_.Show(FormId::kHelp); });
  OnClick(ui_.exit, [this] { workspace_.Exit(); });
}

// At most one of the four boxes is ticked; unlike option buttons, all may be clear.
void Form1::ConnectStoFormulas() {
  // The handlers below keep their own copy of this array, since it is gone when the function
  // returns. The pointers in it lead to members of ui_, which last as long as the window.
  const std::array boxes{
      std::pair{&ui_.sto41, StoFormula::k41}, std::pair{&ui_.sto42, StoFormula::k42},
      std::pair{&ui_.sto43, StoFormula::k43}, std::pair{&ui_.sto45, StoFormula::k45}};
  for (const auto& toggled : boxes) {
    connect(toggled.first, &QCheckBox::toggled, this, [this, boxes, toggled](bool ticked) {
      // The option is set before the boxes, which then merely follow it.
      ui_.options.sto = ticked ? toggled.second : StoFormula::kNone;
      for (const auto& [box, formula] : boxes) {
        // Without the blocker, ticking 4-2 while 4-1 is ticked would clear 4-1, whose own handler
        // would then set the option to kNone and clear 4-2 as well.
        const QSignalBlocker silence(box);
        box->setChecked(formula == ui_.options.sto);
      }
    });
  }
}

void Form1::SetPeriod() {
  const auto read = [&] {
    ui_.scene.Read(model_);
    model_.ML = ui_.length_scale.Number();
    model_.Vs = ui_.signal_speed.Number();
    model_.T00 = ui_.period.Number();
  };
  if (InputStage(read)) {
    CalcStage(kCalculationFailed, [&] { SetTransmitterPeriod(lab_, ui_.panel); });
  }
}

void Form1::Start() {
  const auto read = [&] {
    ui_.scene.Read(model_);
    model_.Vs = ui_.signal_speed.Number();
    model_.ML = ui_.length_scale.Number();
    model_.TimeStep = ui_.time_step.Number();
    model_.NC0 = ui_.run.interval.Count();
    model_.v0 = ui_.frequency.Number();
    model_.T00 = ui_.period.Number();
  };
  const auto set_up = [&] {
    SetUpFrontExperiment(model_);
    // The heading prints angles and constants from the model, so it has to follow the set-up.
    if (ReportWanted()) ReportHeading(model_, workspace_);
  };
  // The steps are chained: a failed reading skips the set-up, and a failed set-up skips the loop.
  if (InputStage(read) && CalcStage(kSolutionFailed, set_up)) EnterLoop();
}

// Reads no fields and resets nothing, so it goes on from the state the model is in. The result of
// the calculation stage is not tested, so the report stage is reached either way.
void Form1::EnterLoop() {
  CalcStage(kSolutionFailed, [&] { RunFrontExperiment(lab_, ui_.panel); });
  ReportStage([&] { ReportReceivedPeriods(model_, workspace_); });
}

void Form1::CalculateBySpeed() {
  SpeedAndAngle typed;
  // The speed comes from the same field that PickPoint fills, so a point picked on a speed graph
  // can be calculated next. It is read and checked alone, before the other fields.
  if (!InputStage([&] { typed.fraction = ui_.point_x.Number(); })) return;
  if (typed.fraction < 0) return InfoBox("X= V/Vs должно быть положительное");

  const auto read = [&] {
    typed.v0L0 = ui_.reference.Number();
    typed.Vs = ui_.signal_speed.Number();
    // The field holds degrees and the calculation takes radians.
    typed.Q = ui_.angle.Number() / model_.DegPerRad;
  };
  if (!InputStage(read)) return;
  CalcStage(kSolutionFailed, [&] {
    const Case given = CaseFromSpeed(typed, model_, ui_.options);
    // An empty result means success; a value is the reason for refusing.
    if (const auto refusal = Calculate(given, model_, ui_.panel)) Explain(*refusal);
  });
}

void Form1::CalculateByScene() {
  TypedScene typed;
  const auto read = [&] {
    typed.Vs = ui_.signal_speed.Number();
    typed.v0L0 = ui_.reference.Number();
    // The bodies go into the local scene, whereas Start reads the same fields into model_.
    ui_.scene.Read(typed.bodies);
  };
  if (!InputStage(read)) return;
  CalcStage(kSolutionFailed, [&] {
    const Case given = CaseFromScene(typed, ui_.options, model_);
    const auto refusal = Calculate(given, model_, ui_.panel);
    if (refusal) Explain(*refusal);
    // The arrows show which body is too fast.
    if (!refusal || refusal == Refusal::kTooFast) {
      DrawCase(given, ui_.length_scale.Number(), ui_.panel);
    }
  });
}

// There is no default case, so a new Refusal value needs a case of its own or the user sees no
// message.
void Form1::Explain(Refusal refusal) {
  switch (refusal) {
    case Refusal::kTooFast:
      return InfoBox(
          "Скорости V1, V2 и V12 должны быть меньше скорости сигнала.\n"
          "Проверьте заданные для выбранной формулы скорости VX1 и VX2.");
    case Refusal::kNoFormula:
      return InfoBox(kBadInput);
    case Refusal::kSingular:
      return InfoBox(kSolutionFailed);
  }
}

void Form1::ResetGraph() {
  InputStage([&] {
    // The scale field is read again at the start of each drawing command, so an edited value takes
    // effect without a separate step.
    ReadGraphScale(ui_.graph_scale);
    ClearGraph(model_.Mvv0, ui_.panel);
  });
}

void Form1::PlotCurve() {
  CurveInput typed;
  const auto read = [&] {
    ReadGraphScale(ui_.graph_scale);
    typed = {.Vs = ui_.signal_speed.Number(),
             .Q = ui_.angle.Number(),
             .V1 = ui_.scene.VX1.Number(),
             .V2 = ui_.scene.VX2.Number(),
             .v0L0 = ui_.reference.Number()};
  };
  if (!InputStage(read)) return;
  CalcStage(kSolutionFailed, [&] {
    // Clears the old report before the new list goes out, and only after the input was accepted.
    // PlotObserved has no such step.
    if (ReportWanted()) workspace_.ClearReport();
    ListPoints(PlotFormulaCurve(typed, model_, ui_.panel));
  });
}

void Form1::PlotObserved() {
  if (!InputStage([&] { ReadGraphScale(ui_.graph_scale); })) return;
  // Observed points stand over an angle, so the choice of abscissa is moved to the angle with
  // them.
  ui_.by_angle.setChecked(true);
  CalcStage(kSolutionFailed, [&] { ListPoints(PlotObservedPoints(model_, ui_.panel)); });
}

void Form1::PlotPoint() {
  InputStage([&] {
    const Vec values{ui_.point_x.Number(), ui_.point_y.Number()};
    ReadGraphScale(ui_.graph_scale);
    PlotTypedPoint(values, model_.Mvv0, ui_.panel);
  });
}

// Leaves in the two fields what would put a point at the same place.
void Form1::PickPoint(Vec point) {
  constexpr int kSinglePrecisionDigits = 7;
  ui_.panel.canvas.Circle(point, kMarkRadius, kInk);
  // Undoes the mapping to x. On an angle graph x = -20, 0 and 20 stand for 0, 90 and 180 degrees;
  // on a speed graph x = 10 stands for V/Vs = 0.5.
  ui_.point_x.Show(ui_.options.sweep == Sweep::kAngle
                       ? NumberText(point.x * 4.5 + 90)
                       : NumberText(point.x / 20, kSinglePrecisionDigits));
  // Undoes the division by Mvv0: y = 5 at Mvv0 = 0.2 gives a ratio of 1.
  ui_.shown.ratio = point.y * model_.Mvv0;
}

}  // namespace ondrax::freespace
