/*
 * Checks the order and timing of what a sequence plays. Most layouts are rows of a table: a row
 * builds a sequence, runs it and compares the log written by its callbacks. The tests after the
 * table cover when steps are refused, tweens made during an update, and kills issued from inside
 * callbacks and setters while the module is still updating.
 */
#include <functional>

#include "tests/engine/tween/TweenFixture.hpp"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Declared ahead because the case type's build function takes the fixture, while the fixture is
// itself parameterised by the case type.
class ChainOrderTest;
struct ChainCase {
  const char* name;
  // Fills an empty sequence; the fixture is passed in because its helpers make the tweens and log
  // callbacks.
  std::function<void(ChainOrderTest&, Sequence&)> build;
  // Has to exceed the timeline's length, since the test expects the sequence to have finished.
  double runFor;
  Log expected;
};

class ChainOrderTest : public TweenTest, public ::testing::WithParamInterface<ChainCase> {
 public:
  // gtest's parameterised fixtures need these to reach the protected helpers.
  using TweenTest::Mark;
  using TweenTest::X;
  using TweenTest::Y;
};

TEST_P(ChainOrderTest, StepsAndCallbacksRunInTimelineOrder) {
  const ChainCase& c = GetParam();
  Sequence s = tweens.NewSequence();
  c.build(*this, s);
  // Added to every row, so the last log entry also shows when the timeline ended.
  s.OnComplete(Mark("done"));
  Run(c.runFor);
  EXPECT_EQ(log, c.expected);
  EXPECT_FALSE(s.IsActive());
}

using T = ChainOrderTest;
INSTANTIATE_TEST_SUITE_P(
    Chains, ChainOrderTest,
    ::testing::Values(
        ChainCase{"AppendPlaysOneAfterAnother",
                  [](T& f, Sequence& s) {
                    // The second move starts at 0.5 s, after the first, and takes x from 1 to 3.
                    s.Append(f.X(1, 0.5)).AppendCallback(f.Mark("a")).Append(f.X(3, 0.5)).AppendCallback(f.Mark("b"));
                  },
                  1.1,
                  {"a t=0.50 x=1.00 y=0.00", "b t=1.00 x=3.00 y=0.00", "done t=1.00 x=3.00 y=0.00"}},
        ChainCase{"EachStepStartsWhereThePreviousEnded",
                  [](T& f, Sequence& s) {
                    // The second step reads its start value when it begins, not when it is built.
                    // Halfway from 2 to 0 is the 1 logged at 0.75 s; a start taken at build time
                    // would have been 0.
                    s.Append(f.X(2, 0.5)).Append(f.X(0, 0.5)).InsertCallback(0.75, f.Mark("mid"));
                  },
                  1.1,
                  {"mid t=0.75 x=1.00 y=0.00", "done t=1.00 x=0.00 y=0.00"}},
        ChainCase{"JoinStartsWithTheLastAppended",
                  [](T& f, Sequence& s) {
                    // Both moves start at 0, so at 0.5 s the shorter one is done and the longer
                    // one is halfway.
                    s.Append(f.X(1, 1)).Join(f.Y(1, 0.5)).InsertCallback(0.5, f.Mark("c"));
                  },
                  1.1,
                  {"c t=0.50 x=0.50 y=1.00", "done t=1.00 x=1.00 y=1.00"}},
        ChainCase{"JoinAfterAnIntervalStartsWithTheInterval",
                  [](T& f, Sequence& s) {
                    // The interval counts as the last appended item, so the move runs during it
                    // and not after it.
                    s.AppendInterval(0.5).Join(f.X(1, 0.5)).AppendCallback(f.Mark("a"));
                  },
                  0.6,
                  {"a t=0.50 x=1.00 y=0.00", "done t=0.50 x=1.00 y=0.00"}},
        ChainCase{"IntervalDelaysWhatFollows",
                  [](T& f, Sequence& s) {
                    s.AppendInterval(0.5).AppendCallback(f.Mark("a")).Append(f.X(1, 0.5)).AppendCallback(f.Mark("b"));
                  },
                  1.1,
                  {"a t=0.50 x=0.00 y=0.00", "b t=1.00 x=1.00 y=0.00", "done t=1.00 x=1.00 y=0.00"}},
        ChainCase{"InsertPlacesAtATime",
                  [](T& f, Sequence& s) {
                    // The inserted move fills 0.25 to 0.5 s inside the longer one, so the length
                    // stays 1 s.
                    s.Append(f.X(1, 1)).Insert(0.25, f.Y(1, 0.25)).InsertCallback(0.5, f.Mark("c"));
                  },
                  1.1,
                  {"c t=0.50 x=0.50 y=1.00", "done t=1.00 x=1.00 y=1.00"}},
        ChainCase{"InsertPastTheEndLengthensTheTimeline",
                  [](T& f, Sequence& s) {
                    // The move ends at 0.5 s, but the callback stretches the timeline to 1 s and
                    // completion waits for it.
                    s.Append(f.X(1, 0.5)).InsertCallback(1.0, f.Mark("late"));
                  },
                  1.1,
                  {"late t=1.00 x=1.00 y=0.00", "done t=1.00 x=1.00 y=0.00"}},
        ChainCase{"CallbacksAtOneTimeRunInTheOrderAdded",
                  [](T& f, Sequence& s) {
                    // All three are due at time 0 and run on the first update; its 1/60 s is
                    // logged as 0.02. The inserted one goes behind those already at that time.
                    s.AppendCallback(f.Mark("a")).AppendCallback(f.Mark("b")).InsertCallback(0, f.Mark("c"));
                    s.AppendInterval(0.1);
                  },
                  0.2,
                  {"a t=0.02 x=0.00 y=0.00", "b t=0.02 x=0.00 y=0.00", "c t=0.02 x=0.00 y=0.00",
                   "done t=0.10 x=0.00 y=0.00"}},
        ChainCase{"AFinishedStepStopsWritingSoALongerOneCarriesOn",
                  [](T& f, Sequence& s) {
                    // x runs 0..4 over 1 s; a short step jumps it to 9 at 0.25 and then lets go.
                    s.Append(f.X(4, 1)).Insert(0.25, f.X(9, 0)).InsertCallback(0.5, f.Mark("m"));
                  },
                  1.1,
                  {"m t=0.50 x=2.00 y=0.00", "done t=1.00 x=4.00 y=0.00"}},
        ChainCase{"AZeroLengthSequenceSnapsItsStepsAndEndsOnItsFirstUpdate",
                  [](T& f, Sequence& s) { s.Append(f.X(5, 0)).AppendCallback(f.Mark("a")); },
                  0.05,
                  {"a t=0.02 x=5.00 y=0.00", "done t=0.02 x=5.00 y=0.00"}}),
    [](const ::testing::TestParamInfo<ChainCase>& row) { return std::string(row.param.name); });

