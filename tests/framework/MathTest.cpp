/*
 * Checks the random draws, rounding, clamping and trigonometry of Math. The random tests run on
 * the framework fixture and judge many draws by their extremes, by the set of values seen or by a
 * count with a wide margin. The numeric tests need no engine and compare single results, so they
 * form a plain suite of their own; googletest does not let one suite mix the two kinds.
 */
#include <cmath>
#include <set>

#include "FrameworkFixture.hpp"
#include "framework/Math.hpp"

namespace Quib::test {
namespace {

using MathTest = FrameworkTest;

TEST_F(MathTest, IntegerRandomIncludesBothEnds) {
  std::set<int> seen;
  int ones = 0;
  for (int i = 0; i < 2000; ++i) {
    const int v = Math::Random(0, 1);
    seen.insert(v);
    ones += v;
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1}));
  // The standard deviation of 2000 even draws is about 22, so a margin of 150 catches a biased
  // draw without failing by chance.
  EXPECT_NEAR(ones, 1000, 150);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Math::Random(3, 3), 3);
  std::set<int> dice;
  for (int i = 0; i < 600; ++i) dice.insert(Math::Random(1, 6));
  EXPECT_EQ(dice, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(MathTest, FloatRandomStaysWithinTheBounds) {
  // The extremes start on the wrong sides of the range, so the first draw replaces both.
  float low = 10, high = -10;
  for (int i = 0; i < 5000; ++i) {
    const float v = Math::Random(-2.0f, 3.0f);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_GE(low, -2.0f);
  EXPECT_LE(high, 3.0f);
  // A tenth at either end is 2% of the range, or about 100 of the 5000 draws, so both ends should
  // be reached.
  EXPECT_LT(low, -1.9f);
  EXPECT_GT(high, 2.9f);
  EXPECT_EQ(Math::Random(4.0, 4.0), 4.0);
}

TEST_F(MathTest, ProbablyDrawsFromOneHundredAndOneValues) {
  int never = 0, always = 0, hundred = 0;
  const int draws = 20200;
  for (int i = 0; i < draws; ++i) {
    never += Math::Probably(0) ? 1 : 0;
    always += Math::Probably(101) ? 1 : 0;
    // This counts the failures at 100, not the successes. The three results fit a whole draw from
    // 0 to 100 that must be below the chance: 0 never passes, 101 does every time, and 100 fails
    // only on a draw of 100.
    hundred += Math::Probably(100) ? 0 : 1;
  }
  EXPECT_EQ(never, 0);
  EXPECT_EQ(always, draws);
  EXPECT_NEAR(hundred, draws / 101, 80);  // false once in 101 on average
}

TEST_F(MathTest, RandomPicksFromALists) {
  const std::vector<int> one{42};
  EXPECT_EQ(Math::Random(one), 42);
  std::vector<std::string> names{"only"};
  EXPECT_EQ(ListExtensions::Random(names), "only");
  std::vector<int> values{1, 2, 3};
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) seen.insert(ListExtensions::Random(values));
  EXPECT_EQ(seen.size(), 3u);
}

TEST(MathNumbers, RoundGoesToTheEvenNeighbourOnHalves) {
  struct Case {
    double in, out;
  };
  // Halves go to the even side, so 1.5 and 2.5 both give 2. Negative and positive zero compare
  // equal, so the sign of the result for -0.5 is not checked.
  for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{-0.5, -0},
                        Case{2.4, 2}, Case{2.6, 3}, Case{-1.6, -2}})
    EXPECT_EQ(Math::Round(c.in), c.out) << c.in;
}

TEST(MathNumbers, ClampingAndInterpolation) {
  EXPECT_EQ(Math::Lerp(0, 10, 1.5), 10);
  EXPECT_EQ(Math::Lerp(0, 10, -1), 0);
  EXPECT_EQ(Math::Lerp(2, 4, 0.5), 3);
  EXPECT_EQ(Math::Range(5, 0, 3), 3);
  EXPECT_EQ(Math::Range(-1.5, 0.0, 3.0), 0.0);
  EXPECT_EQ(Math::Range(2.0f, 0.0f, 3.0f), 2.0f);
  // The lower bound is tested first when the bounds cross.
  EXPECT_EQ(Math::Range(5, 6, 4), 6);
  EXPECT_EQ(Math::Abs(-3), 3);
  EXPECT_EQ(Math::Min(2.0, -1.0), -1.0);
  EXPECT_EQ(Math::Max(2, 7), 7);
  // Floor goes toward negative infinity; cutting off the fraction would give 0.
  EXPECT_EQ(Math::Floor(-0.5), -1);
  EXPECT_EQ(Math::Pow(2, 10), 1024);
}

TEST(MathNumbers, AnglesComputeInSinglePrecision) {
  EXPECT_NEAR(Math::Atan2(1, 0), M_PI / 2, 1e-6);
  EXPECT_NEAR(Math::Atan2(0, 1), 0, 1e-9);
  // The comparison is exact: the expected value is a float constant widened to double, and a
  // factor computed in double would differ in the later digits.
  EXPECT_EQ(Math::Rad2Deg(1), double(57.29578f));
  EXPECT_EQ(Math::Deg2Rad(180), 180 * double(0.017453292f));
  EXPECT_EQ(Math::Sin(0.5), double(std::sin(0.5f)));
  EXPECT_NE(Math::Cos(0.1), std::cos(0.1));  // single-precision rounding shows
}

}  // namespace
}  // namespace Quib::test
