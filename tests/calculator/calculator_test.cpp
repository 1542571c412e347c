/*
 * Tests the calculator form and the calculation functions behind it: the centrifuge curves, the
 * search for a beam speed, the ion converters and the speed from a line shift. Form tests type
 * into fields, click, and read back fields, message boxes or pixels of the sheet in Picture4. The
 * others call the calculator namespace directly, with a Typeface that collects text in place of
 * ink.
 */
#include <QScrollBar>

#include "base/text.h"
#include "calculator/graph.h"
#include "core/drawing.h"
#include "support/window_test.h"

namespace ondrax::testing {
namespace {

constexpr const char* kClear = "Command16";
constexpr const char* kTune = "Command4";
constexpr const char* kSearch = "Command5";

class Calculator : public WindowTest {
 protected:
  QImage Sheet() const { return form.Image("Picture4"); }
  // The rectangle gives the sheet's user coordinates, x from -1 to 20 and y from 10 down to -11,
  // so points can be given in graph units.
  bool Shows(Vec point, Colour colour) const {
    return HasColourNear(Sheet(), {-1, 10, 20, -11}, point, colour, 2);
  }

  Form form = Open(FormId::kCalculator);
};

// Half of (240 / 299790000) squared is 3.204E-13, which fits the height looked for. At so low a
// speed the three theories coincide, and absorber and emitter differ in sign.
TEST_F(Calculator, EveryTheoryShiftsByHalfOfBSquaredAtLowSpeed) {
  // The calculator must use its own speed of light: with 20 from the shared model the curves would
  // lie far from these points.
  m.Vsv = 20;  // as a density run leaves it
  const std::pair<const char*, Colour> theories[] = {
      {"Option1", Rgb(255, 0, 0)}, {"Option5", Rgb(0, 240, 0)}, {"Option2", Rgb(0, 0, 255)}};
  for (const auto& [theory, colour] : theories) {
    form.Click({kClear, theory, "Option3", "Command1"});
    EXPECT_TRUE(Shows({16, 3.204}, colour)) << theory;
    EXPECT_FALSE(Shows({16, -3.204}, colour)) << theory;
    // There is no clear before this click. The lower point was just found bare, so colour there
    // now comes from the second curve.
    form.Click({"Option4", "Command1"});
    EXPECT_TRUE(Shows({16, -3.204}, colour)) << theory;
  }
}

TEST(Centrifuge, TheTheoriesPartAtHighSpeed) {
  using namespace calculator;
  // At 0.6 of the speed of light b squared is 0.36. The quadratic value is 2 * 0.36, with the 2
  // passed in below; the exact ones are 1 / 0.8 - 1 = 0.25 and 0.8 - 1 = -0.2.
  const std::tuple<Theory, Rotor, double> cases[] = {
      {Theory::kQuadratic, Rotor::kEmitter, -0.72},
      {Theory::kExact, Rotor::kAbsorber, 0.25},
      {Theory::kExact, Rotor::kEmitter, -0.2},
      {Theory::kClassical, Rotor::kAbsorber, std::sqrt(1.36) - 1}};
  for (const auto& [theory, rotor, shift] : cases) {
    EXPECT_NEAR(RelativeShift({theory, rotor, 2}, 0.6 * 299790000).value(), shift, 1e-14);
  }
}

TEST_F(Calculator, ABadSheetLeavesTheOldOneAndItsScales) {
  const QImage before = Sheet();
  EXPECT_EQ(before.size(), QSize(523, 523));
  const std::pair<const char*, const char*> scales[] = {
      {"x", "1E-13"}, {"0", "1E-13"}, {"-15", "1E-13"}, {"0,4", "1E-12"}, {"1", "1E-14"}};
  for (const auto& [MV, Mdvv] : scales) {
    form.Type({{"Text3", MV}, {"Text4", Mdvv}});
    form.Click(kClear);
    EXPECT_THAT(boxes.Take(), ElementsAre(kBadInput)) << MV;
    EXPECT_EQ(Sheet(), before);
  }
  // The fields still hold refused scales, yet this drawing lands at (10, 1) because the accepted
  // ones stay in force.
  form.Click("Command3");
  EXPECT_TRUE(Shows({10, 1}, kInk));
}

TEST_F(Calculator, TheBarsMoveTheSheetFromEdgeToEdge) {
  form.Find<QScrollBar>("VScroll1").setValue(100);
  form.Find<QScrollBar>("HScroll1").setValue(100);
  // The right edge is flush with a width of 609, so x is 86. The bottom edge ends at 397, 4 pixels
  // short of 401.
  EXPECT_EQ(form.Find("Picture4").pos(), QPoint(609 - 523, 401 - 523 - 4));
  form.Type("Text3", "5");
  form.Click(kClear);
  // QRect::right() is left + width - 1, here 86 + 523 - 1 = 608. A sheet of another width must
  // stay aligned to the same column.
  EXPECT_EQ(form.Find("Picture4").geometry().right(), 608);

  form.Click({kTune, kSearch});  // Its narrower sheet would lie outside the frame if it stayed put.
  EXPECT_EQ(form.Find("Picture4").geometry().right(), 608);
}

TEST_F(Calculator, TheSearchFindsTheSpeedThatTheLasersWereTunedTo) {
  // Without tuning first, the search refuses its input.
  form.Click(kSearch);
  EXPECT_THAT(boxes.Take(), ElementsAre(kBadInput));
  form.Click({kTune, kSearch});
  EXPECT_NEAR(form.Number("Text11"), 776.896210, 1e-6);
  EXPECT_NEAR(form.Number("Text12"), 384.383626, 1e-6);
  // The two tuned values have the line's 546.467 as their geometric mean.
  EXPECT_NEAR(form.Number("Text11") * form.Number("Text12"), 546.467 * 546.467, 1e-8);
  EXPECT_NEAR(form.Number("Text13"), 0.338, 0.000051);

  form.Click({"Check2", kSearch});
  EXPECT_EQ(form.Text("Text13"), "0,3384");

  form.Type({{"Text10", "1"}, {"Text12", "0,001"}});  // no measurement, and no crossing
  form.Click({kSearch, kTune});
  // The two clicks raise one box between them, and the result of the earlier search stays in the
  // field.
  EXPECT_EQ(form.Text("Text13"), "0,3384");
  EXPECT_THAT(boxes.Take(), ElementsAre(kSolutionFailed));
}

// Records printed lines and returns no pixels, so output meant for a canvas can be compared as
// text. Ink() is const, which is why the text is mutable.
class Transcript final : public Typeface {
 public:
  std::vector<Pixel> Ink(std::string_view line) const override {
    text += Line(line);
    return {};
  }

