#pragma once

#include "core/experiment_window.h"
#include "medium/controls.h"
#include "medium/rays.h"

namespace ondrax::medium {

// The medium window: rays in a layered medium, and the field of a moving charge.
class Form3 final : public ExperimentWindow {
 public:
  explicit Form3(Workspace& workspace);

 private:
  void ReadRunSettings();
  void ReadPeriod();
  Cone ReadMedium();
  void Claim(int kod);
  void CaptionTimes(const char* first, const char* second);

  void ShowProfile();
  void FindPeriod();
  void StartDensity();
  void StartField();

  void Resume(Resumption how) override;
  bool RefuseToResume();
  void EnterLoop() override;
  void EnterDensityLoop();
  void EnterFieldLoop();

  void ResetGraph();
  void PlotObserved();
  void Save();

  QString DataFilePath() const;
  void WriteDataFile() const;
  void ReadDataFile();

  Controls ui_;
};

}  // namespace ondrax::medium
