/*
 * Runs the experiments of the medium window and checks tables, fields, reports and pictures
 * against exact geometry, against the results of literal::, and against a second run of the same
 * scene. A test types a scene, starts a run with a button, and reads the shared Model m, the form
 * or the message boxes. StopAfter is called before the click it is to interrupt, and box answers
 * are prepared before the click that opens the boxes. A stopped run is taken up again with
 * kContinue or kStep.
 */
#include "core/drawing.h"
#include "medium/medium_test.h"

namespace ondrax::testing {
namespace {

constexpr Scale kSceneScale{-3, 14, 38.4, -4};
// The receiver starts at 56.6, 50 and moves at 6; the source starts at the origin and moves at 10,
// both along x.
constexpr literal::Scene kDefaultScene{56.6, 50, 6, 0, 0, 0, 10, 0};

TEST_F(Medium, TheSearchFindsTheTravelTimeAndCannotBeResumed) {
  form.Click(kSearch);
  // By (56.6 + 6 t)^2 + 50^2 = (20 t)^2 the exact meeting is at t = 5.000, and the search stops
  // slightly short of it.
  EXPECT_NEAR(form.Number("Text18"), 4.988, 1e-9);
  EXPECT_NEAR(form.Number("Text22"), 1 / 4.988, 1e-9);
  EXPECT_EQ(form.Find<QLabel>("Label38").text(), "T1");
  form.Click({kContinue, kStep});
  EXPECT_NEAR(m.T.value(), 4.988, 1e-9);

  form.Click(kAuto);
  // A question follows each step, so refusing the third leaves three steps of 0.001.
  boxes.answers = {true, true, false};
  form.Click(kSearch);
  EXPECT_THAT(boxes.Take(), ::testing::AllOf(SizeIs(3), ::testing::Each("ПРОДОЛЖИТЬ ДВИЖЕНИЕ")));
  EXPECT_EQ(form.Text("Text18"), "0,003");
}

TEST_F(Medium, InTheSourcesFrameTheSearchStartsFromTheTransformedScene) {
  form.Click(kRelativistic);
  form.Type("Text50", "10");
  form.Click(kSearch);
  const double G = std::sqrt(0.75);
  // In a frame moving at 10 the receiver's speed of 6 becomes (6 - 10) / (1 - 6 * 10 / 400), and
  // the source stands still.
  EXPECT_NEAR(form.Number("Text11"), -4 / 0.85, 1e-13);
  EXPECT_EQ(form.Text("Text25"), "0");
  // The Lorentz transform turns time 0 at x = 56.6 into -10 * 56.6 / 20^2 / G, about -1.63.
  EXPECT_NEAR(form.Number("Text15"), -56.6 / 40 / G, 1e-13);
  const double t = form.Number("Text18");
  EXPECT_NEAR(std::hypot(56.6 / G - 4 / 0.85 * t, 50), 20 * t, 0.5);
}

TEST_F(Medium, TheDefaultDensityRun) {
  // The run goes on once the box is closed, so its state at this moment can be checked only while
  // the box is open.
  boxes.while_open = [&](QMessageBox&) {
    EXPECT_EQ(m.PeriodNo, 10);
    EXPECT_NEAR(m.T.value(), 50.23, 0.01);
  };
  form.Click({kReportBox, kDensity});
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("  >   Tn2(N+1)=   50\n")));
  EXPECT_NEAR(m.Tk1[1].value(), 4.987, 1e-9);
  const auto rows = Summary();
  ASSERT_THAT(rows, SizeIs(19));
  // The first of the pair is 1 / 3.917, the reciprocal of a whole number of steps of 0.001.
  EXPECT_NEAR(rows[0][5], 0.255297421, 1e-9);
  EXPECT_NEAR(rows[0][6], 0.255427624, 1e-9);
  EXPECT_EQ(form.Number("Text24"), rows[18][5]);
  EXPECT_EQ(form.Number("Text44"), rows[18][6]);

  // The next box belongs to a later moment, for which the checks above no longer hold.
  boxes.while_open = {};
  form.Click(kContinue);
  EXPECT_THAT(boxes.Take(), ElementsAre(StartsWith("Если классика в неувлекаемом эфире")));
}