  mutable std::string text;
};

TEST(BeamSearch, PrintsTheCrossingOnlyIfThereIsOne) {
  const auto rows = [](const calculator::Lasers& lasers) {
    const Transcript transcript;
    // One pixel is enough, since the transcript inks nothing. Text from the graph is collected
    // too, so the checks look for substrings or the ending.
    Canvas sheet({1, 1}, transcript);
    calculator::BeamGraph(sheet);
    calculator::SearchBeamSpeed(546.467e12, lasers, sheet);
    return transcript.text;
  };
  const std::string found = rows({777.21e12, 384.226e12});
  for (const char* row :
       {"V/Vsv=  0,3384\n", "v0p=  514,202    L0p=  583,019    2*L0p=  1166,038",
        "v0a=  514,248    L0a=  582,967", "    L01=  291,496    2*L01=  582,992\n"}) {
    EXPECT_THAT(found, HasSubstr(row));
  }
  // Frequencies are printed in units of 1e12, so 1e9 appears as 0,001.
  EXPECT_THAT(rows({777e12, 1e9}), ::testing::EndsWith("vp=  777\nva = 0,001\n"));
}

TEST_F(Calculator, TheIonConverters) {
  const std::tuple<const char*, const char*, double> cases[] = {{"Command6", "Text14", 149.99235},
                                                                {"Command7", "Text15", 3.34473e-27},
                                                                {"Command8", "Text16", 0.0126453}};
  for (const auto& [button, field, value] : cases) {
    // Each converter overwrites a field that another may read, so the typed text is put back
    // before the next one runs.
    const std::string typed = form.Text(field);
    form.Click(button);
    // The ratio is compared, because the values range from about 1e-27 to 150 and no absolute
    // tolerance would suit them all.
    EXPECT_NEAR(form.Number(field) / value, 1, 3e-6) << button;
    form.Type(field, typed.c_str());
  }
  form.Type({{"Text14", "-1"}, {"Text16", "0"}});
  form.Click({"Command7", "Command8"});
  EXPECT_THAT(boxes.Take(), ElementsAre(kBadInput, kBadInput));
  EXPECT_EQ(form.Text("Text15"), "3,344556E-27");
}

TEST_F(Calculator, TheSpeedFromALineShift) {
  const auto speed = [&](const char* mover) {
    form.Click({mover, "Command9"});
    return form.Number("Text20");
  };
  EXPECT_NEAR(speed("Option8"), -0.0152374, 1e-7);
  EXPECT_NEAR(speed("Option9"), 0.0150087, 1e-7);
  form.Click("Option7");
  form.Type({{"Text17", "546"}, {"Text18", "1"}, {"Text19", "60"}});
  // The cosine of 60 degrees is 0.5, so a shift of 1 counts as 2. One option divides by the
  // shifted 547, the other by 546 with the opposite sign.
  EXPECT_NEAR(speed("Option8"), 2.0 / 547, 1e-14);
  EXPECT_NEAR(speed("Option9"), -2.0 / 546, 1e-14);
}

}  // namespace
}  // namespace ondrax::testing
