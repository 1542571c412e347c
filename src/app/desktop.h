#pragma once

#include <QPointer>
#include <array>

#include "core/report_window.h"
#include "core/workspace.h"
#include "toolkit/window.h"

namespace ondrax {

// Owns the model and the eight windows, each of which exists at most once.
class Desktop final : public Workspace {
 public:
  explicit Desktop(Yield& yield) : run_(model_, yield) {}
  Desktop(const Desktop&) = delete;
  ~Desktop() override;

  Model& model() override { return model_; }
  RunControl& run() override { return run_; }

  // The window if it is loaded, shown or not.
  Window* Find(FormId form) const;

  void Show(FormId form) override;
  void Close(FormId form) override;
  void Exit() override;

  void ClearReport() override;
  void PrintReport(double row, std::string_view text) override;

 private:
  Window& Load(FormId form);
  Window* Create(FormId form);
  Form4& LoadReport();

  Model model_;
  RunControl run_;
  std::array<QPointer<Window>, kForms.size()> windows_;  // A closed window deletes itself.
};

}  // namespace ondrax
