/*
 * Drives the main window as a user would and compares the ratio it shows with closed forms worked
 * out here. A test types numbers with a decimal comma, picks a formula through option buttons and
 * check boxes, starts a calculation or a curve, and reads back fields, message boxes, the report
 * or the picture. Within a test the clicks add up, so what an earlier click chose still holds for
 * a later one. The table of closed forms avoids this by reopening the window for each case.
 */
#include <QTest>

#include "core/drawing.h"
#include "core/grids.h"
#include "support/window_test.h"

namespace ondrax::testing {
namespace {

constexpr const char* kBySpeed = "Command17";
constexpr const char* kByScene = "Command18";
constexpr const char* kCurve = "Command12";
constexpr const char* kRatio = "Text26";

class Formulas : public WindowTest {
 protected:
  const Form& form = main_form;
};

TEST_F(Formulas, EachGivesItsClosedFormForOneMovingBody) {
  // At 0.6 Vs and 60 degrees: the radial part is 0.3, the transverse one sqrt(0.27), G is 0.8.
  const double sine = std::sqrt(0.75);
  // The recurring 0.7 is 1 - 0.3 and 0.49 is its square; 0.73 is 1 - 0.27, 1.36 is 1 + 0.6^2 and
  // 0.2 is 1 - G.
  const struct {
    std::initializer_list<const char*> clicks;
    double ratio;
  } cases[] = {
      {{"Option3"}, 0.7},
      {{"Option3", "Option7"}, 1 / 0.7},
      {{"Option3", "Option8"}, 1},
      {{"Option3", "Check7"}, 1 / 0.7},
      {{"Option4", "Option7"}, 0.7},
      {{"Option2"}, std::sqrt(0.27 + 0.49)},
      {{"Option2", "Option7"}, std::sqrt(0.73) / 0.7},
      {{"Option2", "Option7", "Option11"}, 1 / 0.7 + std::sqrt(0.73) - 1},
      {{"Option2", "Check13"}, 0.7 + (std::sqrt(1.36) - 1) * sine},
      {{"Option2", "Check13", "Option7"}, (1 - 0.2 * sine) / 0.7},
      {{"Option1", "Check3"}, 0.7 / 0.8},
      {{"Option1", "Check3", "Check2"}, 0.8 / 0.7},
      {{"Option1", "Check6"}, 0.8 / 1.3},
      {{"Option1", "Check8", "Option7"}, 0.8 / 0.7},
  };
  for (const auto& [clicks, ratio] : cases) {
    // Without a new window a case would inherit the options and check boxes of the one before.
    desktop.Close(FormId::kMain);
    const Form fresh = Open(FormId::kMain);
    fresh.Type({{"Text25", "0,6"}, {"Text28", "60"}});
    fresh.Click(clicks);
    fresh.Click(kBySpeed);
    EXPECT_NEAR(fresh.Number(kRatio), ratio, 1e-13);
    // The bound is looser because of the factor: 656.28 times 1e-13 is already about 7e-11.
    EXPECT_NEAR(fresh.Number("Text23"), 656.28 * (ratio - 1), 1e-10);
  }
}

TEST_F(Formulas, TheThirdTakesObtuseAnglesAndFoldsLargerOnes) {
  form.Click("Option2");
  form.Type({{"Text25", "0,6"}, {"Text28", "120"}});
  form.Click(kBySpeed);
  // The radial part is now -0.3, so 1.69 is 1.3^2 and the ratio is sqrt(1.96) = 1.4.
  EXPECT_NEAR(form.Number(kRatio), std::sqrt(0.27 + 1.69), 1e-13);
  form.Type("Text28", "240");  // The correction is that of 60 degrees.
  form.Click(kBySpeed);
  EXPECT_NEAR(form.Number(kRatio), 1.3 + std::sqrt(0.27 + 0.49) - 0.7, 1e-13);
}

TEST_F(Formulas, TheRelativisticOnesAgreeOnASceneMovingAlongX) {
  // The signal now arriving left the source at x = 50 - 10 t, with (36.6 + 10 t)^2 + 50^2 = 400
  // t^2.
  const double dX = 36.60254;
  // This is the positive root of 300 t^2 - 20 dX t - (dX^2 + 2500) = 0. It comes to t = 5, so the
  // signal's path is 100 long and the cosine is 0.866.
  const double t = (20 * dX + std::sqrt(400 * dX * dX + 1200 * (dX * dX + 2500))) / 600;
  const double cosine = (dX + 10 * t) / (20 * t);
  const double classical = (1 - 0.3 * cosine) / (1 - 0.5 * cosine);
  form.Click(kByScene);
  EXPECT_NEAR(form.Number(kRatio), classical, 1e-13);
  EXPECT_NEAR(form.Number("Text11"), 20 * t, 1e-11);

  form.Click("Option1");
  for (const char* formula : {"Check3", "Check6", "Check8"}) {
    form.Click({formula, kByScene});
    // The bodies move at 0.3 and 0.5 of the signal's speed, so their time factors are sqrt(1 -
    // 0.09) and sqrt(1 - 0.25).
    EXPECT_NEAR(form.Number(kRatio), classical * std::sqrt(0.75 / 0.91), 1e-13) << formula;
  }
  EXPECT_FALSE(form.Find<QCheckBox>("Check6").isChecked());
}

TEST_F(Formulas, WithoutAValueNothingIsWritten) {
  form.Type("Text25", "0,5");
  form.Click(kBySpeed);
  const QImage picture = form.Image();
  // Expects exactly one message, with the ratio and the picture still those of the valid 0,5
  // above.
  const auto expect_refusal = [&](const char* fraction, std::string_view message) {
    form.Type("Text25", fraction);
    form.Click(kBySpeed);
    EXPECT_THAT(boxes.Take(), ElementsAre(StartsWith(std::string(message))));
    EXPECT_EQ(form.Text(kRatio), "0,5");
    EXPECT_EQ(form.Image(), picture);
  };
  expect_refusal("-0,1", "X= V/Vs должно быть положительное");
  expect_refusal("1", "Скорости V1, V2 и V12 должны быть меньше скорости сигнала.");
  form.Click("Option1");
  expect_refusal("0,2", kBadInput);
  form.Click("Check2");
  expect_refusal("0,999999", kSolutionFailed);

  // The second click on Check2 clears it again, so the curve is asked for in the state that gave
  // kBadInput and must list no point.
  form.Click({"Check2", kReportBox, kCurve});
  EXPECT_THAT(ReportText(), Not(HasSubstr("i= ")));
  EXPECT_EQ(form.Image(), picture);
}

TEST_F(Formulas, ACurveSkipsSpeedsThatAreTooHighAndListsEveryHundredthPoint) {
  form.Click({kReportBox, "Command14", kCurve});
  // Points are 0.0004 apart: (1300 - 2500) * 0.0004 = -0.48. Point 1200 would lie at -0.52 and is
  // left out.
  EXPECT_THAT(ReportText(), HasSubstr("v/v0  \n\n  i= 1300      V(i)/Vs = -0,48"));
  EXPECT_THAT(ReportText(), HasSubstr("  i= 2500      V(i)/Vs = 0        v1(i)/v0 = 2\n"));

  form.Click({"Option8", "Option4", "Command14", kCurve});  // 1 + 0.2 cos Q
  EXPECT_THAT(ReportText(), HasSubstr("  i= 100        Q(i) = 3,6        v1(i)/v0 = 1,199605\n"));
  // At 60 degrees the ratio is 1.1, drawn at ten graph units to 1.
  EXPECT_TRUE(HasColourNear(form.Image(), kAngleGraphScale, {GraphX(60), 11}, Rgb(255, 0, 200)));

  form.Click({"Option1", "Check3", kCurve});  // The receiver moves at -4 / 0.85 m/s.
  // Speeds 6 and 10 combine to (6 - 10) / (1 - 0.3 * 0.5), which is 0.235294 of the signal's
  // speed, and sqrt(1.235294 / 0.764706) = 1.270977.
  EXPECT_THAT(ReportText(), HasSubstr("  i= 0        Q(i) = 0        v1(i)/v0 = 1,270977\n"));
}

TEST_F(Formulas, AClickedPointCanBePutBackAtTheSamePlace) {
  for (const char* abscissa : {"Option6", "Option8"}) {
    form.Click({abscissa, "Command14"});
    const QImage empty = form.Image();
    QTest::mouseClick(&form.Find("Picture1"), Qt::RightButton, {}, {595, 133});
    // The same pixel reads as 0.5 on the speed axis and as 135 on the angle axis. The std::string
    // makes this a comparison of text, not of pointers.
    EXPECT_NEAR(form.Number("Text25"), abscissa == std::string("Option6") ? 0.5 : 135, 0.02);
    EXPECT_EQ(form.Text(kRatio), "1");
    const QImage clicked = form.Image();
    EXPECT_NE(clicked, empty);
    form.Click({"Command14", "Command15"});
    EXPECT_EQ(form.Image(), clicked);
  }
}

}  // namespace
}  // namespace ondrax::testing
