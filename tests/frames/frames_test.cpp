/*
 * Tests the frames form, which works out a signal between a source and a receiver as seen from a
 * frame moving at the speed in kVXiso. The tests choose options, click kCalculate and compare the
 * numbered fields with values derived by hand. Fields are filled in as the calculation proceeds
 * and drawings pile up on the form, so both what a fault leaves behind and what Command3 clears
 * are checked.
 */
#include "core/drawing.h"
#include "support/window_test.h"

namespace ondrax::testing {
namespace {

constexpr const char* kCalculate = "Command1";
constexpr const char* kFactor = "Text7";
constexpr const char* kVXiso = "Text3";

class Frames : public WindowTest {
 protected:
  void ExpectFields(std::initializer_list<std::pair<const char*, double>> fields) {
    for (const auto& [field, value] : fields) EXPECT_NEAR(form.Number(field), value, 2e-6) << field;
  }

  Form form = Open(FormId::kFrames);
};

// The source stands at x = 1 with a speed of 12, the receiver at x = 6 with 16. During the delay
// of 0.734619 the source covers 8.815, so it sent the signal from 1 - 8.815 = -7.815, the value in
// Text27.
TEST_F(Frames, TheDefaultScene) {
  form.Click(kCalculate);
  ExpectFields({{kFactor, 0.757971},
                {"Text32", 0.734619},
                {"Text27", -7.815429},
                {"Text33", 1},
                {"Text37", -0.734619},
                {"Text34", 4},
                {"Text1", 16},
                {"Text5", 12},
                {"Text59", 0}});
  EXPECT_NEAR(form.Number("Text31"), 19.89591, 1e-5);
  EXPECT_NEAR(form.Number("Text13"), -19.89591, 1e-5);
  EXPECT_EQ(form.Text("Text30"), "44,9999999941242");  // with this window's pi

  form.Click({"Option2", kCalculate});
  ExpectFields({{kFactor, 0.568478}});
}

TEST_F(Frames, TheRelativisticFactorIsTheSameInEveryFrame) {
  form.Type("Text47", "-7");
  for (const char* VXiso : {"0", "5", "-13", "19"}) {
    form.Type(kVXiso, VXiso);
    // Check1 comes twice, so the calculation is tried with it switched and switched back.
    for (const char* choice : {"Option9", "Option1", "Option10", "Check1", "Check1"}) {
      form.Click({choice, kCalculate});
      EXPECT_NEAR(form.Number(kFactor), 0.757971, 1e-6) << choice << " at " << VXiso;
    }
  }
}

TEST_F(Frames, EachMatchingCarriesTheBodiesToItsMoment) {
  // At 0.6 Vs the source rests, the receiver moves at 100 / 13 m/s, and gamma is 1.25.
  form.Type(kVXiso, "12");
  // Each time is -1.25 * 12 * x / 400: -0.225 for the receiver at x = 6 and -0.0375 for the source
  // at x = 1.
  const double t1 = -0.225;
  const double t2 = -0.0375;
  // The last two numbers are the moments to which receiver and source are carried. Text45 starts
  // from 6 * 1.25 = 7.5 at t1: with Option7 the receiver moves on for 0.1875 s at 100 / 13 and
  // reaches 8.942.
  const std::tuple<const char*, double, double> cases[] = {
      {"Option7", t2, t2}, {"Option8", t1, t1}, {"Option11", 0, 0}, {"Option12", t1, t2}};
  for (const auto& [matching, T1, T2] : cases) {
    form.Click({matching, kCalculate});
    ExpectFields({{"Text40", t1},
                  {"Text41", t2},
                  {"Text42", t1 - t2},
                  {"Text38", T1},
                  {"Text39", T2},
                  {"Text45", 7.5 + (T1 - t1) * 100 / 13},
                  {"Text43", 1.25},
                  {"Text16", 100.0 / 13}});
  }
}

TEST_F(Frames, TheDelayIsTakenWhereTheOptionSays) {
  form.Click({"Option6", kCalculate});
  // Without a delay the source is taken where it stands, at x = 1, and the line to the receiver
  // rises at 45 degrees.
  ExpectFields({{"Text32", 0}, {"Text27", 1}, {"Text31", 45}});
  form.Click({"Option3", "Option2", kCalculate});
  ExpectFields({{"Text32", 0.734619}, {"Text27", -7.815429}, {kFactor, 0.568478}});

  // With the source, in a medium at rest: the signal comes along the line between the bodies.
  form.Type(kVXiso, "12");
  form.Click({"Option5", kCalculate});
  // The bodies are sqrt(50) apart, and dividing by the unchanged delay gives the signal's speed
  // along that line.
  ExpectFields({{"Text58", 45}, {"Text57", std::sqrt(50) / 0.7346190}, {"Text32", 0.734619}});
  form.Click({"Check3", kCalculate});
  // The receiver gains 16 - 12 = 4 on the source, 0.2 of the signal's 20, and sqrt(0.5) is the
  // cosine of the 45 degrees between its motion and the line.
  ExpectFields({{"Text58", 0}, {"Text57", 20}, {kFactor, 1 - 0.2 * std::sqrt(0.5)}});
}

TEST_F(Frames, AFaultLeavesTheFieldsWrittenBeforeIt) {
  // A frame as fast as the signal has no finite gamma. The fault comes after Text40 and Text33 are
  // written, while Text26 still holds its initial text.
  form.Type(kVXiso, "20");
  form.Click(kCalculate);
  ExpectFields({{"Text40", 0}, {"Text33", 1}});
  EXPECT_EQ(form.Text("Text26"), "Text26");

  form.Type({{kVXiso, "0"}, {"Text35", "0"}});
  form.Click(kCalculate);
  ExpectFields({{"Text26", 6}, {kFactor, 0}});
  EXPECT_THAT(boxes.Take(), ElementsAre(kBadInput, kBadInput));
}

TEST_F(Frames, DrawingsAccumulateUntilCleared) {
  const QImage empty = form.Image();
  // Nothing is cleared between the two calculations, so marks of both must be found in one image.
  form.Click({"Check2", "Option6", "Option9", kCalculate, "Check2", "Option1", kCalculate});
  const auto shows = [&](Vec point, Colour colour) {
    return HasColourNear(form.Image(), {-5, 8, 12, -4}, point, colour);
  };
  EXPECT_TRUE(shows({6.8, 6}, kBlue));                    // the receiver's velocity in the ASO
  EXPECT_TRUE(shows({8.5, 6}, kRelativeVelocityColour));  // from the source's frame
  EXPECT_TRUE(shows({10, 6.2}, kRed));                    // the receiver in its own
  form.Click("Command3");
  EXPECT_EQ(form.Image(), empty);
}

TEST_F(Frames, TheSchemeOutlivesTheCalculator) {
  form.Click({"Command4", "Command2"});
  EXPECT_EQ(desktop.Find(FormId::kFrames), nullptr);
  // Open() would create a missing window, so the scheme has to be found before its pixels can
  // prove anything.
  ASSERT_NE(desktop.Find(FormId::kScheme), nullptr);
  EXPECT_GT(CountPixels(Open(FormId::kScheme).Image(), Rgb(0, 0, 0)), 1000);
}

}  // namespace
}  // namespace ondrax::testing
