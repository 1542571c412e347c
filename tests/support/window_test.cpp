/*
 * Supports the window tests: it gives each one a temporary current folder, breaks runs into
 * pieces, and reads the report back as numbers. Results are compared with the literal runs without
 * tolerance, and pictures are searched for colours.
 */
#include "support/window_test.h"

#include <QDir>
#include <algorithm>

#include "base/text.h"

namespace ondrax::testing {

WindowTest::WindowTest() { QDir::setCurrent(folder.path()); }

WindowTest::~WindowTest() {
  EXPECT_THAT(boxes.Take(), IsEmpty());
  // Leaves the folder before the member `folder` is destroyed and removes it.
  QDir::setCurrent(QDir::tempPath());
}

void WindowTest::StopAfter(int steps, const Form& form) {
  // The form is captured by value, as the action may outlive the caller's object.
  yield.After(steps, [form] { form.Click(kStop); });
}

void WindowTest::FinishInFitsAndStarts(const Form& form, int last_period_no) {
  constexpr const char* kIntervals[] = {"1", "777", "20", "4999", "3"};
  // Cycles of five intervals and three actions give fifteen different rounds. The limit below
  // fails the test if the run never reaches its end.
  for (int round = 0; m.PeriodNo < last_period_no; ++round) {
    ASSERT_LT(round, 1000);
    form.Type(kInterval, kIntervals[round % 5]);
    if (round % 3 == 0) StopAfter(301, form);
    form.Click(round % 3 == 0 ? kContinue : kStep);
    // Drops a stop that the run did not reach, which would otherwise strike in a later round.
    yield.Forget();
  }
}

std::string WindowTest::ReportText() const {
  const auto* const page = desktop.Find(FormId::kReport)->findChild<QWidget*>("picMain");
  return page->property("text").toString().toStdString();
}

std::vector<std::vector<double>> WindowTest::Summary() const {
  const std::string text = ReportText();
  // The last heading counts, and the table begins on the line after it.
  const std::string table = text.substr(text.find('\n', text.rfind("№ периода")) + 1);
  std::vector<std::vector<double>> rows;
  for (const std::string_view line : Split(table, '\n')) {
    rows.emplace_back();
    for (const std::string_view cell : Split(line, ' ')) {
      if (!cell.empty()) rows.back().push_back(ReadNumber(cell).value());
    }
  }
  return rows;
}

void WindowTest::ExpectSameAs(const literal::Results& expected, int first, int last) const {
  EXPECT_EQ(m.T, expected.T);
  for (int i = first; i <= last; ++i) {
    // The parentheses keep the macro from splitting the array at its commas.
    EXPECT_THAT((std::array{m.Tk1[i], m.Xk1[i], m.Qn1[i], m.Qn2[i]}),
                ElementsAre(expected.Tk1[i], expected.Xk1[i], expected.Qn1[i], expected.Qn2[i]))
        << "row " << i;
  }
}

int CountPixels(const QImage& image, Colour colour) {
  // Reads the image as one block, which needs 32-bit pixels, as Form::Image gives; such rows have
  // no padding.
  const auto* const pixels = reinterpret_cast<const QRgb*>(image.constBits());
  return static_cast<int>(
      std::count(pixels, pixels + image.width() * image.height(), static_cast<QRgb>(colour)));
}

bool HasColourNear(const QImage& image, const Scale& scale, Vec point, Colour colour, int reach) {
  // User coordinates map linearly to pixels: a point midway between left and right in a picture
  // 400 wide gives 200.
  const int x = RoundToCount((point.x - scale.left) / (scale.right - scale.left) * image.width());
  const int y = RoundToCount((point.y - scale.top) / (scale.bottom - scale.top) * image.height());
  return CountPixels(image.copy(x - reach, y - reach, 2 * reach + 1, 2 * reach + 1), colour) > 0;
}

Model Physics(Model model) {
  // Assigns through the base class, so only the drawing part is reset and the rest of the model
  // stays.
  static_cast<DrawingState&>(model) = {};
  model.NC0 = 0;
  model.StopFlag = false;
  return model;
}

}  // namespace ondrax::testing
