// Coins: the ways the player collects one, and that it pays once per hand-out.
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Scale.hpp"
#include "tests/track/TrackScene.hpp"
#include "track/pieces/Coin.hpp"

namespace Quib::Application::test {
namespace {

// Checks the three ways a coin reaches the player: a solid touch, a touch of the player's trigger,
// and the pull during flight. The fixture fills the hub's coin, burst and pickup pools and sets
// the currency to zero, so Coins() is what the test itself earned. Tests either call
// OnTriggerEnter with a made-up toucher or step the world with a real ball. What ties them
// together is that a coin pays once between hand-out and release, whichever ways it is touched.
class CoinTest : public TrackScene {
 protected:
  CoinTest() {
    player = Player({0, 0.5f, 10});
    Elements& e = hub->elements;
    e.coin.elements = TrackPool("Coin");
    e.coin.psChiJinbi = TrackPool("CoinBurst");
    e.coin.destroyDecoration1 = TrackPool("CoinPickup");
    counter->values.currency = 0;
  }

  Coin* CoinAt(const engine::Vec3& p) {
    auto* coin = hub->elements.coin.elements->Create<Coin>();
    coin->transform().SetPosition(p);
    return coin;
  }
  int Coins() const { return counter->values.currency; }

  Character* player = nullptr;
};

// credited and stays are separate because a touch by the player's trigger pays but leaves the coin
// on the road, while the solid ball pays and removes it.
struct TouchCase {
  const char* name;
  const char* tag;
  bool trigger;
  int credited;
  bool stays;
  bool decoration;
};

class Touch : public CoinTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(Touch, OnlyThePlayersBallPicksACoinUp) {
  const TouchCase& c = GetParam();
  Coin* coin = CoinAt({2, 0.8f, 60});
  coin->OnTriggerEnter(*Toucher(c.tag, c.trigger));
  EXPECT_EQ(Coins(), c.credited);
  EXPECT_EQ(counter->values.runCoins, c.credited);
  EXPECT_EQ(store.GetInt("counter.values.currency"), c.credited) << "progress saved with the coin";
  EXPECT_EQ(coin->states.create, c.stays);
  Quib::Pool* bursts = hub->elements.coin.psChiJinbi;
  ASSERT_EQ(LiveCount(bursts), c.credited);
  if (c.credited) {
    // Half a unit above and 20 beyond the coin, not at it.
    EXPECT_EQ(bursts->Element()->transform().position(), engine::Vec3(2, 1.3f, 80));
  }
  Quib::Pool* decorations = hub->elements.coin.destroyDecoration1;
  ASSERT_EQ(LiveCount(decorations), c.decoration ? 1 : 0);
  if (c.decoration) {
    Quib::Node* d = decorations->Element();
    EXPECT_EQ(d->transform().position(), engine::Vec3(2, 0.8f, 60));
    // After 15 steps the decoration is still growing and fading; the 20 that follow carry it past
    // its end.
    Step(15);
    EXPECT_GT(Quib::GetScale(d), 1);
    EXPECT_LT(Quib::GetFade(d), 1);
    Step(20);
    EXPECT_FALSE(d->states.create) << "the decoration gives itself back after half a second";
    // The pointer outlives the release, since the pool keeps the piece, so its final scale can
    // still be read.
    EXPECT_NEAR(Quib::GetScale(d), 5, 1e-3);
  }
  // Bursts go back by themselves too, so a race of coins reuses a handful.
  Step(60);
  EXPECT_EQ(LiveCount(bursts), 0);
}

INSTANTIATE_TEST_SUITE_P(Touchers, Touch,
                         ::testing::Values(TouchCase{"PlayersBall", "CHARACTER", false, 1, false, true},
                                           TouchCase{"PlayersTrigger", "CHARACTER", true, 1, true, false},
                                           TouchCase{"RivalBall", "BALL", false, 0, true, false},
                                           TouchCase{"OtherTag", "COIN", false, 0, true, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CoinTest, ARealTouchOfTheRollingBallCollectsIt) {
  // The ball's own collider, through the physics world: a coin in its way at rest.
  Coin* coin = CoinAt({0, 0.8f, 10.5f});
  Step(2);
  EXPECT_EQ(Coins(), 1);
  EXPECT_FALSE(coin->states.create);
}

TEST_F(CoinTest, WhileFlyingNearbyCoinsPullThemselvesAheadAndPayOnce) {
  // Time left in flyTime is what turns the pull on; without it a coin just as near stays put.
  player->flyTime = 5;
  // Both coins are 3 to the side, out of the ball's reach, so only the distance along the track
  // differs: 0.6 is within the limit of 0.8, 2 is not.
  Coin* near = CoinAt({3, 0.8f, 10.6f});
  Coin* far = CoinAt({-3, 0.8f, 12});
  Step();
  // Taken in the frame the pull starts, because the coin must end exactly 20 beyond this spot.
  const engine::Vec3 at = player->transform().position();
  ASSERT_TRUE(near->isAttracted);
  EXPECT_FALSE(far->isAttracted) << "more than 0.8 along the track";
  EXPECT_EQ(Coins(), 0) << "paid when the pull ends";
  Step(8);
  EXPECT_EQ(Coins(), 1);
  EXPECT_TRUE(near->states.create) << "a pulled coin stays where the pull ended";
  EXPECT_EQ(near->transform().position(), at + engine::Vec3(0, 0, 20));
  EXPECT_EQ(LiveCount(hub->elements.coin.psChiJinbi), 0) << "no burst for a pull";

  // Rolling into it later neither pays again nor keeps it out.
  near->OnTriggerEnter(*Toucher("CHARACTER", false));
  EXPECT_EQ(Coins(), 1);
  EXPECT_FALSE(near->states.create);
}

TEST_F(CoinTest, APlayerTriggerThenTheBallPaysOnce) {
  Coin* coin = CoinAt({0, 0.8f, 80});
  coin->OnTriggerEnter(*Toucher("CHARACTER", true));
  coin->OnTriggerEnter(*Toucher("CHARACTER", true));
  coin->OnTriggerEnter(*Toucher("CHARACTER", false));
  EXPECT_EQ(Coins(), 1);
  EXPECT_FALSE(coin->states.create);
  // Handed out again, it pays again.
  Coin* again = CoinAt({0, 0.8f, 90});
  // The same object comes back, so the cleared flags below show that a hand-out resets a coin that
  // was already used.
  EXPECT_EQ(again, coin);
  EXPECT_FALSE(again->isPaid || again->isAttracted || again->isDestroyed);
  again->OnTriggerEnter(*Toucher("CHARACTER", false));
  EXPECT_EQ(Coins(), 2);
}

TEST_F(CoinTest, NoPullWithoutFlightAndNoPayForACoinReleasedMidPull) {
  // Beside the ball, out of its reach, but level with it along the track.
  Coin* idle = CoinAt({3, 0.8f, 10.2f});
  Step(3);
  EXPECT_FALSE(idle->isAttracted);
  // Released before the flight starts; left in place it would be pulled as well and spoil the
  // count.
  idle->Destroy(true);

  player->flyTime = 5;
  Coin* coin = CoinAt({3, 0.8f, 10.2f});
  Step();
  ASSERT_TRUE(coin->isAttracted);
  coin->Destroy(true);
  // Ten steps are more than the eight in which a pull finishes and pays, so a late payment would
  // show.
  Step(10);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(CoinTest, ACoinSpinsAboutItsUprightAxis) {
  Coin* coin = CoinAt({0, 0.8f, 80});
  const engine::Quat start = coin->transform().rotation();
  Step(6);
  const engine::Quat later = coin->transform().rotation();
  // The angle between the two rotations proves that it turned, and the up vector below proves that
  // the turn was about the upright axis.
  EXPECT_GT(std::abs(glm::angle(start * glm::inverse(later))), 0.1f);
  const engine::Vec3 up = later * engine::Vec3(0, 1, 0);
  EXPECT_NEAR(up.y, 1, 1e-4);
}

}  // namespace
}  // namespace Quib::Application::test
