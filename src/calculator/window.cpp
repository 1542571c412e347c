/*
 * Connects each button to its calculation. The longer handlers read the typed numbers in an input
 * stage, give up if that fails, and calculate in a second stage with its own failure message; the
 * shorter ones do everything in the input stage. Numbers come back through ui_.shown, while graphs
 * go to the one sheet that the centrifuge and the lasers share.
 */
#include "calculator/window.h"

namespace ondrax::calculator {

// Keeps a reference to constants, which must outlive the window.
Form5::Form5(const Constants& constants)
    : Window("Form5",
             "Эксперименты с мессбауэровскими центрифугами и встречными лазерами Ondrax5m"),
      constants_(constants) {
  Arrange(Twips(9675, 9765), ui_.Layout());
  OnClick(ui_.clear_graph, [this] { ResetGraph(); });
  OnClick(ui_.plot_curve, [this] { PlotCurve(); });
  OnClick(ui_.plot_point, [this] { PlotPoint(); });
  OnClick(ui_.save, [this] { SavePicture(ui_.view.sheet(), "Ondrax", ui_.picture_number); });
  OnClick(ui_.tune, [this] { Tune(); });
  OnClick(ui_.search, [this] { Search(); });
  ConnectIonConverters();
  OnClick(ui_.find_line_speed, [this] { FindLineSpeed(); });
  OnClick(ui_.close, [this] { close(); });
  // Comes last so that the sheet is ruled and scales_ filled before a plot is asked for; the
  // initial zeros would make plotting divide by zero.
  ResetGraph();
}

void Form5::ResetGraph() {
  InputStage([&] {
    const GraphScales typed{.Vmax = ui_.top_speed.Number(),
                            .MV = ui_.speed_scale.Number(),
                            .dvvMax = ui_.top_shift.Number(),
                            .Mdvv = ui_.shift_scale.Number()};
    ShiftGraph(typed, ui_.sheet);
    // Stored only once ShiftGraph has succeeded, so that after a refused size the old sheet keeps
    // its scales.
    scales_ = typed;
    ui_.view.Place();
  });
}

void Form5::PlotCurve() {
  // The coefficient has to be readable even for the theories that do not use it.
  if (!InputStage([&] { ui_.centrifuge.Kp = ui_.coefficient.Number(); })) return;
  constexpr std::string_view kCurveFailed = "Ошибка расчета";  // one letter off kCalculationFailed
  CalcStage(kCurveFailed, [&] { PlotShiftCurve(ui_.centrifuge, scales_, ui_.sheet); });
}

void Form5::PlotPoint() {
  InputStage([&] {
    PlotShiftPoint(ui_.point_speed.Number(), ui_.point_shift.Number(), scales_, ui_.sheet);
  });
}

void Form5::Tune() {
  Real v0;
  Real VX;
  const auto read = [&] {
    v0 = ui_.rest_frequency.Number() * kTera;
    VX = ui_.typed_beam_speed.Number() * kSpeedOfLight;
  };
  if (!InputStage(read)) return;
  CalcStage(kSolutionFailed, [&] {
    // The initial 546,467 THz and 0,338 give about 776.9 and 384.4 THz.
    const Lasers lasers = TuneLasers(v0, VX);
    ui_.shown.vp = lasers.vp / kTera;
    ui_.shown.va = lasers.va / kTera;
  });
}

void Form5::Search() {
  Real v0;
  Lasers lasers;
  const auto read = [&] {
    v0 = ui_.rest_frequency.Number() * kTera;
    // Read even when measured values are asked for, since MeasuredLasers falls back on them.
    lasers = {ui_.parallel.Number() * kTera, ui_.antiparallel.Number() * kTera};
    BeamGraph(ui_.sheet);
    // The sheet may have changed size, so its position must be worked out again.
    ui_.view.Place();
    if (ui_.measured.isChecked()) lasers = MeasuredLasers(ui_.typed_beam_speed.Number(), lasers);
  };
  if (!InputStage(read)) return;
  CalcStage(kSolutionFailed, [&] {
    if (const auto speed = SearchBeamSpeed(v0, lasers, ui_.sheet)) ui_.shown.beam_speed = *speed;
  });
}

void Form5::ConnectIonConverters() {
  using Converter = Real (*)(Real, Real, const Constants&);
  const auto convert = [this](Button& button, Readout& result, Converter converter, const Field& a,
                              const Field& b) {
    // The converter is copied because it is a parameter that ends with this call; the references
    // lead to members of ui_, which last as long as the window.
    OnClick(button, [this, &result, converter, &a, &b] {
      InputStage([&] { result = converter(a.Number(), b.Number(), constants_); });
    });
  };
  // The two fields follow the parameter order of each formula; a swap would still compile, as both
  // are Real.
  convert(ui_.find_energy, ui_.shown.energy, IonEnergy, ui_.mass, ui_.ion_speed);
  convert(ui_.find_mass, ui_.shown.mass, IonMass, ui_.energy, ui_.ion_speed);
  convert(ui_.find_ion_speed, ui_.shown.ion_speed, IonSpeed, ui_.energy, ui_.mass);
}

void Form5::FindLineSpeed() {
  const auto read = [&] {
    ui_.line.v0L0 = ui_.reference.Number();
    ui_.line.dL = ui_.shift.Number();
    ui_.line.Alfa = ui_.angle.Number() / constants_.DegPerRad;
  };
  if (InputStage(read)) {
    CalcStage(kSolutionFailed, [&] { ui_.shown.line_speed = SpeedFromShift(ui_.line); });
  }
}

}  // namespace ondrax::calculator
