/*
 * Carries what the experiment windows share: typed fields go into the common model, buttons stop,
 * resume or step the run, and results are printed while the report box is ticked. A press first
 * changes the run's settings and then enters the derived window's loop if none is running. Connect
 * has to come before any of this, because the interval field and the report box are reached
 * through pointers that it sets.
 */
#include "core/experiment_window.h"

#include <QApplication>
#include <utility>

namespace ondrax {

SceneFields::SceneFields(const QString& suffix, Defaults defaults)
    : X1("Text1", defaults.X1, Label{"Label68", "X1" + suffix}),
      Y1("Text5", "50", Label{"Label58", "Y1" + suffix}),
      VX1("Text3", "6", Label{"Label70", "VX1"}),
      VY1("Text7", "0", Label{"Label2", "VY1"}),
      X2("Text2", defaults.X2, Label{"Label69", "X2" + suffix}),
      Y2("Text6", "0", Label{"Label1", "Y2" + suffix}),
      VX2("Text4", "10", Label{"Label71", "VX2"}),
      VY2("Text8", "0", Label{"Label3", "VY2"}) {}

// Stores positions and velocities only; the speeds in V stay as they were until UpdateSpeeds is
// called.
void SceneFields::Read(BodyState& bodies) const {
  bodies.X[kReceiver] = X1.Number();
  bodies.Y[kReceiver] = Y1.Number();
  bodies.VX[kReceiver] = VX1.Number();
  bodies.VY[kReceiver] = VY1.Number();
  bodies.X[kSource] = X2.Number();
  bodies.Y[kSource] = Y2.Number();
  bodies.VX[kSource] = VX2.Number();
  bodies.VY[kSource] = VY2.Number();
}

Item SceneFields::Layout() {
  return Row({Group(Grid({{X1}, {Y1}, {VX1}, {VY1}})), Group(Grid({{X2}, {Y2}, {VX2}, {VY2}}))});
}

Item RunButtons::Layout() { return Grid({{stop, resume}, {step, interval}}); }

// Members are initialised in the order of their declaration, so model_ must stay declared before
// lab_, which is built from it.
ExperimentWindow::ExperimentWindow(const char* name, const char* title, Workspace& workspace)
    : Window(name, title),
      workspace_(workspace),
      model_(workspace.model()),
      lab_{model_, workspace.run(), *this} {}

void ExperimentWindow::Connect(RunButtons& buttons, CheckBox& report_box) {
  // Only the addresses are kept, so the field and the box must live as long as the window uses
  // them.
  interval_ = &buttons.interval;
  report_box_ = &report_box;
  OnClick(buttons.stop, [this] { lab_.run.StopRun(); });
  OnClick(buttons.resume, [this] { Resume(Resumption::kContinue); });
  OnClick(buttons.step, [this] { Resume(Resumption::kStep); });
  // The toggled signal also comes when code changes the box, so the report follows its state and
  // not just clicks.
  connect(&report_box, &QCheckBox::toggled, this,
          [this](bool ticked) { ticked ? workspace_.ShowReport() : workspace_.CloseReport(); });
}

void ExperimentWindow::OnSetUpClick(Button& button, std::function<void()> handler) {
  // The handler is moved into the callback because it is called at later clicks, after this
  // function has returned.
  OnClick(button, [this, handler = std::move(handler)] {
    if (!RefuseDuringRun()) handler();
  });
}

bool ExperimentWindow::RefuseDuringRun() {
  if (lab_.run.running()) QApplication::beep();
  return lab_.run.running();
}

void ExperimentWindow::Resume(Resumption how) {
  // Steering comes first and also works on a loop that is already running; the second test keeps a
  // press from starting another loop inside that one.
  if (Steer(how) && !lab_.run.running()) EnterLoop();
}

bool ExperimentWindow::Steer(Resumption how) {
  return InputStage([&] {
    if (how == Resumption::kContinue) return lab_.run.ContinueRun(interval_->Count());
    model_.NC = 0;  // also when the interval turns out to be no number
    lab_.run.StepRun(interval_->Count());
  });
}

// Once the window is closed, the box is no longer consulted.
bool ExperimentWindow::ReportWanted() const { return !closed() && report_box_->isChecked(); }

void ExperimentWindow::ReportStage(const std::function<void()>& print) {
  if (ReportWanted()) CalcStage("Ошибка в отчете ", print);
}

void ExperimentWindow::ListPoints(std::string_view list) {
  if (ReportWanted()) workspace_.PrintReport(kHeaderRow, list);
}

void ExperimentWindow::OnPictureClick(Picture& picture, std::function<void(Vec)> handler) {
  picture.OnPress([this, handler = std::move(handler)](Vec point) {
    Handle([&] { CalcStage("Не могу найти эту точку", [&] { handler(point); }); });
  });
}

}  // namespace ondrax
