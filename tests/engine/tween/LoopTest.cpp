/*
 * Checks how tweens and sequences repeat under the restart, yoyo and incremental loop types,
 * including endless and zero-length loops. A table of cases covers the values reached and the
 * number of loops finished, and separate tests cover callbacks inside a loop, the undoing of steps
 * on restart and several loops within one frame.
 */
#include "tests/engine/tween/TweenFixture.hpp"

namespace engine {
namespace {

struct LoopCase {
  const char* name;
  bool sequence;  // else one tween
  bool additive;  // a By tween instead of a To tween
  // A negative count means endless.
  int loops;
  LoopType type;
  // Must lie below 3.1, since the test runs the remaining 3.1 - sampleAt seconds afterwards.
  double sampleAt;
  float xAtSample;
  float xAtEnd;  // after 3.1 s; endless ones are still running then
  int stepsAtEnd;
};

// One tween: x 0 -> 1 in 0.5 s. A sequence: x 0 -> 1, then 1 -> 2, 0.5 s each.
class LoopTypeTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTypeTest, EachLoopKindRepeatsAsItSays) {
  const LoopCase& c = GetParam();
  int steps = 0, completes = 0;
  Tween t;
  if (c.sequence) {
    Sequence s = tweens.NewSequence();
    s.Append(X(1, 0.5)).Append(X(2, 0.5));
    // A sequence can be held by a Tween handle, so the loop settings and checks below serve both
    // kinds.
    t = s;
  } else {
    t = c.additive ? XBy(1, 0.5) : X(1, 0.5);
  }
  t.SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });

  Run(c.sampleAt);
  EXPECT_NEAR(x, c.xAtSample, 1e-4) << "at " << c.sampleAt << " s";
  Run(3.1 - c.sampleAt);
  EXPECT_NEAR(x, c.xAtEnd, 1e-4);
  EXPECT_EQ(steps, c.stepsAtEnd);
  // An endless tween finishes loops but never completes, so it stays active and OnComplete does
  // not run.
  EXPECT_EQ(completes, c.loops < 0 ? 0 : 1);
  EXPECT_EQ(t.IsActive(), c.loops < 0);
}

// The samples follow from the loop lengths. TweenIncremental at 0.75 s is halfway through its
// second loop, which starts at 1, so x is 1.5. TweenEndless at 3.1 s has done six loops of 0.5 s
// and is 0.1 s into the next, so x is 0.2. SequenceEndlessYoyo has done three loops of 1 s by then
// and is 0.1 s into a backward one, coming down from 2, so x is 1.8.
INSTANTIATE_TEST_SUITE_P(
    Loops, LoopTypeTest,
    ::testing::Values(
        LoopCase{"TweenRestart", false, false, 3, LoopType::Restart, 0.75, 0.5f, 1, 3},
        LoopCase{"TweenYoyoEven", false, false, 2, LoopType::Yoyo, 0.75, 0.5f, 0, 2},
        LoopCase{"TweenYoyoOdd", false, false, 3, LoopType::Yoyo, 1.25, 0.5f, 1, 3},
        LoopCase{"TweenIncremental", false, false, 3, LoopType::Incremental, 0.75, 1.5f, 3, 3},
        LoopCase{"TweenEndless", false, false, -1, LoopType::Restart, 2.25, 0.5f, 0.2f, 6},
        LoopCase{"AdditiveRestartGoesBackEachLoop", false, true, 3, LoopType::Restart, 0.75, 0.5f, 1, 3},
        LoopCase{"AdditiveYoyo", false, true, 2, LoopType::Yoyo, 0.75, 0.5f, 0, 2},
        LoopCase{"AdditiveIncrementalAddsUp", false, true, 3, LoopType::Incremental, 1.25, 2.5f, 3, 3},
        LoopCase{"SequenceRestart", true, false, 2, LoopType::Restart, 1.25, 0.5f, 2, 2},
        LoopCase{"SequenceYoyo", true, false, 2, LoopType::Yoyo, 1.25, 1.5f, 0, 2},
        LoopCase{"SequenceIncremental", true, false, 2, LoopType::Incremental, 1.25, 2.5f, 4, 2},
        LoopCase{"SequenceEndlessYoyo", true, false, -1, LoopType::Yoyo, 2.25, 0.5f, 1.8f, 3}),
    [](const ::testing::TestParamInfo<LoopCase>& row) { return std::string(row.param.name); });