TEST_F(TweenTest, ASequenceTakesNoStepsOnceStartedAndTheRefusedTweenPlaysAlone) {
  Sequence s = tweens.NewSequence();
  s.Append(X(1, 0.5));
  // One update is enough to start the sequence, and from then on its timeline is fixed.
  Step();
  Tween late = Y(2, 0.5);
  // Both additions are refused: the length stays 0.5 and the callback is dropped. The tween was
  // never taken over, so it goes on by itself to 2.
  s.Append(late).AppendCallback(Mark("never"));
  EXPECT_DOUBLE_EQ(s.duration(), 0.5);
  Run(0.6);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FLOAT_EQ(y, 2) << "the refused tween still runs on its own";
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, ATweenJoinsOneSequenceOnlyAndAStartedTweenJoinsNone) {
  Tween t = X(1, 0.5);
  Sequence a = tweens.NewSequence(), b = tweens.NewSequence();
  a.Append(t);
  // The tween already belongs to the first sequence, so this one stays empty.
  b.Append(t);
  EXPECT_DOUBLE_EQ(a.duration(), 0.5);
  EXPECT_DOUBLE_EQ(b.duration(), 0.0);

  Tween running = Y(1, 1);
  // After one update the tween is under way on its own and can no longer become a step.
  Step();
  Sequence c = tweens.NewSequence();
  c.Append(running);
  EXPECT_DOUBLE_EQ(c.duration(), 0.0);
}

TEST_F(TweenTest, TweensMadeDuringAnUpdateStartOnTheNextOne) {
  Tween inner;
  Sequence s = tweens.NewSequence();
  s.AppendCallback([&] { inner = X(1, 1); });
  // Keeps the sequence alive beyond the update in which its callback makes the new tween.
  s.AppendInterval(1);
  Step();
  ASSERT_TRUE(inner.IsActive());
  EXPECT_EQ(xWrites, 0) << "not advanced in the frame that made it";
  // Only this second update advances the new tween, by one frame of 1/60 s.
  Step();
  EXPECT_NEAR(x, 1.0 / 60, 1e-5);
}

