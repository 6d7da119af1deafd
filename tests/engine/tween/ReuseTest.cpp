// Slots of finished chains are handed to the next ones. Whatever way a chain ended, the chain
// that takes its slots must play only its own steps and callbacks, the old one must stay dead,
// and what the old one captured must be let go when it ended, not when its slot is reused.
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.hpp"

namespace engine {
namespace {

enum class End { Killed, KilledWithComplete, Completed, KilledByItsOwnCallback };

struct EndCase {
  const char* name;
  End end;
};

class ReuseTest : public TweenTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ReuseTest, AChainOnFreedSlotsPlaysLikeAFreshOne) {
  auto token = std::make_shared<int>(0);
  const std::weak_ptr<int> held = token;
  int oldCalls = 0;
  Sequence old = tweens.NewSequence();
  old.Append(tweens
                 .To([this, token] { return x; },
                     [this, token](float v) {
                       x = v;
                       ++xWrites;
                     },
                     1, 0.5)
                 .SetEase(Ease::Linear));
  old.AppendCallback([this, token, &old, &oldCalls] {
    ++oldCalls;
    if (GetParam().end == End::KilledByItsOwnCallback) old.Kill();
  });
  old.Append(X(5, 0.5)).AppendCallback([token, &oldCalls] { ++oldCalls; });
  old.OnComplete([token, &oldCalls] { ++oldCalls; });
  token.reset();

  switch (GetParam().end) {
    case End::Killed:
      Run(0.25);
      old.Kill();
      break;
    case End::KilledWithComplete:
      Run(0.25);
      old.Kill(true);
      break;
    case End::Completed:
    case End::KilledByItsOwnCallback:
      Run(1.1);
      break;
  }
  ASSERT_FALSE(old.IsActive());
  EXPECT_TRUE(held.expired()) << "the ended chain still holds its captures";
  const float xAtEnd = x;
  const int writesAtEnd = xWrites, callsAtEnd = oldCalls;

  const int pool = tweens.poolSize();
  int newCalls = 0, newCompletes = 0;
  Sequence fresh = tweens.NewSequence();
  fresh.Append(Y(1, 0.5)).AppendCallback([&] { ++newCalls; });
  fresh.OnComplete([&] { ++newCompletes; });
  ASSERT_EQ(tweens.poolSize(), pool) << "the new chain should take the freed slots";
  EXPECT_DOUBLE_EQ(fresh.duration(), 0.5) << "a step of the old chain is left in the slot";

  old.Kill();  // a stale handle reaches nothing, not the chain now in its slot
  old.Pause();
  EXPECT_TRUE(fresh.IsPlaying());
  Run(1);
  EXPECT_EQ(newCalls, 1);
  EXPECT_EQ(newCompletes, 1);
  EXPECT_FLOAT_EQ(y, 1);
  EXPECT_EQ(oldCalls, callsAtEnd) << "a callback of the old chain ran";
  EXPECT_EQ(xWrites, writesAtEnd) << "the old chain came back";
  EXPECT_FLOAT_EQ(x, xAtEnd);
}

INSTANTIATE_TEST_SUITE_P(Ends, ReuseTest,
                         ::testing::Values(EndCase{"Killed", End::Killed},
                                           EndCase{"KilledWithComplete", End::KilledWithComplete},
                                           EndCase{"Completed", End::Completed},
                                           EndCase{"KilledByItsOwnCallback", End::KilledByItsOwnCallback}),
                         [](const auto& param) { return std::string(param.param.name); });

// Tweens of every value type keep the accessors they were given; a slot that held one type
// and then another reads and writes the new one only.
TEST_F(TweenTest, ASlotChangingValueTypeDrivesOnlyTheNewValue) {
  Vec3 v{0, 0, 0};
  Color c{0, 0, 0, 1};
  Tween first = tweens.To([&] { return v; }, [&](const Vec3& n) { v = n; }, Vec3(2, 4, 6), 0.5).SetEase(Ease::Linear);
  Run(0.25);
  first.Kill();
  const Vec3 vAtKill = v;
  const int pool = tweens.poolSize();
  Tween second = tweens.To([&] { return c; }, [&](const Color& n) { c = n; }, Color(1, 0.5f, 0, 1), 0.5)
                     .SetEase(Ease::Linear);
  ASSERT_EQ(tweens.poolSize(), pool);
  Run(0.25);
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_NEAR(c.r, 0.5f, 1e-4f);
  EXPECT_NEAR(c.g, 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(c.a, 1);
  EXPECT_EQ(v, vAtKill);
  EXPECT_NEAR(vAtKill.y, 2, 1e-3f);
}

// Step lists live in their chunk's shared storage and outgrow it: many sequences over several
// chunks, each with more callbacks than a slot's first room and inserted out of time order,
// must each play their own timeline, first on fresh slots and then on the freed ones.
TEST_F(TweenTest, ManyLongChainsOverSeveralChunksEachPlayTheirOwnTimeline) {
  constexpr int kChains = 700;  // with a step each, well past one chunk of slots
  constexpr int kMarks = 9;
  constexpr int kOrder[kMarks] = {4, 0, 8, 2, 6, 1, 7, 3, 5};
  int pool = 0;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "fresh slots" : "freed slots");
    std::vector<std::vector<int>> seen(kChains);
    std::vector<float> values(kChains, 0.0f);
    for (int i = 0; i < kChains; ++i) {
      Sequence s = tweens.NewSequence();
      s.Append(tweens.To([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1, 0.2)
                   .SetEase(Ease::Linear));
      for (int k : kOrder) {
        const std::string tag = "chain " + std::to_string(i);  // a capture past std::function's own room
        s.InsertCallback(0.02 * k, [&seen, i, k, tag] { seen[i].push_back(k); });
      }
    }
    if (round == 1) {
      EXPECT_EQ(tweens.poolSize(), pool) << "the second round should take the freed slots";
    }
    pool = tweens.poolSize();
    Run(0.3);
    for (int i = 0; i < kChains; ++i) {
      ASSERT_EQ(seen[i], (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "chain " << i;
      ASSERT_FLOAT_EQ(values[i], 1) << "chain " << i;
    }
  }
}

}  // namespace
}  // namespace engine