TEST_F(Medium, DeferringTheRaysAnglesChangesNoBit) {
  TypeCalmScene();
  form.Type({{"Text33", "0,003"}, {"Text50", "3"}, {"Text7", "0,02"}});
  form.Click(kDensity);
  const auto expected = literal::RayFans({30, 50, 9.5, 0.02, 0, 0, 10, 0, 20, 6, 5e-3}, 0.003, 3);
  ExpectSameAs(expected, 1, 20);
  for (int k = 1; k <= 20; ++k) {
    EXPECT_EQ(m.Vs1[k], expected.Vs1[k]);
    EXPECT_EQ(m.Vs2[k], expected.Vs2[k]);
    // The frame moves at 3, which leaves the source 7, and a period lasts 6, so the second period
    // starts at x = 42.
    EXPECT_EQ(m.Xn2[k], (k - 1) * 6 * 7);  // in the moving frame
  }
}

TEST_F(Medium, ObservedAndComputedFrequenciesAgreeInEveryTreatment) {
  TypeCalmScene();
  form.Type({{"Text3", "8,8"}, {"Text33", "0,002"}, {"Text50", "1"}});
  form.Click({kReportBox, "Option1"});
  for (const char* treatment : {"Option5", kDrag, kRelativistic}) {
    form.Click({treatment, kDensity});
    const auto rows = Summary();
    ASSERT_THAT(rows, SizeIs(19));
    // With a constant shift the rows would agree even if one were compared with its neighbour.
    EXPECT_GT(rows.front()[5] / rows.back()[5], 1.05) << "the shift must change along the run";
    for (const auto& row : rows) EXPECT_NEAR(row[5] / row[6], 1, 0.02) << treatment;
  }
}

TEST_F(Medium, TheObserversDelayAndTheStraightLineOfSight) {
  TypeCalmScene();
  form.Type({{"Text33", "0,005"}, {"Text49", "100"}});
  form.Click({"Check10", "Check14", kAuto});
  boxes.answers = {true, false};
  form.Click(kDensity);
  EXPECT_THAT(boxes.Take(), ElementsAre(kGoOnQuestion, kGoOnQuestion));
  const double x = form.Number("Text28");
  // The observer is at the origin and learns of an event through a signal of speed 100.
  EXPECT_NEAR(form.Number("Text16"), m.T.value() + std::hypot(x, 50) / 100, 1e-12);
  // The second period starts at time 6 with the source at x = 60, and is seen 60 / 100 later.
  EXPECT_NEAR(m.Tn2[2].value(), 6.6, 1e-12);
  const double sight = std::atan2(50, x - 60) * 180 / M_PI;
  EXPECT_NEAR(form.Number("Text40"), -sight, 1e-10);
  EXPECT_NEAR(form.Number("Text42"), -sight, 1e-10);
}

// An opening of 28 degrees about a mean of 16 gives two rays, leaving at 2 and 30 degrees.
TEST_F(Medium, RaysOnEitherSideOfZeroDegreesAverageToADirectionBetweenThem) {
  // The flatter ray is turned back at the first boundary, and its neighbour goes on climbing.
  form.Type({{"Text1", "35"},
             {"Text5", "2"},
             {"Text3", "0"},
             {"Text23", "2"},
             {"Text33", "0,003"},
             {"Text32", "1"},
             {"Text34", "28"},
             {"Text35", "16"},
             {"Text18", "50"}});
  StopAfter(4000, form);
  form.Click(kDensity);
  ASSERT_GT(m.PeriodNo, 1);
  ASSERT_EQ(m.RayDir[1], -1);
  // A plain mean of 25 and 355 would point to 190 degrees.
  EXPECT_NEAR((m.dT[1] * m.DegPerRad).value(), 10, 1);  // by the law of refraction, 25 and -5
}

