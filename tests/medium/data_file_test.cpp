/*
 * Checks the text form of a run: how DataFileText writes a Model, how LoadDataFileText reads it
 * back, and that a refused text leaves the Model as it was. Three tests work on strings alone; the
 * last goes through the window, which saves a run to disk and plots it from there. Numbers are
 * stored as whole millionths and angles in degrees, while the Model holds angles in radians.
 */
#include "medium/data_file.h"

#include <QCoreApplication>
#include <QFile>
#include <random>

#include "base/text.h"
#include "medium/medium_test.h"
#include "toolkit/files.h"

namespace ondrax::testing {
namespace {

using medium::DataFileText;
using medium::LoadDataFileText;
using medium::Theory;

Model SmallRun() {
  Model m;
  m.Vs0 = 20;
  m.v0 = 0.2;
  m.VX[kReceiver] = -6;
  m.T0 = 1e10;
  m.kod = kDensityRun;
  m.PeriodNo = 1;
  m.Tk1[1] = 4.9876549;
  m.Qn1[1] = -0.5;
  m.Vs2[1] = 20;
  return m;
}

TEST(DataFile, HoldsWholeMillionthsInColumnsOfFourteen) {
  const std::string text = DataFileText(SmallRun(), Theory::kRelativistic);
  const auto lines = Split(text, '\n');
  ASSERT_THAT(lines, SizeIs(5));
  EXPECT_EQ(lines[0].substr(113), "kod     СТО\r");
  // 1e10 takes 17 digits as millionths, more than one column, so the next value starts at the
  // following multiple of fourteen.
  EXPECT_EQ(lines[1],
            "20000000      200000        -6000000      0             0             0             "
            "10000000000000000           0              1 \r");
  EXPECT_EQ(lines[2].substr(130), "Vs1           Vs2\r");
  // Fractions are cut toward zero: 4987654.9 becomes 4987654, and -0.5 rad, which is -28647889.76,
  // becomes -28647889.
  EXPECT_EQ(lines[4],
            "01            0             4987654       0             0             0             "
            "0             -28647889     0             0             20000000\r");
}

TEST(DataFile, IsReadWithAnyHeadersAndLineEndsAndClearsLaterRows) {
  Model m;
  m.Tk1.Fill(7);
  LoadDataFileText(
      "\xCA\xEB\xE0\xF1\n20000000 200000 3000000 0 -4000000 0 0 1000000  1 \n\n"
      "00 0 0 0 0 0 0 0 0 0 0\n01  1 2500000 3 4 5 6 -90000000 8 9 10\n\n",
      m);
  EXPECT_EQ(m.Vs, 20);
  // The speed is worked out from the components 3 and -4.
  EXPECT_EQ(m.V[kReceiver], 5);
  EXPECT_EQ(m.PeriodNo, 1);
  EXPECT_EQ(m.Tk1[1], 2.5);
  EXPECT_NEAR(m.Qn1[1].value(), -M_PI / 2, 1e-14);
  EXPECT_EQ(m.Tk1[2], 0);
}

TEST(DataFile, ADamagedOneIsTakenOrChangesNothing) {
  const std::string good = DataFileText(SmallRun(), Theory::kClassical);
  Model before;
  before.Tk1.Fill(7);
  // Tells whether the text was accepted. A Fault must leave the copy equal to before, and another
  // kind of exception fails the test.
  const auto is_taken = [&](const std::string& text) {
    Model m = before;
    try {
      LoadDataFileText(text, m);
      return true;
    } catch (const Fault&) {
      EXPECT_TRUE(m == before) << text;
      return false;
    }
  };

  // Only a cut between two rows leaves a file that could have been written.
  const std::size_t after_row_0 = good.rfind("01 ");
  // Even the loss of the final line feed alone has to be refused.
  for (std::size_t size = 0; size <= good.size(); ++size) {
    EXPECT_EQ(is_taken(good.substr(0, size)), size == after_row_0 || size == good.size()) << size;
  }
  std::mt19937 random(1);
  for (std::size_t place = 0; place < good.size(); ++place) {
    for (int flip = 0; flip < 4; ++flip) {
      std::string damaged = good;
      damaged[place] = static_cast<char>(damaged[place] ^ (1 << random() % 8));
      // The answer is ignored because a changed digit may still make a valid number; what counts
      // is the check inside is_taken. The fixed seed repeats the same damage in each run.
      is_taken(damaged);
    }
  }

  std::string long_file = good;
  // Rows 0 and 1 with nineteen copies of row 1 make 21 rows, and one more is refused.
  for (int rows = 2; rows < 21; ++rows) long_file += good.substr(after_row_0);
  EXPECT_TRUE(is_taken(long_file));
  EXPECT_FALSE(is_taken(long_file + good.substr(after_row_0)));
}

TEST_F(Medium, ASavedRunPlotsTheSameWhenItIsReadBack) {
  const QString path = QCoreApplication::applicationDirPath() + "/Ondrax_902.txt";
  TypeCalmScene();
  // The fraction is rounded, so the file gets the number 902.
  form.Type("Text21", "901,6");
  for (const char* start : {kDensity, kField}) {
    form.Click(start);
    const QImage plotted = Plot(kObserved);
    form.Click({"Check3", "Command6"});
    EXPECT_THAT(Split(ReadSmallFile(path), '\n'), SizeIs(3 + 21));
    // With m emptied, the second plot can only come from the file.
    m = Model();
    EXPECT_EQ(Plot(kObserved), plotted) << start;
    form.Click("Check3");
  }

  ASSERT_TRUE(QFile::remove(path));
  const Model before = m;
  form.Type("Text27", "1");
  form.Click({"Check3", kObserved});
  EXPECT_THAT(boxes.Take(), ElementsAre(kSolutionFailed));
  EXPECT_TRUE(m == before);
}

}  // namespace
}  // namespace ondrax::testing
