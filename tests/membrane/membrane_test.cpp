/*
 * Exercises the membrane window, where an aimed source sends signals toward a moving receiver or,
 * with kMirror, a mirror. Aiming comes before the start and writes the angles the run then uses,
 * so a test that wants its own angle types it after aiming. Results are read from the shared Model
 * m, the fields, the report and the picture. Message boxes collect until boxes.Take empties the
 * list, which is why the mirror's notice is taken after the clicks that raise it.
 */
#include "core/drawing.h"
#include "core/grids.h"
#include "support/window_test.h"

namespace ondrax::testing {
namespace {

constexpr const char* kAim = "Command13";
constexpr const char* kStart = "Command1";
constexpr const char* kMirror = "Option1";

class Membranes : public WindowTest {
 protected:
  Membranes() { form.Type(kInterval, "500"); }

  void ExpectMirrorNotice() {
    EXPECT_THAT(boxes.Take(), ElementsAre(StartsWith("Внимание. В этом эксперименте")));
  }

  Form form = Open(FormId::kMembrane);
};

TEST_F(Membranes, AimingTurnsTheSourceTowardTheMeetingPoint) {
  form.Click({"Check3", kAim});
  const double t = form.Number("Text17");
  EXPECT_NEAR(std::hypot(56.6 + 6 * t, 50), 20 * t, 1e-11);
  // The meeting point lies 30 degrees above the x axis, and the source stands at right angles to
  // that line: 30 + 90.
  EXPECT_NEAR(form.Number("Text23"), 120.001, 1e-3);
  EXPECT_EQ(form.Text("Text22"), "90");
  form.Click({"Check3", kAim});
  // The second click on Check3 clears it, and aiming then gives both angles the same value instead
  // of leaving 90 in one.
  EXPECT_EQ(form.Text("Text22"), form.Text("Text23"));
}

TEST_F(Membranes, TheDefaultRunAndItsGraph) {
  form.Click({kReportBox, kAim, kStart});
  EXPECT_NEAR(m.Tk1[0].value(), 4.999, 1e-9);
  EXPECT_NEAR(form.Number("Text17"), 53.086, 1e-6);
  ExpectSameAs(literal::PlaneFronts({56.6, 50, 6, 0, 0, 0, 10, 0, 20, 2.5}), 0, 19);
  const auto rows = Summary();
  ASSERT_THAT(rows, SizeIs(19));
  // The observed frequency is 1 / 1.933, from the time between two arrivals.
  EXPECT_NEAR(rows[0][2], 0.517330574, 1e-9);
  EXPECT_NEAR(rows[0][3], 0.517351358, 1e-9);
  EXPECT_NEAR(rows[18][2], 0.350877193, 1e-9);
  EXPECT_NEAR(rows[18][3], 0.350865492, 1e-9);
  EXPECT_EQ(form.Number("Text41"), rows[18][2]);
  EXPECT_EQ(form.Number("Text48"), rows[18][3]);

  form.Click({"Command14", "Command7", "Command12"});
  // The emitted frequency is 1 / 2.5 = 0.4, and one graph unit stands for 0.125 of the ratio.
  const Vec first{GraphX(rows[0][1]), 0.5173 / 0.4 / 0.125};
  EXPECT_TRUE(HasColourNear(form.Image(), kAngleGraphScale, first + Vec{0, 0.2}, kRed));
  EXPECT_THAT(ReportText(), HasSubstr("    v1/v0 = 1,29\ni= 2      Asr = "));

  form.Click(kContinue);
  EXPECT_THAT(boxes.Take(), ElementsAre(kSolutionFailed));
}

TEST_F(Membranes, AnInterruptedAndPlottedRunGivesTheSameResults) {
  form.Click({kAim, kStart});
  const Model whole = m;
  form.Click(kAuto);
  // Refusing the third box stops the run, and the second kAuto below lets the rest go on without
  // questions.
  boxes.answers = {true, true, false};
  form.Click({kStart, kAuto, "Command14", "Command7", "Command12"});
  EXPECT_THAT(boxes.Take(), SizeIs(3));
  EXPECT_EQ(form.Text("Text20"), "2");
  FinishInFitsAndStarts(form, 21);
  EXPECT_TRUE(Physics(m) == Physics(whole));
}

TEST_F(Membranes, TrackingStopsTheRunUntilTheNextFrontHasLeftOrItIsSwitchedOff) {
  form.Type("Text18", "6");
  form.Click({kAim, kStart, kContinue});
  const auto message = StartsWith("Уменьшите Т00 или увеличьте Y1n\n");
  // The continued run meets the same obstacle as the start, so the message comes twice.
  EXPECT_THAT(boxes.Take(), ElementsAre(message, message));
  EXPECT_EQ(m.PeriodNo, 1);
  form.Click({"Check4", kStep});
  EXPECT_EQ(m.PeriodNo, 2);
}

TEST_F(Membranes, RunsThatCannotWorkEndInTheMessage) {
  form.Click(kContinue);
  form.Type("Text25", "0");
  form.Click(kStart);
  form.Type("Text3", "20");
  form.Click({kStart, kAim});
  // The messages answer, in order, a continue without a start, a start with Text25 at 0, and a
  // start and an aim with the receiver at 20, as fast as the signal.
  EXPECT_THAT(boxes.Take(),
              ElementsAre(kSolutionFailed, kSolutionFailed, kSolutionFailed, kCalculationFailed));
}

TEST_F(Membranes, OpeningTheWindowSparesOtherRunsAndItsOwnRunSizesTheAngles) {
  const Form medium = Open(FormId::kMedium);
  medium.Type("Text32", "4");
  StopAfter(10, medium);
  medium.Click("Command1");
  const Model before = m;
  // This is the window the fixture opened, so the test works through reopened from here on.
  desktop.Close(FormId::kMembrane);
  const Form reopened = Open(FormId::kMembrane);
  EXPECT_TRUE(m == before);

  reopened.Click({"Check9", kAim, kStart});
  EXPECT_EQ(m.PeriodNo, 21);
  const PeriodTables finished = m;
  // Aiming again must not wipe the tables of the finished run.
  reopened.Click(kAim);
  EXPECT_TRUE(finished == m);
}

TEST_F(Membranes, APeriodSeenAcrossZeroDegreesAveragesNearZero) {
  form.Type({{"Text1", "100"}, {"Text5", "-11"}, {"Text3", "0"}, {"Text7", "2"}, {"Text4", "0"}});
  StopAfter(9000, form);
  form.Click({kReportBox, kAim, kStart});  // The lines of sight are 359.4 and 2.3 degrees.
  // 359.4 counts as -0.6, so the mean is 0.85; a plain mean would be 180.85.
  EXPECT_NEAR(Summary().at(0)[1], 0.86, 0.05);
  form.Click("Command7");
  EXPECT_THAT(ReportText(), HasSubstr("i= 1      Asr = 0,8"));
}

TEST_F(Membranes, TheMovingMirrorSeemsTilted) {
  form.Click({kAim, kMirror});
  // Aiming has just written this field, so the upright angle has to be typed afterwards.
  form.Type("Text22", "90");
  form.Click(kStart);
  ExpectMirrorNotice();
  EXPECT_NEAR(form.Number("Text28"), 78.5243, 1e-4);
  EXPECT_NEAR(form.Number("Text17"), 5.441, 1e-9);
  // Off an upright mirror the ray returns to x = 0 at twice the height of the meeting point.
  EXPECT_TRUE(HasColourNear(form.Image(), AnimationGrid::kStandard.scale, {4.33, 7.5}, kBlue));

  form.Type({{"Text22", "120,00101"}, {"Text23", "120,00101"}});  // Both ends touch at once.
  form.Click(kStart);
  ExpectMirrorNotice();
  // A mirror parallel to the front is met along its whole length at one moment, so its motion adds
  // no tilt.
  EXPECT_EQ(form.Text("Text28"), "120,00101");

  form.Type({{"Text22", "140"}, {"Text3", "0"}});  // The other end first, on a mirror at rest.
  form.Click({kAim, "Check3"});
  // Aiming overwrote the 140 typed above.
  form.Type("Text22", "140");
  form.Click(kStart);
  ExpectMirrorNotice();
  EXPECT_NEAR(form.Number("Text28"), 140, 0.1);
}

TEST_F(Membranes, TheMirrorStepsSinglyAndShowsNoAngleBeforeItIsMeasured) {
  // This complete run measures an angle, so the 0 expected in Text28 below shows that a new start
  // clears the old one.
  form.Click({kAim, kMirror, kStart});
  ExpectMirrorNotice();
  form.Type({{"Text8", "3"}, {kInterval, "5"}});
  StopAfter(7, form);
  form.Click(kStart);
  ExpectMirrorNotice();
  EXPECT_NEAR(m.T.value(), 0.008, 1e-12);
  EXPECT_EQ(form.Text("Text28"), "0");
  // One click moves the clock by a single 0.001, although Text8 is 3 and the interval is 5.
  form.Click(kStep);
  ExpectMirrorNotice();
  EXPECT_NEAR(m.T.value(), 0.009, 1e-12);
}

}  // namespace
}  // namespace ondrax::testing
