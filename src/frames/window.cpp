/*
 * Connects the frame calculator's controls to their actions. The constructor sets the constants,
 * lays out the controls, attaches the button handlers and draws the empty grid. A calculation
 * takes the typed fields through ReadInputs to Transform, which also gets the panel.
 */
#include "frames/window.h"

#include "frames/scene.h"

namespace ondrax::frames {

Form6::Form6(Workspace& workspace) : Window("Form6", "ASO_ISO   Ondrax5m    form6") {
  // From here on every window works with this value of pi.
  Constants& constants = workspace.model();
  constants.Pi = 3.141592654;
  // Derived from the rounded pi above, so that half a turn is 180 degrees in later conversions.
  constants.DegPerRad = 180 / constants.Pi;

  Arrange(Twips(11490, 7035), ui_.Layout());
  OnClick(ui_.calculate, [this, &constants] {
    InputStage([&] { Transform(ReadInputs(), constants, ui_.panel); });
  });
  OnClick(ui_.clear_picture, [this] { ClearPicture(); });
  OnClick(ui_.save, [this] { SavePicture(ui_.picture, "Ondrax_", ui_.picture_number); });
  OnClick(ui_.show_scheme, [&workspace] { workspace.Show(FormId::kScheme); });
  OnClick(ui_.close, [this] { close(); });
  ClearPicture();
}

Inputs Form6::ReadInputs() const {
  const auto read = [](const Field& x, const Field& y) { return Vec{x.Number(), y.Number()}; };
  return {.receiver = {read(ui_.X1aso, ui_.Y1aso), read(ui_.VX1aso, ui_.VY1aso)},
          .source = {read(ui_.X2aso, ui_.Y2aso), read(ui_.VX2aso, ui_.VY2aso)},
          .VXiso = ui_.VXiso.Number(),
          .VXiso3 = ui_.VXiso3.Number(),
          .Vs0 = ui_.Vs0.Number(),
          .ML = ui_.ML.Number(),
          .MV = ui_.MV.Number(),
          .T0 = ui_.T0.Number()};
}

// Clear comes first, because FrameGrid draws onto the canvas and would otherwise be wiped out
// again.
void Form6::ClearPicture() {
  ui_.panel.canvas.Clear();
  FrameGrid(ui_.panel.canvas);
}

}  // namespace ondrax::frames