TEST_F(Medium, TheDensityPictureShowsRaysTheMiddleRayAndTheWave) {
  form.Click("Check13");
  // After 1999 steps of 0.001 the rays are about 40 m out, which is 8 units of the picture.
  StopAfter(1999, form);
  form.Click(kDensity);
  const QImage picture = form.Image();
  EXPECT_TRUE(HasColourNear(picture, kSceneScale, Polar(8, 1), Rgb(0, 255, 255), 2));
  EXPECT_TRUE(HasColourNear(picture, kSceneScale, {2.5, 2}, kGreen));  // the crest at T00 / 4
  // The trough is due at three quarters of the period of 5, at 3.75, so it must not be drawn yet.
  EXPECT_FALSE(HasColourNear(picture, kSceneScale, {7.5, -2}, kGreen));

  form.Type("Text35", "45");
  StopAfter(1999, form);
  form.Click({"Command5", kDensity});
  EXPECT_TRUE(HasColourNear(form.Image(), kSceneScale, {3.5, 3.5}, kInk));
}

TEST_F(Medium, TheProfileShowsEachLayersDensityAtItsHeight) {
  form.Type({{"Text23", "10"}, {"Text33", "0,25"}});
  form.Click({"Option2", "Command8"});
  for (const int N : {1, 4, 10}) {
    // Layer 4, for one, has the density 1 + 0.25 * 9 = 3.25 and its middle at the height 3.5.
    const Vec middle{1 + 0.25 * (N - 1) * (N - 1), N - 0.5};
    EXPECT_TRUE(HasColourNear(form.Image(), kSceneScale, middle, kBlue)) << N;
  }
  // Drawing the profile may size An but must change nothing else that Physics compares.
  EXPECT_TRUE(Physics(m) == Physics([&] {
                Model fresh;
                fresh.An.Size(20);
                return fresh;
              }()));
}

TEST_F(Medium, TheDefaultFieldRun) {
  form.Click({kReportBox, kField});
  EXPECT_TRUE(form.Find<QCheckBox>(kDrag).isChecked());
  EXPECT_NEAR(form.Number("Text17"), 96.205, 1e-6);
  EXPECT_EQ(form.Text("Text20"), "19");
  ExpectSameAs(literal::FieldMaxima(kDefaultScene), 1, 20);
  const auto rows = Summary();
  ASSERT_THAT(rows, SizeIs(18));
  EXPECT_NEAR(rows[0][3], 0.251032978, 1e-9);
  EXPECT_NEAR(rows[0][4], 0.251885784, 1e-9);

  // Further steps pass another maximum, which has no row.
  m.TimeStep = 1;
  // The copy keeps the tables alone, because the clock in m moves on. Seven steps of 1 outlast the
  // period of 5, so another maximum does come by.
  const PeriodTables complete = m;
  for (int step = 0; step < 7; ++step) form.Click(kContinue);
  EXPECT_TRUE(complete == m);
}

TEST_F(Medium, EachDelayOptionTimesTheMaximaOfTheBareSignal) {
  form.Click("Check4");
  const double emitted = 1.251;  // one step past the first crest
  // The source gains 10 - 6 = 4 a second on the receiver.
  const double dX = 56.6 - 4 * emitted;
  // Solves (dX + 6 t)^2 + 50^2 = (20 t)^2, which counts the receiver's motion during the flight.
  // Option7 uses the distance at emission instead, so the three arrivals are 1.251, 4.843 and
  // 5.962.
  const double meeting = (12 * dX + std::sqrt(144 * dX * dX + 1456 * (dX * dX + 2500))) / 728;
  for (const auto& [option, delay] :
       {std::pair{"Option10", 0.0}, std::pair{"Option7", std::hypot(dX, 50) / 20},
        std::pair{"Option9", meeting}}) {
    StopAfter(2000, form);
    form.Click({option, kField});
    EXPECT_NEAR(m.Tk1[1].value(), emitted + delay, 1e-9) << option;
  }

  form.Click({kRelativistic, kReportBox, kField});
  for (const auto& row : Summary()) EXPECT_NEAR(row[3] / row[4], 1, 0.01);
  // sqrt(1 - 0.3^2) = 0.9539 is cut, not rounded, to three places; the other factor is sqrt(1 -
  // 0.5^2).
  EXPECT_THAT(ReportText(), HasSubstr(" kT1=  0,953      kT2=  0,866"));
}

