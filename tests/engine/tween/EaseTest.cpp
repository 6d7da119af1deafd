/*
 * Checks the easing curves as plain functions, with no engine or tween involved. A table groups
 * the in, out and in-out form of each curve, and the first two tests walk it to check end points,
 * symmetry and overshoot. The last test covers the optional amplitude and period arguments.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.hpp"

namespace engine {
namespace {

struct Family {
  const char* name;
  Ease in, out, inOut;
  // Says whether the out form leaves the range 0 to 1 between its ends.
  bool overshoots;
};

const Family kFamilies[] = {
    {"sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, false},
    {"quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, false},
    {"cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, false},
    {"circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, false},
    {"back", Ease::InBack, Ease::OutBack, Ease::InOutBack, true},
    {"elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, true},
    {"bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, false},
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJumpAtTheEnds) {
  std::vector<Ease> all{Ease::Linear};
  for (const Family& f : kFamilies) all.insert(all.end(), {f.in, f.out, f.inOut});
  for (Ease e : all) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_EQ(EaseValue(e, 0), 0.0f);
    EXPECT_EQ(EaseValue(e, 1), 1.0f);
    EXPECT_EQ(EaseValue(e, -0.5f), 0.0f) << "clamped below";
    EXPECT_EQ(EaseValue(e, 1.5f), 1.0f) << "clamped above";
    // The formulas themselves must meet the end points, not only the clamp.
    EXPECT_NEAR(EaseValue(e, 1e-6f), 0.0f, 0.01f);
    // This input is just below 1, so the clamp does not apply. The tolerance has to allow for
    // steep ends: in-circ gives about 0.9986 here.
    EXPECT_NEAR(EaseValue(e, 1 - 1e-6f), 1.0f, 0.01f);
  }
}

TEST(EaseTest, OutMirrorsInAndInOutIsHalfwayAtTheMiddle) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    EXPECT_NEAR(EaseValue(f.inOut, 0.5f), 0.5f, 1e-5f);
    for (float t : {0.1f, 0.3f, 0.55f, 0.8f, 0.95f}) {
      // Out is in turned by half a turn. For quad at 0.3, out is 0.51 and in at 0.7 is 0.49, which
      // add up to 1.
      EXPECT_NEAR(EaseValue(f.out, t), 1 - EaseValue(f.in, 1 - t), 1e-5f) << "t " << t;
      // In-out plays the in ease over the first half, at half height (back with the
      // customary 1.525 times the overshoot, so the two halves meet smoothly).
      if (t < 0.5f) {
        float in = f.in == Ease::InBack ? EaseValue(f.in, 2 * t, kDefaultBackOvershoot * 1.525f, 0)
                                         : EaseValue(f.in, 2 * t);
        // For quad at 0.3 this compares 0.18 with in(0.6) / 2 = 0.36 / 2.
        EXPECT_NEAR(EaseValue(f.inOut, t), in / 2, 1e-5f) << "t " << t;
      }
    }
    bool left = false;
    for (int i = 1; i < 100; ++i) {
      float v = EaseValue(f.out, i / 100.0f);
      // The small margin keeps rounding near 0 and 1 from counting as overshoot.
      left = left || v > 1 + 1e-4f || v < -1e-4f;
    }
    EXPECT_EQ(left, f.overshoots);
  }
}

TEST(EaseTest, OvershootAmplitudeAndPeriodShapeBackAndElastic) {
  // Scans 999 points strictly between the ends. The argument a is the overshoot for back and the
  // amplitude for elastic.
  auto lowest = [](Ease e, float a, float p) {
    float m = 1;
    for (int i = 1; i < 1000; ++i) m = std::min(m, EaseValue(e, i / 1000.0f, a, p));
    return m;
  };
  auto highest = [](Ease e, float a, float p) {
    float m = 0;
    for (int i = 1; i < 1000; ++i) m = std::max(m, EaseValue(e, i / 1000.0f, a, p));
    return m;
  };
  EXPECT_LT(lowest(Ease::InBack, 4, 0), lowest(Ease::InBack, 0, 0));
  // Zero stands for the default overshoot, so both calls must dip equally far.
  EXPECT_FLOAT_EQ(lowest(Ease::InBack, 0, 0), lowest(Ease::InBack, kDefaultBackOvershoot, 0));
  EXPECT_GT(highest(Ease::OutElastic, 2, 0), highest(Ease::OutElastic, 1, 0));
  EXPECT_FLOAT_EQ(highest(Ease::OutElastic, 0.5f, 0), highest(Ease::OutElastic, 1, 0)) << "amplitude below 1 is 1";
  // A shorter period wobbles more often: count the crossings of the final value.
  auto crossings = [](float period) {
    int n = 0;
    // Two neighbouring samples on opposite sides of 1 give a negative product, which adds one. The
    // last pair ends at exactly t = 1, where the difference is zero, so it adds nothing.
    for (int i = 1; i < 1000; ++i)
      n += (EaseValue(Ease::OutElastic, i / 1000.0f, 1, period) - 1) *
                   (EaseValue(Ease::OutElastic, (i + 1) / 1000.0f, 1, period) - 1) <
               0;
    return n;
  };
  EXPECT_GT(crossings(0.1f), crossings(0.4f));
}

}  // namespace
}  // namespace engine
