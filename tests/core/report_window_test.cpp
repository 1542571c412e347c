/*
 * Checks the report window by its text and its pixels: how prints at given positions are arranged,
 * how far scrolling reaches, and how the window is loaded, shown and removed. Prints go through
 * desktop, which loads the page hidden if it isn't there, so text can gather before anyone looks
 * at it.
 */
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include "support/window_test.h"

namespace ondrax::testing {
namespace {

using ReportWindow = WindowTest;

// Counts the pixel rows that hold at least one pixel not of the paper's colour.
int InkedRows(const QImage& image) {
  int rows = 0;
  for (int y = 0; y < image.height(); ++y) {
    rows += CountPixels(image.copy(0, y, image.width(), 1), kPaper) < image.width();
  }
  return rows;
}

TEST_F(ReportWindow, APrintReplacesItsRowAndPushesLaterOnesDown) {
  const Form report = Open(FormId::kReport);
  const auto top_of_page = [&] { return report.Find("picMain").grab({0, 0, 100, 400}).toImage(); };
  desktop.PrintReport(599, "H\n");
  const int rows_of_a_line = InkedRows(top_of_page());

  desktop.PrintReport(599.9, "old\n");
  // The second print at 599.9 replaces "old" and keeps its place after 599. Lines that overlapped
  // would share pixel rows, so six times the rows of one line shows that they are stacked apart.
  desktop.PrintReport(599.9, "H\nH\nH\nH\nH\n");
  EXPECT_EQ(ReportText(), "H\nH\nH\nH\nH\nH\n");
  EXPECT_EQ(InkedRows(top_of_page()), 6 * rows_of_a_line);
}

TEST_F(ReportWindow, TheWheelReachesTheEndOfTheLongestLastLine) {
  const Form report = Open(FormId::kReport);
  const std::string line(70, 'W');
  desktop.PrintReport(382, line + "\n");
  auto& bar = report.Find<QScrollBar>("vsbScroll");
  for (int notch = 0; notch < 200; ++notch) {
    // An angle of -120 is one notch towards the user, and 200 of them are more than the way to the
    // end needs.
    QWheelEvent wheel({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&report.window(), &wheel);
  }
  EXPECT_EQ(bar.value(), bar.maximum());

  const QImage view = report.window().grab({0, 0, bar.x(), bar.height()}).toImage();
  EXPECT_GT(InkedRows(view), 0);
  // Two blank columns at the right and two blank rows at the bottom show that the last line isn't
  // cut off. The check for ink above rules out an empty view.
  EXPECT_EQ(InkedRows(view.copy(view.width() - 2, 0, 2, view.height())), 0);
  EXPECT_EQ(InkedRows(view.copy(0, view.height() - 2, view.width(), 2)), 0);

  desktop.ClearReport();
  EXPECT_EQ(bar.value(), 0);
}

TEST_F(ReportWindow, PrintingAfterItsCloseBoxLoadsItHidden) {
  main_form.Click(kReportBox);
  desktop.Find(FormId::kReport)->close();
  main_form.Click("Command12");
  EXPECT_FALSE(desktop.Find(FormId::kReport)->isVisible());

  const Form membrane = Open(FormId::kMembrane);
  membrane.Click(kReportBox);
  // The box on another form shows the same hidden page, complete with what was printed meanwhile.
  // The main form's box then removes the window altogether.
  EXPECT_TRUE(desktop.Find(FormId::kReport)->isVisible());
  EXPECT_THAT(ReportText(), HasSubstr("v1(i)/v0"));

  main_form.Click(kReportBox);
  EXPECT_EQ(desktop.Find(FormId::kReport), nullptr);
}

}  // namespace
}  // namespace ondrax::testing
