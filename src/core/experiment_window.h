#pragma once

#include <functional>

#include "core/workspace.h"
#include "toolkit/widgets.h"
#include "toolkit/window.h"

namespace ondrax {

// The typed place and velocity of both bodies.
struct SceneFields {
  struct Defaults {
    const char* X1;
    const char* X2;
  };

  // `suffix` completes the captions of the coordinates.
  SceneFields(const QString& suffix, Defaults defaults);

  void Read(BodyState& bodies) const;
  Item Layout();

  Field X1, Y1, VX1, VY1;
  Field X2, Y2, VX2, VY2;
};

// The controls that steer a run.
struct RunButtons {
  Item Layout();

  Button stop{"Command2", "Остановить"};
  Button resume{"Command3", "Продолжить"};
  Button step{"Command4", "Сделать NC0 шагов"};
  Field interval{"Text10", "20", Label{"Label5", "NC0"}};
};

// What the three windows with experiments have in common.
class ExperimentWindow : public Window {
 protected:
  enum class Resumption { kContinue, kStep };

  ExperimentWindow(const char* name, const char* title, Workspace& workspace);

  // Puts the run buttons and the report box to work.
  void Connect(RunButtons& buttons, CheckBox& report_box);

  // A button that sets up or starts an experiment only beeps while any loop runs.
  void OnSetUpClick(Button& button, std::function<void()> handler);
  bool RefuseDuringRun();

  // What "Продолжить" and "Сделать NC0 шагов" do: Steer, then enter the loop unless one runs.
  virtual void Resume(Resumption how);
  bool Steer(Resumption how);
  virtual void EnterLoop() = 0;

  bool ReportWanted() const;

  // Prints the results of a run, if a report is wanted.
  void ReportStage(const std::function<void()>& print);

  // Prints a list of plotted points in the place of the header, if a report is wanted.
  void ListPoints(std::string_view list);

  // The scale of a graph is typed for a centimetre, which is two of its units.
  static Real PerGraphUnit(const Field& per_centimetre) { return per_centimetre.Number() / 2; }
  void ReadGraphScale(const Field& per_centimetre) { model_.Mvv0 = PerGraphUnit(per_centimetre); }

  // Handles a mouse click on the picture.
  void OnPictureClick(Picture& picture, std::function<void(Vec)> handler);

  Workspace& workspace_;
  Model& model_;
  const Lab lab_;

 private:
  const Field* interval_ = nullptr;
  const CheckBox* report_box_ = nullptr;
};

}  // namespace ondrax