TEST_F(TweenTest, CallbacksOfALoopingSequenceRunAtEveryPointTheyAreReached) {
  struct Row {
    LoopType type;
    int loops;
    int startHits, endHits;
  } rows[] = {
      {LoopType::Restart, 3, 3, 3},
      {LoopType::Incremental, 3, 3, 3},
      // Yoyo reaches the end once per forward pass and the start once per backward pass,
      // without a repeat at the turns.
      {LoopType::Yoyo, 2, 2, 1},
      {LoopType::Yoyo, 3, 2, 2},
  };
  for (const Row& r : rows) {
    // The callbacks capture these by reference, so the sequence must be over before the row ends.
    // Three loops of 0.25 s fit well inside the 1.5 s run.
    int start = 0, end = 0;
    Sequence s = tweens.NewSequence();
    s.AppendCallback([&] { ++start; }).Append(X(1, 0.25)).AppendCallback([&] { ++end; });
    s.SetLoops(r.loops, r.type);
    Run(1.5);
    EXPECT_EQ(start, r.startHits) << "loop type " << int(r.type) << " x" << r.loops;
    EXPECT_EQ(end, r.endHits) << "loop type " << int(r.type) << " x" << r.loops;
    EXPECT_FALSE(s.IsActive());
  }
}

TEST_F(TweenTest, ARestartingSequencePutsStepsNotYetReachedBackToTheirStart) {
  Sequence s = tweens.NewSequence();
  s.Append(X(1, 0.5)).Append(Y(1, 0.5)).Append(XBy(2, 0.5)).SetLoops(2);
  // The timeline is 1.5 s long. At 1.45 s the additive step is 0.9 done, so x is 1 + 2 * 0.9 =
  // 2.8.
  Run(1.45);
  ASSERT_FLOAT_EQ(y, 1);
  ASSERT_NEAR(x, 2.8, 1e-4);
  Run(0.4);  // 0.35 into the second loop
  // The y step begins only 0.5 s into the loop, yet y is already back at 0: the restart rewinds
  // steps that it has not reached again.
  EXPECT_FLOAT_EQ(y, 0);
  EXPECT_NEAR(x, 0.7, 1e-4) << "the additive step was undone too";
  Run(1.25);
  EXPECT_FLOAT_EQ(y, 1);
  EXPECT_FLOAT_EQ(x, 3);
}

TEST_F(TweenTest, ALongFrameCrossesSeveralLoopsWithEveryCallback) {
  int steps = 0;
  X(1, 0.01).SetLoops(10).OnStepComplete([&] { ++steps; });
  // A single frame of 0.25 s covers all ten loops, 0.1 s in total, and each still reports its end.
  engine.Frame(0.25);
  EXPECT_EQ(steps, 10);
  EXPECT_FLOAT_EQ(x, 1);
}

TEST_F(TweenTest, ZeroLengthLoopsAllEndAtOnceUnlessEndlessWhichLoopOncePerUpdate) {
  int finiteSteps = 0;
  Y(1, 0).SetLoops(4).OnStepComplete([&] { ++finiteSteps; });
  Step();
  EXPECT_EQ(finiteSteps, 4);
  EXPECT_EQ(tweens.activeCount(), 0);

  int steps = 0;
  // Endless loops of no length could never use up a frame's time, so one update runs just one of
  // them.
  Tween t = X(1, 0).SetLoops(-1).OnStepComplete([&] { ++steps; });
  Step(3);
  EXPECT_EQ(steps, 3);
  // Completing an endless tween ends the current loop and stops, which adds one more step
  // callback.
  t.Kill(true);
  EXPECT_EQ(steps, 4);
  EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace engine
