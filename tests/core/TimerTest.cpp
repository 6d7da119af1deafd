/*
 * Steps an engine through frames of 1/60 s and checks when timers tick, complete, pause, cancel
 * and end with their owner. Each fixture test builds its own engine, so frame counts turn directly
 * into seconds since the start. Callbacks write to locals of the test by reference, and the
 * assertions read those once the frames have run. The last two tests do without the fixture: one
 * has an engine in which no timer was made, the other drives the delayed task routine by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/DelayedTaskRoutine.hpp"
#include "core/Timer.hpp"
#include "core/TimerManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace Quib::Application {
namespace {

class TimerTest : public ::testing::Test {
 protected:
  engine::Engine engine{1};
  static constexpr double kDt = 1.0 / 60;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kDt);
  }
};

// The frame's 1/60 s is clamped to the length of 0, so the single tick reports 0, and the two
// frames after it must add nothing.
TEST_F(TimerTest, ZeroLengthCompletesAtItsFirstUpdateWithTickZero) {
  std::vector<float> ticks;
  int done = 0;
  auto t = Timer::CreateTimer(0, [&] { ++done; }, [&](float e) { ticks.push_back(e); });
  Frames(3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(ticks, std::vector<float>{0.0f});
  EXPECT_TRUE(t->finished());
  EXPECT_TRUE(t->IsDone());
}

TEST_F(TimerTest, LastTickIsTheLengthNeverMore) {
  std::vector<float> ticks;
  int done = 0;
  // 0.04 s ends between the second and the third frame.
  Timer::CreateTimer(0.04f, [&] { ++done; }, [&](float e) { ticks.push_back(e); });
  Frames(6);
  // Elapsed time runs 0.0167, 0.0333, 0.05; the last is clamped to 0.04, and the remaining three
  // frames find the timer finished.
  ASSERT_EQ(ticks.size(), 3u);
  EXPECT_NEAR(ticks[0], kDt, 1e-5);
  EXPECT_NEAR(ticks[1], 2 * kDt, 1e-5);
  EXPECT_FLOAT_EQ(ticks[2], 0.04f);
  EXPECT_EQ(done, 1);
}

TEST_F(TimerTest, LoopingDropsTheOvershoot) {
  std::vector<double> completions;
  auto t = Timer::CreateTimer(0.04f, [&] { completions.push_back(engine.time().time); }, nullptr, true);
  Frames(12);
  // Each cycle restarts at the completing frame: 0.05, 0.10, 0.15, 0.20 s.
  ASSERT_EQ(completions.size(), 4u);
  // Three frames make 0.05 s and the extra 0.01 s is thrown away. If it were carried over, the
  // second completion would come at frame 5 instead of 6.
  for (size_t i = 0; i < completions.size(); ++i) EXPECT_NEAR(completions[i], 3 * kDt * (i + 1), 1e-9);
  EXPECT_FALSE(t->finished());
}

TEST_F(TimerTest, PausedTimeNeverCounts) {
  int ticks = 0;
  int done = 0;
  auto t = Timer::CreateTimer(0.5f, [&] { ++done; }, [&](float) { ++ticks; });
  Frames(10);
  t->Pause();
  const float frozen = t->GetTimeElapsed();
  const int ticksAtPause = ticks;
  Frames(60);
  EXPECT_EQ(ticks, ticksAtPause);
  EXPECT_FLOAT_EQ(t->GetTimeElapsed(), frozen);
  EXPECT_EQ(done, 0);
  t->Resume();
  // Ten frames before the pause plus 19 now make 29, or 0.483 s, just short of 0.5. Stepping two
  // more rather than one leaves room for float rounding at frame 30.
  Frames(19);
  EXPECT_EQ(done, 0);
  Frames(2);
  EXPECT_EQ(done, 1);
}

TEST_F(TimerTest, CancelledTimerReportsItsFrozenTimeUntilItsEndHasPassed) {
  int done = 0;
  auto t = Timer::CreateTimer(0.5f, [&] { ++done; });
  Frames(6);
  t->Cancel();
  EXPECT_NEAR(t->GetTimeElapsed(), 6 * kDt, 1e-5);
  EXPECT_TRUE(t->IsDone());
  // Frame 36 is 0.6 s, past the planned end, so the elapsed time goes from the frozen 0.1 to the
  // full 0.5 although the completion callback never ran.
  Frames(30);
  EXPECT_FLOAT_EQ(t->GetTimeElapsed(), 0.5f);
  EXPECT_EQ(done, 0);
  t->Resume();
  t->Pause();
  EXPECT_FALSE(t->IsPaused());
  EXPECT_EQ(Timer::manager()->timerCount(), 0u);
}

TEST_F(TimerTest, TimerEndsWithItsOwner) {
  auto* owner = engine::GameObject::Create("Owner")->AddComponent<engine::Behaviour>();
  int ticks = 0, done = 0;
  auto t = Timer::CreateTimer(1.0f, [&] { ++done; }, [&](float) { ++ticks; }, false, false, owner);
  Frames(3);
  EXPECT_GT(ticks, 0);
  engine.scene().Destroy(&owner->gameObject());
  // Gives the destruction a frame to take effect before the tick count is sampled. The 120 frames
  // after that, 2 s, would carry a living timer past its 1 s length.
  Frames(1);
  const int before = ticks;
  Frames(120);
  EXPECT_EQ(ticks, before);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(t->IsOwnerDestroyed());
  EXPECT_EQ(Timer::manager()->timerCount(), 0u);
}

TEST_F(TimerTest, TimerMadeDuringAnUpdateStartsNextFrame) {
  std::vector<int64_t> innerTicks;
  std::shared_ptr<Timer> inner;
  Timer::CreateTimer(0, [&] {
    inner = Timer::CreateTimer(1.0f, nullptr, [&](float) { innerTicks.push_back(engine.time().frameCount); });
  });
  // The outer timer completes in frame 1 and makes the inner one there. Ticking in that same frame
  // would leave two entries instead of one.
  Frames(2);
  ASSERT_TRUE(inner);
  ASSERT_EQ(innerTicks.size(), 1u);
  EXPECT_EQ(innerTicks[0], 2);
}

TEST_F(TimerTest, RealTimeRunsWhileTheGameIsStopped) {
  auto* host = engine::GameObject::Create("Host")->AddComponent<engine::Behaviour>();
  int real = 0, game = 0, delayed = 0;
  Timer::CreateTimer(0.1f, [&] { ++real; }, nullptr, false, true);
  Timer::CreateTimer(0.1f, [&] { ++game; });
  Timer::RunAfterDelay(host, 0.1f, [&] { ++delayed; });
  engine.time().timeScale = 0;
  Frames(30);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(delayed, 0);
  engine.time().timeScale = 1;
  Frames(10);
  EXPECT_EQ(game, 1);
  EXPECT_EQ(delayed, 1);
  Frames(30);
  EXPECT_EQ(delayed, 1);
}

TEST_F(TimerTest, CancellingEveryTimerFromACallbackIsSafe) {
  int a = 0, b = 0, queued = 0;
  Timer::CreateTimer(1.0f, nullptr, [&](float) {
    ++a;
    Timer::CreateTimer(0, [&] { ++queued; });
    // Runs while the manager is going through its timers: the second timer must not tick in this
    // same pass, and the one queued just above must be dropped before it starts.
    Timer::CancelEveryTimer();
  });
  Timer::CreateTimer(1.0f, nullptr, [&](float) { ++b; });
  Frames(5);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(queued, 0);
  EXPECT_EQ(Timer::manager()->timerCount(), 0u);
  EXPECT_EQ(Timer::manager()->queuedCount(), 0u);
  // The manager keeps working afterwards.
  int later = 0;
  Timer::CreateTimer(0, [&] { ++later; });
  Frames(2);
  EXPECT_EQ(later, 1);
}

TEST_F(TimerTest, ManagerIsMadeOnceAndSurvivesSceneLoads) {
  Timer::CreateTimer(5.0f);
  TimerManager* m = Timer::manager();
  ASSERT_NE(m, nullptr);
  Timer::CreateTimer(5.0f);
  EXPECT_EQ(Timer::manager(), m);
  Frames(1);
  engine.RegisterScene(0, "empty", [](engine::Scene&) {});
  engine.LoadScene(0);
  Frames(1);
  EXPECT_EQ(Timer::manager(), m);
  EXPECT_EQ(m->timerCount(), 2u);
}

TEST(TimerWithoutManager, CancelEveryTimerDoesNothing) {
  engine::Engine engine;
  EXPECT_EQ(Timer::manager(), nullptr);
  Timer::CancelEveryTimer();
}

TEST(DelayedTaskRoutine, RunsItsTaskOnceAfterItsWait) {
  int runs = 0;
  DelayedTaskRoutine r([&] { ++runs; }, 2.5f);
  EXPECT_TRUE(r.MoveNext());
  EXPECT_FLOAT_EQ(r.Current(), 2.5f);
  EXPECT_EQ(runs, 0);
  // The first step only hands out the wait; the second runs the task and reports the end. Stepping
  // a finished routine again must not rerun it.
  EXPECT_FALSE(r.MoveNext());
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(r.MoveNext());
  EXPECT_EQ(runs, 1);
  EXPECT_THROW(r.Reset(), std::logic_error);
}

}  // namespace
}  // namespace Quib::Application
