#pragma once

#include <array>

#include "core/model.h"
#include "core/report.h"
#include "core/run_control.h"

namespace ondrax {

// The eight windows, in the order of Form1 to Form8.
enum class FormId { kMain, kHelp, kMedium, kReport, kCalculator, kFrames, kScheme, kMembrane };
inline constexpr std::array kForms{FormId::kMain,   FormId::kHelp,       FormId::kMedium,
                                   FormId::kReport, FormId::kCalculator, FormId::kFrames,
                                   FormId::kScheme, FormId::kMembrane};

// All that a window knows of the rest of the program. Printing while the report window is not
// loaded loads it hidden.
class Workspace : public Report {
 public:
  virtual Model& model() = 0;
  virtual RunControl& run() = 0;

  // Shows a window; one that is not loaded is created afresh.
  virtual void Show(FormId form) = 0;
  virtual void Close(FormId form) = 0;

  // Closes every window, which ends the program.
  virtual void Exit() = 0;

  void ShowReport() { Show(FormId::kReport); }
  void CloseReport() { Close(FormId::kReport); }
};

}  // namespace ondrax
