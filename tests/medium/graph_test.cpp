/*
 * Plots frequency ratios over angle or time and checks the values shown at the points. The fixture
 * fills m by hand instead of running an experiment and makes plots pause, so that Shown can read a
 * field at each pause. A point stands for the period between two neighbouring receptions, so three
 * receptions give two points. The last test uses a real field run instead.
 */
#include "core/drawing.h"
#include "core/grids.h"
#include "medium/medium_test.h"

namespace ondrax::testing {
namespace {

constexpr Scale kTimeScale{-4, 17, 37, -1};

// Three receptions of a density run with round numbers, and a plot that pauses at every point.
class MediumGraph : public Medium {
 protected:
  MediumGraph() {
    m.kod = kDensityRun;
    m.PeriodNo = 4;
    m.v0 = 0.2;
    m.Vs = m.Vs0 = 20;
    m.kTiso = 0.5;
    m.V[kReceiver] = 5;
    for (int k = 1; k <= 3; ++k) {
      // The times are -10, -6 and -2, so both periods last 4 and the observed v/v0 is 0.25 / 0.2 =
      // 1.25.
      m.Tk1[k] = m.Tn1[k] = 4 * k - 14;  // in a moving frame the clock may start below zero
      // The receptions lie at -20, 20 and 60 degrees, which average in pairs to 0 and 40.
      m.Reception(k) = Polar(10, (40 * k - 60) / m.DegPerRad);
      m.Qn1[k] = -60 * (k - 1) / m.DegPerRad;
      m.Qn2[k] = -20 * k / m.DegPerRad;
      m.Vs1[k] = m.Vs2[k] = 10;
    }
    m.T0 = -12;
    form.Click({kAuto, kClearGraph});
  }

  // What a field shows at each point of a plot.
  std::vector<double> Shown(const char* button, const char* field) {
    std::vector<double> values;
    boxes.while_open = [&](QMessageBox&) { values.push_back(form.Number(field)); };
    form.Click(button);
    // The handler refers to the local vector and must not outlive this call.
    boxes.while_open = {};
    EXPECT_THAT(boxes.Take(), ::testing::Each(kGoOnQuestion));
    return values;
  }

  static auto Are(double first, double second) {
    return ElementsAre(::testing::DoubleNear(first, 1e-9), ::testing::DoubleNear(second, 1e-9));
  }
};

TEST_F(MediumGraph, OnlyCompletePeriodsArePlottedAtTheChosenAbscissa) {
  EXPECT_THAT(Shown(kObserved, "Text24"), Are(1.25, 1.25));
  for (const char* button : {kObserved, kCalculated}) {
    form.Click("Option11");  // The first period is seen from -20 to 20 degrees.
    const std::vector<double> angles = Shown(button, "Text26");
    ASSERT_THAT(angles, SizeIs(2));
    // A direction of zero may also be shown as 360, and the remainder accepts both.
    EXPECT_NEAR(std::remainder(angles[0], 360), 0, 1e-9);
    EXPECT_NEAR(angles[1], 40, 1e-9);
    form.Click("Option12");
    EXPECT_THAT(Shown(button, "Text36"), Are(30, 70));
    form.Click("Option13");
    // Qn2 is -20, -40 and -60 degrees, and its size is averaged in pairs.
    EXPECT_THAT(Shown(button, "Text36"), Are(30, 50));
  }
  EXPECT_TRUE(HasColourNear(form.Image(), kAngleGraphScale, {GraphX(45), 12.5}, kBlue));

  form.Click({"Check11", kClearGraph});
  // The middles of the periods, -8 and -4, lie 4 and 8 after T0; divided by kTiso = 0.5 they
  // become 8 and 16.
  EXPECT_THAT(Shown(kObserved, "Text17"), Are(8, 16));
  EXPECT_TRUE(HasColourNear(form.Image(), kTimeScale, {8 / 2.5, 12.7}, kBlue));
  EXPECT_THAT(Shown(kCalculated, "Text17"), Are(8 / 2.5, 16 / 2.5));

  boxes.answers = {false};
  EXPECT_THAT(Shown(kObserved, "Text20"), ElementsAre(1));
  m.kod = kPeriodSearchRun;
  EXPECT_THAT(Shown(kObserved, "Text20"), IsEmpty());
}

TEST_F(MediumGraph, CalculatedPointsFollowTheirOptionsOnEveryClick) {
  // With the source at rest v/v0 is 1 - cos(Qn1) 5 / Vs1, at 0, 60 and 120 degrees.
  EXPECT_THAT(Shown(kCalculated, "Text44"), Are(0.625, 1));
  form.Click("Check9");
  // The signal's speed is now Vs = 20 instead of Vs1 = 10: the receptions give 0.75, 0.875 and
  // 1.125.
  EXPECT_THAT(Shown(kCalculated, "Text44"), Are(0.8125, 1));
  form.Click("Check8");
  for (int click = 0; click < 2; ++click) {
    // The angles are averaged before the cosine is taken: 30 degrees gives 1 - 0.866 * 0.5 and 90
    // gives 1. The second click shows that a plot does not alter its own input.
    EXPECT_THAT(Shown(kCalculated, "Text44"), Are(1 - std::sqrt(0.75) / 2, 1));
  }
}

TEST_F(Medium, TheFieldRunsTheoryCurvesPassThroughItsObservedPoints) {
  form.Click({"Check4", kField});
  const QImage by_angle = Plot(kCalculated);
  EXPECT_TRUE(HasColourNear(by_angle, kAngleGraphScale, {-20, 14}, kRed));
  EXPECT_TRUE(HasColourNear(by_angle, kAngleGraphScale, {GraphX(120), 11.5 / 1.25}, kRed));

  form.Click("Check11");
  const QImage by_time = Plot(kCalculated);
  for (const int i : {3, 8, 15}) {
    // The height is ten times v/v0, that is 10 * (1 / period) / 0.2.
    const Vec observed{(m.Tn1[i] + m.Tn1[i + 1]) / 2 / 2.5, 50 / (m.Tk1[i + 1] - m.Tk1[i])};
    EXPECT_TRUE(HasColourNear(by_time, kTimeScale, observed, kRed, 2)) << i;
  }
}

}  // namespace
}  // namespace ondrax::testing