TEST_F(TweenTest, StepCompleteRunsPerLoopAndCompleteOnce) {
  int steps = 0, completes = 0;
  Sequence s = tweens.NewSequence();
  s.Append(X(1, 0.25)).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
  // Two loops of 0.25 s are over and the third is still to play, so there is no completion yet.
  Run(0.5);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(completes, 0);
  Run(0.5);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, AStepKeepsItsOwnEaseAndCallbacks) {
  int stepDone = 0;
  Sequence s = tweens.NewSequence();
  // The interval keeps the sequence going until 1.5 s. The step's own OnComplete must therefore
  // run by 1.1 s, while the sequence is still active.
  s.Append(X(1, 1).SetEase(Ease::InQuad).OnComplete([&] { ++stepDone; })).AppendInterval(0.5);
  Run(0.5);
  EXPECT_NEAR(x, 0.25, 1e-4);
  Run(0.6);
  EXPECT_EQ(stepDone, 1);
}

// --- killing from inside callbacks ---

TEST_F(TweenTest, ASequenceKilledByItsOwnCallbackStopsThere) {
  bool completed = false;
  Sequence s = tweens.NewSequence();
  // The callback keeps using its own (heap-held) capture after the kill: freeing it at
  // once would be a use after free.
  std::string note(64, '!');
  auto killSelf = [&, note] {
    s.Kill();
    EXPECT_EQ(note.size(), 64u);
  };
  // The kill comes at 0.25 s, so x stays at 1: neither the move to 5 nor the last callback may
  // happen.
  s.Append(X(1, 0.25)).AppendCallback(killSelf).Append(X(5, 0.25)).AppendCallback(Mark("after"));
  s.OnComplete([&] { completed = true; });
  Run(1);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(s.IsActive());
  EXPECT_TRUE(log.empty());
  // The steps went with the sequence; none is left running on its own.
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, KillWithCompleteFromItsOwnCallbackPlaysToTheEndOnce) {
  int completes = 0;
  Sequence s = tweens.NewSequence();
  // The kill happens in the middle of the timeline, and the rest must play out within that call.
  s.Append(X(1, 0.25)).AppendCallback([&] { s.Kill(true); }).Append(X(5, 1)).AppendCallback(Mark("end"));
  s.OnComplete([&] { ++completes; });
  Run(0.25);
  EXPECT_FLOAT_EQ(x, 5);
  // The move to 5 would normally take another second, but the log shows it finished at 0.25 s, in
  // the frame of the kill.
  EXPECT_EQ(log, Log{"end t=0.25 x=5.00 y=0.00"});
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(s.IsActive());
  // More time must not run the completion again.
  Run(1);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, CallbacksMayKillOtherSequencesByIdAndTheirOwnOnComplete) {
  Sequence victim = tweens.NewSequence();
  victim.Append(Y(1, 1)).SetId("victim");
  Sequence killer = tweens.NewSequence();
  // This is the killer's last item, so its OnComplete follows within the same run, and KillAll
  // there hits the module while it is still finishing this sequence.
  killer.AppendInterval(0.25).AppendCallback([&] { tweens.Kill("victim"); });
  killer.OnComplete([&] {
    killer.Kill(true);  // already finishing: harmless
    tweens.KillAll();
  });
  Run(0.25);
  EXPECT_FALSE(victim.IsActive());
  EXPECT_FALSE(killer.IsActive());
  // Taken after the kill, so any later write to y would show up as a difference.
  float yAtKill = y;
  Run(0.5);
  EXPECT_FLOAT_EQ(y, yAtKill);
}

TEST_F(TweenTest, ASetterThatKillsEverythingIsSafe) {
  Tween other = Y(1, 1);
  // The setter is called in the middle of an update and kills its own tween too. With one tween
  // made before it and one after, the update has to cope with both disappearing.
  tweens.To([] { return 0.0f; }, [&](float) { tweens.KillAll(); }, 1, 1);
  Tween later = X(1, 1);
  Step();
  EXPECT_EQ(tweens.activeCount(), 0);
  EXPECT_FALSE(other.IsActive());
  EXPECT_FALSE(later.IsActive());
}

}  // namespace
}  // namespace engine
