// Slots of finished chains are handed to the next ones. Whatever way a chain ended, the chain
// that takes its slots must play only its own steps and callbacks, the old one must stay dead,
// and what the old one captured must be let go when it ended, not when its slot is reused.
#include <memory>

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

}  // namespace
}  // namespace engine
