/*
 * Runs the free-space experiment on the main form, from setting the period through the moving
 * fronts to graphs and report. Command13 must precede Command1, since it works out the period the
 * run needs. Results are then read from the model, the report's summary rows, message boxes or
 * pixels of the picture, and compared with closed formulas or another run. A step is 0.001 s and
 * the fixture's interval of 500 puts display points half a second apart.
 */
#include "core/delays.h"
#include "core/drawing.h"
#include "core/grids.h"
#include "support/window_test.h"

namespace ondrax::testing {
namespace {

constexpr const char* kSetPeriod = "Command13";
constexpr const char* kStart = "Command1";

class FreeSpace : public WindowTest {
 protected:
  FreeSpace() { form.Type(kInterval, "500"); }

  void Run() { form.Click({kSetPeriod, kStart}); }
  void ExpectWarning() {
    EXPECT_THAT(boxes.Take(), ElementsAre(StartsWith("ПРОГРАММА РАБОТАЕТ НЕ КООРЕКТНО\n")));
  }

  const Form& form = main_form;
};

TEST_F(FreeSpace, ThePeriodMustBeSetFirstAndIsCheckedAgainstTheTravelTime) {
  form.Click(kStart);
  EXPECT_THAT(boxes.Take(), ElementsAre(kBadInput));

  m.Tn2[0] = -5;  // as a density run leaves it; the preview labels the first emission with it
  form.Click(kSetPeriod);
  EXPECT_EQ(m.Tn2[0], 0);
  EXPECT_EQ(form.Text("Text24"), "0,2");
  // The distance from the origin to the receiver is 100 m, so at 20 m/s the travel time is 5 s,
  // lengthened by a tiny factor.
  EXPECT_NEAR(form.Number("Text17"), std::hypot(86.60254, 50) / 20 * 1.0000000001, 1e-14);

  form.Type("Text18", "2");
  form.Click(kSetPeriod);
  EXPECT_THAT(boxes.Take(), ElementsAre(StartsWith("Период формирования нового фронта волны")));

  form.Type("Text18", "0");
  form.Click(kSetPeriod);
  EXPECT_THAT(boxes.Take(), ElementsAre("Ошибка рассчета"));
  // Text24 is the reciprocal of the period. This 0,5 comes from the period of 2, as the refused 0
  // writes nothing.
  EXPECT_EQ(form.Text("Text24"), "0,5");
}

TEST_F(FreeSpace, TheDefaultRunWarnsOnceAndEndsWithItsReport) {
  boxes.while_open = [&](QMessageBox&) { EXPECT_NEAR(m.T.value(), 33.315, 1e-6); };
  form.Click(kReportBox);
  Run();
  ExpectWarning();
  EXPECT_NEAR(m.Tk1[0].value(), 5, 1e-6);
  EXPECT_NEAR(form.Number("Text17"), 123.32, 1e-6);
  ExpectSameAs(literal::CircularFronts({86.60254, 50, 6, 0, 50, 0, 10, 0}), 0, 20);

  const auto rows = Summary();
  // Twenty fronts bound 19 periods, with one row for each.
  ASSERT_THAT(rows, SizeIs(19));
  EXPECT_NEAR(rows[0][2], 0.255950857, 1e-9);
  EXPECT_NEAR(rows[0][3], 0.255507365, 1e-9);
  EXPECT_NEAR(rows[8][2], 0.175963400, 1e-9);
  EXPECT_NEAR(rows[8][3], 0.176003038, 1e-9);
  // The typed positions hold at T = 5, so the source, at 10 m/s, has reached 50 + 10 * (10 - 5) =
  // 100 when front 3 leaves.
  EXPECT_THAT(ReportText(), HasSubstr(" Tn2(3) = 10        Xn2(3) = 100        Yn2(3) = 0\n"));

  // The callback expects the time of the first warning and would fail on the box that comes next.
  boxes.while_open = {};
  form.Click(kContinue);
  EXPECT_THAT(boxes.Take(), ElementsAre(kSolutionFailed));
  EXPECT_EQ(Summary(), rows);
}

TEST_F(FreeSpace, ANoToTheWarningEndsTheRunAndContinuingAsksAgain) {
  // One answer for each of the two warnings.
  boxes.answers = {false, false};
  form.Click(kReportBox);
  Run();
  ExpectWarning();
  EXPECT_THAT(Summary(), SizeIs(6));
  form.Click(kContinue);
  ExpectWarning();
}

TEST_F(FreeSpace, FrontsArriveWhenTheClosedFormSays) {
  // VX1, VY1, VX2, VY2: the source goes right, left, up, down, and stands still.
  const std::array<const char*, 4> scenes[] = {{"10", "0,5", "10", "1"},
                                               {"-5", "0", "-5", "0"},
                                               {"0", "4", "0", "5"},
                                               {"0", "-3,5", "0", "-3"},
                                               {"-0,3", "0", "0", "0"}};
  for (const auto& [VX1, VY1, VX2, VY2] : scenes) {
    form.Type({{"Text3", VX1}, {"Text7", VY1}, {"Text4", VX2}, {"Text8", VY2}, {"Text18", "20"}});
    form.Type(kInterval, "100000");
    Run();
    ASSERT_EQ(m.PeriodNo, 21) << VX2;
    // A front has up to two steps' head start, which lasts longer when it chases the receiver.
    const double two_steps = 0.002 / (1 - m.V[kReceiver].value() / 20);
    // Front k leaves at (k - 1) * 20, while the typed positions hold at T = 20. Front 1 therefore
    // looks 20 s back: in the first scene the source is then at 50 - 200 = -150.
    for (int k = 1; k <= 20; ++k) {
      const Real sent = (k - 1) * 20;
      const Body receiver{Body{{86.60254, 50}, m.Velocity(kReceiver)}.After(sent - 20),
                          m.Velocity(kReceiver)};
      const Vec source = Body{{50, 0}, m.Velocity(kSource)}.After(sent - 20);
      EXPECT_NEAR(m.Tk1[k - 1].value(), (sent + ArrivalDelay(receiver, source, 20)).value(),
                  two_steps)
          << VX2 << " " << VY2 << " front " << k;
    }
  }
}

TEST_F(FreeSpace, AnInterruptedRunGivesTheSameResults) {
  form.Click(kReportBox);
  Run();
  ExpectWarning();
  const Model whole = m;
  const std::string report = ReportText();

  StopAfter(1, form);
  Run();
  FinishInFitsAndStarts(form, 21);
  ExpectWarning();
  // The comparison is exact, so a step lost or repeated at any of the interruptions would show.
  EXPECT_TRUE(Physics(m) == Physics(whole));
  EXPECT_EQ(ReportText(), report);
}

TEST_F(FreeSpace, ByHandAndWithoutRetardationTheLastFrontStillEndsTheRun) {
  form.Type("Text3", "10");
  form.Click({kAuto, "Check11", kReportBox});
  boxes.answers = {true, false};
  Run();
  EXPECT_THAT(boxes.Take(), ElementsAre(kGoOnQuestion, kGoOnQuestion));
  EXPECT_EQ(m.PeriodNo, 3);
  EXPECT_NEAR(m.T.value(), 10.25, 0.25);  // From the jump to 2 T00 on to a display point.

  form.Click(kContinue);
  // Two questions came before and 17 follow, one for each of the 19 periods.
  EXPECT_THAT(boxes.Take(), ::testing::AllOf(SizeIs(17), ::testing::Each(kGoOnQuestion)));
  EXPECT_THAT(Summary(), SizeIs(19));
  // Both bodies now move at 10 m/s, so without retardation the line between them keeps its
  // direction, with 86.60254 - 50 = 36.60254 across.
  EXPECT_NEAR(m.An[20].value(), std::atan2(50, 36.60254) * 180 / M_PI, 1e-9);
}

TEST_F(FreeSpace, TheAnimationShowsTheFrontAndRestoresAClearedPicture) {
  const auto shows = [&](Vec point, Colour colour) {
    return HasColourNear(form.Image(), AnimationGrid::kStandard.scale, point, colour);
  };
  StopAfter(6999, form);
  Run();  // To T = 7: front 2 has a radius of 40 m around (50, 0).
  // One unit is 5 m, so 40 m are 8 units. Radius 6 belongs to the display point before, at T =
  // 6.5, and must have been erased.
  EXPECT_TRUE(shows(Vec{10, 0} + Polar(8, 2), Rgb(255, 0, 0)));
  EXPECT_FALSE(shows(Vec{10, 0} + Polar(6, 2), Rgb(255, 0, 0)));
  // The receiver has gone 2 s at 6 m/s, from 86.6 to 98.6. At T = 6.5 it was at 95.6, where no
  // trace may remain.
  EXPECT_TRUE(shows({98.6 / 5, 10.2}, kBlue));
  EXPECT_FALSE(shows({95.6 / 5, 10.2}, kBlue));

  form.Click({"Command14", kStep});  // A graph has another scale.
  // Half a second later the front is 50 m wide, or 10 units, and drawn in the animation's scale
  // again.
  EXPECT_TRUE(shows(Vec{10, 0} + Polar(10, 2), Rgb(255, 0, 0)));
  EXPECT_TRUE(shows({86.6 / 10, 5}, kGreen));  // the ray of front 1
  EXPECT_TRUE(shows({7.5, -1}, kGreen));       // the trough of its wave
}

TEST_F(FreeSpace, CalculatingAndPlottingLeaveARunAlone) {
  StopAfter(14000, form);
  Run();
  Model before = m;
  form.Click({"Option1", "Check3", "Command17", "Command18", "Command14", "Command12", "Command7",
              "Command15", "Command12", "Command5"});
  // This scale is the one field that the clicks may change; the rest of the model must match the
  // copy.
  before.Mvv0 = 0.1;
  EXPECT_TRUE(m == before);
}

TEST_F(FreeSpace, OnlyReceivedPeriodsArePlottedAndListed) {
  StopAfter(14000, form);
  form.Click(kReportBox);
  Run();  // Three fronts have arrived, at 5, 8.907 and 13.04 s.
  form.Click({"Command14", "Command7"});
  EXPECT_TRUE(form.Find<QRadioButton>("Option8").isChecked());
  // The first period is 8.907 - 5 = 3.907 s, and 5 / 3.907 = 1.2798 is cut to 1,27, not rounded.
  // Three arrivals make two periods, so there is no third row.
  EXPECT_THAT(ReportText(), HasSubstr("    dT = 3,9    v1/v0 = 1,27\nN= 2"));
  EXPECT_THAT(ReportText(), Not(HasSubstr("N= 3")));
  // The period is plotted at the mean of its two lines of sight: 30 degrees, and that of front 2,
  // which the receiver meets 60.04 m across from where it was sent.
  const double angle = (30 + std::atan2(50, 60.04) * 180 / M_PI) / 2;
  EXPECT_TRUE(HasColourNear(form.Image(), kAngleGraphScale, {GraphX(angle) + 0.2, 12.8}, kBlue));
}

TEST_F(FreeSpace, APeriodSeenAcrossZeroDegreesIsPlottedNearZero) {
  form.Type({{"Text1", "80"},
             {"Text5", "-4"},
             {"Text3", "0"},
             {"Text7", "2"},
             {"Text2", "0"},
             {"Text4", "0"}});
  form.Click(kReportBox);
  StopAfter(10000, form);
  Run();  // The lines of sight are 355.7 and 2.9 degrees.
  form.Click("Command7");
  // The plain mean of 355.7 and 2.9 would be 179.3, on the far side of the circle; the right one
  // is 359.3.
  EXPECT_THAT(ReportText(), HasSubstr("    Asr = 359,"));
}

}  // namespace
}  // namespace ondrax::testing
