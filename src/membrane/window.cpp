/*
 * Fills the model from the window's fields and starts either a mirror or a membrane run. Aiming,
 * starting and plotting begin with an input stage that reads the fields, and go on to compute or
 * draw only if it succeeds, so a bad entry ends in a message. Starting then sets up the experiment
 * and enters the loop, where the options decide which run follows.
 */
#include "membrane/window.h"

#include "membrane/experiment.h"
#include "membrane/graph.h"
#include "membrane/mirror.h"
#include "membrane/report.h"
#include "membrane/setup.h"

namespace ondrax::membrane {

Form8::Form8(Workspace& workspace)
    : ExperimentWindow("Form8", "Ondrax5m         form8          Зеркало", workspace) {
  Arrange(Twips(11880, 8325), ui_.Layout());
  Connect(ui_.run, ui_.report);
  OnSetUpClick(ui_.aim, [this] { Aim(); });
  OnSetUpClick(ui_.start, [this] { Start(); });
  OnClick(ui_.clear_picture, [this] { ui_.panel.ClearPicture(); });
  OnClick(ui_.save, [this] { SavePicture(ui_.picture, "Ondrax", ui_.picture_number); });
  OnClick(ui_.clear_graph, [this] { ResetGraph(); });
  OnClick(ui_.plot_observed,
          [this] { Plot([&] { ListPoints(PlotObservedPoints(model_, ui_.panel.canvas)); }); });
  OnClick(ui_.plot_calculated,
          [this] { Plot([&] { PlotCalculatedPoints(model_, ui_.panel.canvas); }); });
  OnClick(ui_.close, [this] { close(); });
  ui_.panel.ClearPicture();
}

// Values go into the model one by one, so a fault in a later field leaves the earlier ones already
// replaced. The receiver's tilt is divided by DegPerRad on the way in.
void Form8::ReadScene() {
  ui_.scene.Read(model_);
  model_.L1 = ui_.receiver_length.Number();
  model_.L2 = ui_.source_length.Number();
  model_.A1 = ui_.receiver_tilt.Number() / model_.DegPerRad;
}

// The source's tilt field is not read here, because that tilt is what the aiming works out.
void Form8::Aim() {
  const auto read = [&] {
    ReadScene();
    model_.ML = ui_.length_scale.Number();
    model_.Vs = ui_.signal_speed.Number();
  };
  if (!InputStage(read)) return;
  CalcStage(kCalculationFailed, [&] { AimSourceMembrane(model_, ui_.panel); });
}

void Form8::Start() {
  const auto read = [&] {
    ReadScene();
    model_.A2 = ui_.source_tilt.Number() / model_.DegPerRad;
    model_.Vs = ui_.signal_speed.Number();
    model_.ML = ui_.length_scale.Number();
    model_.TimeStep = ui_.time_step.Number();
    model_.NC0 = ui_.run.interval.Count();
    model_.T00 = ui_.period.Number();
    // A period of 0,5 gives a v0 of 2.
    model_.v0 = 1 / model_.T00;
    ui_.shown.v0 = model_.v0;
  };
  const auto set_up = [&] {
    SetUpMembraneExperiment(model_, ui_.panel);
    if (ReportWanted()) ReportHeading(model_, workspace_);
  };
  // The order matters: set-up needs the values just read, and the loop needs a finished set-up.
  if (InputStage(read) && CalcStage(kSolutionFailed, set_up)) EnterLoop();
}

// Choosing the membrane during a mirror run starts the membrane run when that one ends.
void Form8::EnterLoop() {
  if (ui_.options.mode == Mode::kMirror) RunAndReport(RunMirrorExperiment);
  if (ui_.options.mode == Mode::kMembrane) RunAndReport(RunMembraneExperiment);
}

// The periods are reported even if the run ended in a fault, as the result of its stage is not
// looked at.
void Form8::RunAndReport(void (*run)(const Lab&, Panel&)) {
  CalcStage(kSolutionFailed, [&] { run(lab_, ui_.panel); });
  ReportStage([&] { ReportMembranePeriods(model_, workspace_); });
}

void Form8::ResetGraph() {
  // Reading the scale and drawing the graph share one stage, so a fault in either gives the bad
  // input message.
  InputStage([&] {
    ReadGraphScale(ui_.graph_scale);
    AngleGraph(ui_.panel.canvas, model_.Mvv0);
  });
}

void Form8::Plot(const Work& plot) {
  if (InputStage([&] { ReadGraphScale(ui_.graph_scale); })) {
    CalcStage(kSolutionFailed, plot);
  }
}

}  // namespace ondrax::membrane
