#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <vector>

#include "support/driver.h"
#include "support/literal.h"

namespace ondrax {

inline void PrintTo(Real x, std::ostream* out) { *out << ::testing::PrintToString(x.value()); }

}  // namespace ondrax

namespace ondrax::testing {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;

// The run buttons, which bear the same names in all three windows.
inline constexpr const char* kStop = "Command2";
inline constexpr const char* kContinue = "Command3";
inline constexpr const char* kStep = "Command4";
inline constexpr const char* kInterval = "Text10";
inline constexpr const char* kAuto = "Check1";
inline constexpr const char* kReportBox = "Check5";

// The program just after its start, in an empty current folder. A box that a test has not taken
// from `boxes` by its end fails it.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest();
  ~WindowTest() override;

  Form Open(FormId id) { return {desktop, id}; }

  void StopAfter(int steps, const Form& form);

  // Ends a run that was stopped early, in a pattern of single steps, stretches and stops.
  void FinishInFitsAndStarts(const Form& form, int last_period_no);

  std::string ReportText() const;

  // The numbers in each row of the table that ends the report.
  std::vector<std::vector<double>> Summary() const;

  // Expects rows first..last of the model to hold exactly what the literal run recorded.
  void ExpectSameAs(const literal::Results& expected, int first, int last) const;

  QTemporaryDir folder;
  BoxWatcher boxes;
  ScriptedYield yield;
  Desktop desktop{yield};
  Model& m = desktop.model();
  Form main_form{desktop, FormId::kMain};
};

int CountPixels(const QImage& image, Colour colour);

// Whether the colour occurs within `reach` pixels of a point in user coordinates.
bool HasColourNear(const QImage& image, const Scale& scale, Vec point, Colour colour,
                   int reach = 1);

// The model without what only the picture depends on.
Model Physics(Model model);

}  // namespace ondrax::testing
