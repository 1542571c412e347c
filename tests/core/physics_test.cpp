/*
 * Checks the geometry and timing that the simulations rest on: directions in degrees and radians,
 * signal delays between a point and a moving body, and the change to a moving frame. Delays are
 * tested mainly by putting the result back into the motion, so the tests don't depend on how the
 * equation is solved.
 */
#include <gtest/gtest.h>

#include "core/angles.h"
#include "core/delays.h"
#include "core/relativity.h"

namespace ondrax {
namespace {

TEST(Angles, CoverOneTurnFromPlusX) {
  const Constants constants;
  // The zero vector counts as 0 degrees. For {1e-320, 1} the quotient y / x would overflow, yet
  // the answer must be 90.
  const std::pair<Vec, double> cases[] = {{{0, 0}, 0},    {{1, 0}, 0},    {{1, 1}, 45},
                                          {{0, 5}, 90},   {{-1, 0}, 180}, {{-1, -1}, 225},
                                          {{0, -5}, 270}, {{1, -1}, 315}, {{1e-320, 1}, 90}};
  for (const auto& [vector, degrees] : cases) {
    EXPECT_NEAR(AngleDeg(vector, constants).value(), degrees, 1e-12);
    EXPECT_NEAR(AngleRad(vector, constants).value(), degrees * M_PI / 180, 1e-13);
  }
}

TEST(Angles, TheMeanOfTwoDirectionsLiesBetweenThem) {
  // The plain mean of 350 and 10 is 180, the opposite direction; the right one is 0. For the
  // opposed pair 10 and 190 it is 100.
  const std::array<double, 3> cases[] = {
      {350, 10, 0}, {10, 340, 355}, {350, 30, 10}, {10, 190, 100}, {200, 340, 270}};
  for (const auto& [a, b, mean] : cases) EXPECT_EQ(MeanDirectionDeg(a, b), mean) << a << " " << b;
}

TEST(Delays, TheSignalCoversTheDistanceInThatTime) {
  const Vec point{86, 50};
  for (const Vec velocity : {Vec{0, 0}, Vec{10, 0}, Vec{-12, 7}}) {
    const Body body{{3, -4}, velocity};
    const Real ago = RetardedDelay(point, body, 20);
    EXPECT_NEAR(Length(point - body.After(-ago)).value(), 20 * ago.value(), 1e-11);
    const Real ahead = ArrivalDelay(body, point, 20);
    EXPECT_NEAR(Length(body.After(ahead) - point).value(), 20 * ahead.value(), 1e-11);
  }
}

TEST(Delays, BodiesAsFastAsTheSignalOrFaster) {
  // 100 m apart at 30 m/s against 20: they meet after 100 / 50 and 100 / 10 seconds.
  EXPECT_EQ(RetardedDelay({0, 0}, {{100, 0}, {30, 0}}, 20), 2);
  // Both calls solve |100 - 30 t| = 20 t, with roots 2 and 10. The retarded delay takes the first,
  // the arrival delay the second.
  EXPECT_EQ(ArrivalDelay({{100, 0}, {-30, 0}}, {0, 0}, 20), 10);
  EXPECT_THROW(RetardedDelay({0, 0}, {{100, 0}, {20, 0}}, 20), Fault);
  // A body leaving sideways at 30 is never caught: 10000 + 900 t² = 400 t² has no real solution.
  EXPECT_THROW(ArrivalDelay({{100, 0}, {0, 30}}, {0, 0}, 20), Fault);
}

TEST(ChangeFrame, KeepsTheSpeedOfTheSignalAndPartsSimultaneousEvents) {
  const Event event = ChangeFrame({{{8, 3}, Polar(20, 1)}, 0}, 12, 20);
  EXPECT_NEAR(Length(event.body.velocity).value(), 20, 1e-13);
  EXPECT_NEAR(event.body.position.x.value(), 10, 1e-13);  // gamma is 1.25
  // The time is -1.25 * 12 * 8 / 400 = -0.3: an event at time 0 away from the origin gets another
  // time in the moving frame.
  EXPECT_NEAR(event.time.value(), -0.3, 1e-15);
  EXPECT_THROW(ChangeFrame(event, 20, 20), Fault);
}

}  // namespace
}  // namespace ondrax