TEST_F(Medium, InterruptedAndPlottedRunsGiveTheSameResults) {
  TypeCalmScene();
  form.Type({{"Text33", "0,002"}, {"Text50", "2"}});
  form.Click(kRelativistic);
  for (const auto& [start, last] : {std::pair{kDensity, 21}, std::pair{kField, 20}}) {
    form.Click(start);
    const Model whole = m;
    StopAfter(5000, form);
    form.Type(kInterval, "100");
    form.Click(start);
    // Check8, Check9 and Check11 are clicked twice each and end as they began. Plotting in the
    // middle of a run must not disturb its numbers.
    form.Click({"Command8", kClearGraph, kObserved, kCalculated, "Check9", kCalculated, "Check8",
                kCalculated, "Check11", kObserved, kCalculated, "Check8", "Check9", "Check11"});
    FinishInFitsAndStarts(form, last);
    EXPECT_TRUE(Physics(m) == Physics(whole)) << start;
  }
}

TEST_F(Medium, NothingIsResumedBeforeAStartOrAfterOneThatFailed) {
  Model before = m;
  form.Click({kContinue, kStep, kRelativistic, kContinue, kStep});
  EXPECT_TRUE(m == before);

  form.Click(kSearch);
  // The frame would move at 30, faster than the signal's 20, so the start fails. The search that
  // ran before must not be resumed in its place.
  form.Type("Text50", "30");
  form.Click(kField);
  EXPECT_THAT(boxes.Take(), ElementsAre(kSolutionFailed));
  before = m;
  form.Click(kStep);
  EXPECT_TRUE(m == before);
}

TEST_F(Medium, ARunStillYieldsAfterARayCountWasRefused) {
  form.Click({kDrag, "Check6"});
  StopAfter(1, form);
  form.Click(kDensity);
  form.Type({{"Text32", "-1"}, {"Text23", "0"}});
  form.Click(kDensity);
  EXPECT_THAT(boxes.Take(), ElementsAre(kBadInput));
  // The refused start must not keep the continued run from being halted.
  StopAfter(5, form);
  form.Click(kContinue);
  EXPECT_NEAR(m.T.value(), 1, 1e-9);
}

TEST_F(Medium, ImpossibleScenesEndInTheHandlersMessage) {
  // The same bad ray count brings a different message from each button. In the last case the
  // receiver moves at 20, as fast as the signal.
  const std::tuple<const char*, const char*, const char*, std::string_view> cases[] = {
      {"Text32", "1000001", kDensity, kSolutionFailed},
      {"Text32", "1000001", kSearch, kCalculationFailed},
      {"Text32", "0", kDensity, kBadInput},
      {"Text32", "0", kSearch, kCalculationFailed},
      {"Text23", "2147483647", "Command8", kCalculationFailed},
      {"Text5", "0", kDensity, kSolutionFailed},
      {"Text4", "0", kDensity, "       Этот эксперимент выполняется  \n"},
      {"Text18", "0", kField, kBadInput},
      {"Text3", "20", kField, kSolutionFailed}};
  for (const auto& [field, text, button, message] : cases) {
    const std::string usual = form.Text(field);
    form.Type(field, text);
    form.Click(button);
    EXPECT_THAT(boxes.Take(), ElementsAre(StartsWith(std::string(message)))) << field << text;
    // A count of 1000001 has to be refused before ray tables of that size are made.
    EXPECT_LE(m.RayX.last(), 500);
    // Restoring the field leaves the next case with a single fault of its own.
    form.Type(field, usual.c_str());
  }
  form.Click(kContinue);
  EXPECT_THAT(boxes.Take(), ElementsAre(kSolutionFailed));
}

TEST_F(Medium, EndlessCurvesAreRefused) {
  form.Click({"Check11", kField, kClearGraph});
  // Check11 plots over time, so the last period would now need a curve about a million seconds
  // long.
  m.Tn1[20] = 1e6;
  form.Click(kCalculated);
  EXPECT_THAT(boxes.Take(), ElementsAre(kSolutionFailed));

  // The source stands still in the moving frame, so all of its wave would lie on the picture.
  form.Type({{"Text50", "10"}, {"Text9", "1E6"}, {kInterval, "1"}});
  form.Click({kDrag, "Check10", "Command5", kDensity});
  EXPECT_THAT(boxes.Take(), ElementsAre(kSolutionFailed));
}

}  // namespace
}  // namespace ondrax::testing
