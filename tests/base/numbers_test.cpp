/*
 * Checks the number layer: Real arithmetic, the bounds of tables, and the conversion between
 * numbers and text. Bad input or an impossible result has to surface as a Fault, so that no
 * infinity, NaN or stray element goes on into a calculation. The decimal mark is shared state,
 * which a test that changes it must put back.
 */
#include <gtest/gtest.h>

#include "base/geometry.h"
#include "base/table.h"
#include "base/text.h"

namespace ondrax {
namespace {

TEST(Real, BadArithmeticIsAFault) {
  EXPECT_THROW(Real(1) / 0, Fault);
  EXPECT_THROW(Real(0) / 0, Fault);
  EXPECT_THROW(Sqrt(-1e-300), Fault);
  EXPECT_THROW(Pow(-1, 1.5), Fault);
  EXPECT_THROW(1 / Square(1e200), Fault);  // An overflow must not pass for a zero.
  EXPECT_THROW((10 * Vec{1, 1e308}), Fault);
  // Components are checked one by one: both sums stay at 1e308, although the squared length would
  // overflow.
  EXPECT_NO_THROW((Vec{1e308, 0} + Vec{0, 1e308}));
}

TEST(Table, AnIndexOutsideIsAFault) {
  // The size names the last valid index, so Table<20> takes 0 to 20.
  Table<20> fixed;
  EXPECT_NO_THROW(fixed[20]);
  EXPECT_THROW(fixed[21], Fault);
  EXPECT_THROW(fixed[-1], Fault);

  DynamicTable<> dynamic;
  EXPECT_THROW(dynamic[0], Fault);
  EXPECT_THROW(dynamic.Size(-1), Fault);
}

TEST(NumberText, HasFifteenDigitsAndTheDecimalMark) {
  const std::pair<double, const char*> cases[] = {{0.2, "0,2"},
                                                  {-0.0, "0"},
                                                  {1.0 / 3, "0,333333333333333"},
                                                  {0.1 + 0.2, "0,3"},
                                                  {1e-5, "1E-05"},
                                                  {-3.344556e-27, "-3,344556E-27"},
                                                  {1e15, "1E+15"},
                                                  {299790000, "299790000"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(NumberText(number), text);
  // Truncation goes towards zero, where rounding would give -1,24. PrintedNumber puts a blank
  // where a plus sign would stand, hence " 3" beside "-3".
  EXPECT_EQ(Text(Truncate(-1.2399, 2), PrintedNumber(3), PrintedNumber(-3)), "-1,23 3-3");

  SetDecimalMark('.');
  EXPECT_EQ(NumberText(0.2), "0.2");
  EXPECT_EQ(ReadNumber("86,60254"), 86.60254);
  // Later tests expect the comma.
  SetDecimalMark(',');
}

TEST(ReadNumber, TakesOneFiniteNumberWithEitherMark) {
  const std::pair<const char*, double> cases[] = {
      {"86,60254", 86.60254}, {" 0.5\t", 0.5}, {"1E-3", 0.001}, {"+1,5e1", 15}, {"-,5", -0.5}};
  for (const auto& [text, number] : cases) EXPECT_EQ(ReadNumber(text), number) << text;
  // The C library's strtod would accept nan, inf and 0x10, so the reader has to be stricter than
  // that.
  for (const char* text : {"", " ", "Text24", "nan", "inf", "-inf", "1 000", "1,000.5", "5 m",
                           "1E999", "+-1", "0x10"}) {
    EXPECT_THROW(ReadNumber(text), Fault) << text;
  }
}

TEST(ReadCount, RoundsHalvesToEvenWithin32Bits) {
  const std::pair<const char*, int> cases[] = {
      {"2,5", 2}, {"2,6", 3}, {"3,5", 4}, {"-2,5", -2}, {"2147483647", 2147483647}};
  for (const auto& [text, count] : cases) EXPECT_EQ(ReadCount(text), count) << text;
  // The half would round to the even 2147483648, one more than an int can hold.
  EXPECT_THROW(ReadCount("2147483647,5"), Fault);
  EXPECT_THROW(ReadCount("-2147483649"), Fault);
}

}  // namespace
}  // namespace ondrax
