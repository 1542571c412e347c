#pragma once

#include "core/experiment_window.h"
#include "membrane/controls.h"

namespace ondrax::membrane {

// The membrane window: plane fronts between two membranes, or off a mirror.
class Form8 final : public ExperimentWindow {
 public:
  explicit Form8(Workspace& workspace);

 private:
  void ReadScene();
  void Aim();
  void Start();
  void EnterLoop() override;
  void RunAndReport(void (*run)(const Lab&, Panel&));

  void ResetGraph();
  void Plot(const Work& plot);

  Controls ui_;
};

}  // namespace ondrax::membrane
