#pragma once

#include "core/experiment_window.h"
#include "freespace/calculation.h"
#include "freespace/controls.h"

namespace ondrax::freespace {

// The main window: the free-space experiment, the formulas, and the way to every other window.
class Form1 final : public ExperimentWindow {
 public:
  explicit Form1(Workspace& workspace);

 private:
  void ConnectNavigation();
  void ConnectStoFormulas();

  void SetPeriod();
  void Start();
  void EnterLoop() override;

  void CalculateBySpeed();
  void CalculateByScene();
  void Explain(Refusal refusal);

  void ResetGraph();
  void PlotCurve();
  void PlotObserved();
  void PlotPoint();
  void PickPoint(Vec point);

  Controls ui_;
};

}  // namespace ondrax::freespace
