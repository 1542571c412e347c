/*
 * Connects the controls of the medium window to its period search, its two experiments, the graphs
 * and the files. A start button reads the fields into the model in an input stage, sets the
 * experiment up in a calculation stage, and enters the loop only if both succeed. The model is
 * shared by all of them: kod tells whose run it holds, and medium_ready whether that run can be
 * resumed. Resume uses both to steer a running loop or to enter the right one again. Reports are
 * written at set-up and after a loop.
 */
#include "medium/window.h"

#include <QCoreApplication>
#include <QDir>

#include "medium/data_file.h"
#include "medium/density.h"
#include "medium/field.h"
#include "medium/graph.h"
#include "medium/report.h"
#include "medium/scene.h"
#include "medium/search.h"
#include "toolkit/files.h"

namespace ondrax::medium {

Form3::Form3(Workspace& workspace)
    : ExperimentWindow("Form3",
                       "Ondrax5m     form3     Распространение сигнала в среде переменной "
                       "оптической плотности ",
                       workspace) {
  Arrange(Twips(11880, 8910), ui_.Layout());
  Connect(ui_.run, ui_.report);
  OnSetUpClick(ui_.find_period, [this] { FindPeriod(); });
  OnSetUpClick(ui_.start_density, [this] { StartDensity(); });
  OnSetUpClick(ui_.start_field, [this] { StartField(); });
  OnClick(ui_.show_profile, [this] { ShowProfile(); });
  OnClick(ui_.clear_picture, [this] { ui_.panel.ClearPicture(); });
  OnClick(ui_.clear_graph, [this] { ResetGraph(); });
  OnClick(ui_.plot_observed, [this] { PlotObserved(); });
  OnClick(ui_.plot_calculated, [this] {
    CalcStage(kSolutionFailed, [&] { PlotCalculated(model_, ui_.panel, *this); });
  });
  OnClick(ui_.save, [this] { Save(); });
  OnClick(ui_.exit, [this] { workspace_.Exit(); });
  OnPictureClick(ui_.picture,
                 [this](Vec point) { ui_.panel.canvas.Circle(point, kMarkRadius, kInk); });
  ui_.panel.ClearPicture();
}

// The values go straight into the model, so when a later field is refused, those read before it
// stay changed.
void Form3::ReadRunSettings() {
  ui_.scene.Read(model_);
  model_.Vs0 = ui_.signal_speed.Number();
  model_.VXiso = ui_.frame_velocity.Number();
  model_.ML = ui_.length_scale.Number();
  model_.TimeStep = ui_.time_step.Number();
  model_.NC0 = ui_.run.interval.Count();
}

// T00 sets the transmitter's frequency: a period of 0.5 gives a v0 of 2. Both start buttons need
// this, while the search works T00 out for itself.
void Form3::ReadPeriod() {
  model_.T00 = ui_.period.Number();
  model_.v0 = 1 / model_.T00;
  ui_.shown.v0 = model_.v0;
}

// The layers and the number of rays go into the model, but the cone is only returned, in radians:
// 180 degrees become Pi. The caller hands it to ShapeMedium once the heights of the bodies are
// known.
Cone Form3::ReadMedium() {
  model_.Np = ui_.layers.Count();
  model_.Kp = ui_.density_coefficient.Number();
  model_.Nray = ui_.rays.Count();
  return {.opening = ui_.cone_opening.Number() / model_.DegPerRad,
          .mean = ui_.cone_direction.Number() / model_.DegPerRad};
}

// From here on the tables are this experiment's, but there is nothing to resume until it is set up.
void Form3::Claim(int kod) {
  model_.kod = kod;
  model_.medium_ready = false;
}

void Form3::CaptionTimes(const char* first, const char* second) {
  ui_.Tn1.label()->setText(first);
  ui_.Tk1.label()->setText(second);
}

void Form3::ShowProfile() {
  // The fields are read into a local profile and not into the model, so a look at the profile
  // leaves the settings of a run as they are.
  Profile profile{};
  const auto read = [&] {
    profile = {.ML = ui_.length_scale.Number(),
               .top = ui_.scene.Y1.Number(),
               .bottom = ui_.scene.Y2.Number(),
               .layers = {ui_.options.law, ui_.layers.Count(), ui_.density_coefficient.Number()}};
  };
  if (InputStage(read)) {
    CalcStage(kCalculationFailed, [&] { DrawDensityProfile(profile, ui_.panel.canvas); });
  }
}

void Form3::FindPeriod() {
  Cone cone;
  const auto read = [&] {
    ReadRunSettings();
    cone = ReadMedium();
  };
  if (!InputStage(read)) return;
  CalcStage(kCalculationFailed, [&] {
    EnterSearchFrame(model_, ui_.panel);
    CaptionTimes("T1", "T2");
    LaySearchFan(model_, cone, ui_.options.law);
    RunPeriodSearch(lab_, ui_.panel);
  });
}

void Form3::StartDensity() {
  const auto read = [&] {
    ReadRunSettings();
    model_.Vsv = ui_.observer_speed.Number();
    ReadPeriod();
    // ShapeMedium takes the layers from the heights that ReadRunSettings has just read, so the
    // order matters. Heights of 2 and 10 with 4 layers make each layer 2 thick.
    ShapeMedium(model_, ReadMedium());
    // Claiming comes last in the stage, so a field refused before it leaves the kod and the
    // readiness of the earlier run alone.
    Claim(kDensityRun);
  };
  bool ready = false;
  const auto set_up = [&] {
    ready = SetUpDensityExperiment(model_, ui_.panel);
    if (ready && ReportWanted()) ReportDensityHeading(model_, workspace_);
  };
  if (!InputStage(read) || !CalcStage(kSolutionFailed, set_up)) return;
  // Here the set-up did not fail but declined, because the source does not move from left to
  // right. The loop is not entered, and the claim above has already withdrawn the earlier run.
  if (!ready) {
    return InfoBox(
        "       Этот эксперимент выполняется  \n"
        "       только при движении источника \n"
        "и только при движении его слева направо");
  }
  CaptionTimes("Tn1", "Tk1");
  EnterDensityLoop();
}

void Form3::StartField() {
  const auto read = [&] {
    ReadRunSettings();
    model_.MT = ui_.time_scale.Number();  // for the traces; the graphs halve it
    ReadPeriod();
    Claim(kFieldMaximaRun);
  };
  const auto set_up = [&] {
    // The classical field experiment is made with a dragged medium. The box is ticked before the
    // set-up, which takes its treatment from the panel's options.
    if (ui_.options.theory == Theory::kClassical) ui_.drag.setChecked(true);
    SetUpFieldExperiment(model_, ui_.panel);
    CaptionTimes("Tn1", "Tk1");
    if (ReportWanted()) ReportFieldHeading(model_, workspace_);
  };
  if (InputStage(read) && CalcStage(kSolutionFailed, set_up)) EnterFieldLoop();
}

// Serves both buttons for going on. Whichever was pressed, the request is first passed to Steer,
// and a loop is entered only when none is running.
void Form3::Resume(Resumption how) {
  // With nothing ready to resume, the request can only reach a loop that is still running.
  if (!model_.medium_ready) {
    if (lab_.run.running()) Steer(how);
    return;
  }
  // "Продолжить" refuses before it changes anything, "Сделать NC0 шагов" after.
  if (how == Resumption::kContinue) {
    if (model_.kod == kPeriodSearchRun) return;
    if (RefuseToResume()) return;
    if (!Steer(how)) return;
  } else {
    if (!Steer(how)) return;
    if (model_.kod != kDensityRun && model_.kod != kFieldMaximaRun) return;
    if (RefuseToResume()) return;
  }
  // A running loop has already been steered. Entering another from here would nest two loops over
  // the same model.
  if (!lab_.run.running()) EnterLoop();
}

// A run in a medium at rest has changed frames when it stopped.
bool Form3::RefuseToResume() {
  if (ui_.options.treatment() != Treatment::kMediumAtRest) return false;
  InfoBox(
      "Если классика в неувлекаемом эфире, то этот эксперимент нельзя продолжить.\n"
      "А для остановок можно его выполнить в не автоматическом режиме, т.е. не Auto.");
  return true;
}

void Form3::EnterLoop() {
  if (model_.kod == kDensityRun) {
    EnterDensityLoop();
  } else if (model_.kod == kFieldMaximaRun) {
    EnterFieldLoop();
  }
}

void Form3::EnterDensityLoop() {
  // The outcome of this stage is not asked for, so the run is concluded and reported even when the
  // loop fails. Concluding comes before the report, which prints the tables as ConcludeDensityRun
  // leaves them.
  CalcStage(kSolutionFailed, [&] { RunDensityExperiment(lab_, ui_.panel); });
  CalcStage(kSolutionFailed, [&] { ConcludeDensityRun(model_, ui_.options.treatment()); });
  ReportStage([&] { ReportDensityPeriods(model_, ui_.options.theory, workspace_); });
}

void Form3::EnterFieldLoop() {
  // The field run needs no conclusion, and its periods are reported only if the loop ended without
  // a failure.
  if (CalcStage(kSolutionFailed, [&] { RunFieldMaximaExperiment(lab_, ui_.panel); })) {
    ReportStage([&] { ReportFieldPeriods(model_, ui_.options.theory, workspace_); });
  }
}

void Form3::ResetGraph() {
  InputStage([&] {
    ReadGraphScale(ui_.graph_scale);
    // The graphs use the time scale per graph unit, whereas StartField stores the typed number for
    // its traces, so MT depends on which of them set it last.
    model_.MT = PerGraphUnit(ui_.time_scale);
    if (ui_.options.against_time) {
      TimeGraph(ui_.panel.canvas, model_.Mvv0, model_.MT);
    } else {
      AngleGraph(ui_.panel.canvas, model_.Mvv0);
    }
  });
}

void Form3::PlotObserved() {
  const bool from_file = ui_.data_file.isChecked();
  // Loading a file writes into the model that a running loop is working on, so it is refused until
  // the loop ends. Plotting the model's own points is allowed at any time.
  if (from_file && RefuseDuringRun()) return;
  CalcStage(kSolutionFailed, [&] {
    // Both scales are read before the file, so that a bad entry stops the plot with the model
    // untouched. They are stored after it, so the typed scales hold whatever the file has put into
    // the model.
    const Real Mvv0 = PerGraphUnit(ui_.graph_scale);
    const Real MT = PerGraphUnit(ui_.time_scale);
    if (from_file) ReadDataFile();
    model_.Mvv0 = Mvv0;
    model_.MT = MT;
    PlotObservedPoints(model_, ui_.panel, *this);
  });
}

void Form3::Save() {
  CalcStage("Ошибка записи в файл", [&] {
    // One tick box chooses between the data of the run and the picture, and the same box makes
    // PlotObserved read the data back.
    if (ui_.data_file.isChecked()) {
      WriteDataFile();
    } else {
      PictureFile(ui_.picture.Image(), "Ondrax", ui_.file_number.text());
    }
  });
}

// Number 7 gives Ondrax_7.txt in the program's own directory. Saving and loading both come here,
// so a file is found again under the number it was saved with.
QString Form3::DataFilePath() const {
  return QDir(QCoreApplication::applicationDirPath())
      .filePath(QString("Ondrax_%1.txt").arg(ui_.file_number.Count()));
}

void Form3::WriteDataFile() const {
  ReplaceFile(DataFilePath(), DataFileText(model_, ui_.options.theory));
}

void Form3::ReadDataFile() { LoadDataFileText(ReadSmallFile(DataFilePath()), model_); }

}  // namespace ondrax::medium
