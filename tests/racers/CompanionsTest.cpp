// A racer's label, trail and death burst: borrowed from pools, followed every frame, given back
// on release, and never touched again once a pool has handed them to someone else.
#include "engine/audio/AudioSource.hpp"
#include "engine/render/TextMesh.hpp"
#include "framework/Text.hpp"
#include "racers/BallInfo.hpp"
#include "racers/BallTrail.hpp"
#include "tests/racers/RacerScene.hpp"

namespace Quib::Application::test {
namespace {

class CompanionsTest : public RacerScene {};

TEST_F(CompanionsTest, ALabelFollowsItsBotAndShowsItsPlace) {
  SetState(GameState::GAME);
  Bot* bot = MakeBot({2, 30, 40});
  ASSERT_TRUE(bot->OwnsInfo());
  Step();
  const engine::Vec3 label = bot->info->transform().position();
  EXPECT_NEAR(label.x, Pos(bot).x, 1e-4f);
  EXPECT_NEAR(label.y, Pos(bot).y - 0.5f, 1e-4f);
  EXPECT_NEAR(label.z, Pos(bot).z, 1e-4f);
  auto* shown = bot->info->text->gameObject().GetComponent<engine::TextMesh>();
  ASSERT_NE(shown, nullptr);
  struct Case {
    int place;
    const char* text;
  };
  for (const Case& c : {Case{1, "1st"}, Case{2, "2nd"}, Case{3, "3rd"}, Case{11, "11th"}, Case{22, "22nd"}}) {
    bot->UpdateInfo(c.place);
    EXPECT_EQ(bot->GetRacePosition(), c.place);
    EXPECT_EQ(shown->text(), c.text);
  }
}

TEST_F(CompanionsTest, AReleasedAirborneBotGivesBackItsLabelAndNoTrail) {
  SetState(GameState::GAME);
  Bot* bot = MakeBot({0, 30, 40});
  bot->DestroyTrail();  // launched: the trail is gone until it lands
  const int labels = hub->elements.ball.info->Count();
  const int trails = hub->elements.ball.trail->Count();
  bot->Destroy(true);
  EXPECT_EQ(hub->elements.ball.info->Count(), labels - 1);
  EXPECT_EQ(hub->elements.ball.trail->Count(), trails);
}

// A label recycles itself once it is far behind the camera; handed to another bot, it must stay
// that bot's when its first owner is released.
TEST_F(CompanionsTest, ALabelRecycledAndHandedOnStaysWithItsNewOwner) {
  SetState(GameState::GAME);
  Bot* first = MakeBot({0, 30, 40});
  BallInfo* label = first->info.get();
  label->Destroy(true);  // what the distance rule does
  Bot* second = MakeBot({3, 30, 60});
  ASSERT_EQ(second->info.get(), label) << "the pool hands the last released label out first";
  Step();
  first->Destroy(true);
  EXPECT_TRUE(label->states.create);
  EXPECT_TRUE(second->OwnsInfo());
  Step();
  EXPECT_NEAR(label->transform().position().x, 3, 1e-4f) << "the old owner no longer moves it";
}

TEST_F(CompanionsTest, ATrailTakenBackByAPoolClearIsReplacedNotShared) {
  SetState(GameState::GAME);
  Bot* first = MakeBot({0, 30, 40});
  BallTrail* trail = first->trail.get();
  hub->elements.ball.trail->Clear();
  Bot* second = MakeBot({3, 30, 60});
  ASSERT_EQ(second->trail.get(), trail);
  first->CreateTrail();
  EXPECT_TRUE(second->OwnsTrail());
  EXPECT_TRUE(first->OwnsTrail());
  EXPECT_NE(first->trail.get(), trail);
}

TEST_F(CompanionsTest, TheDeathBurstShowsOnlyAheadOfTheCamera) {
  struct Case {
    const char* name;
    float z;  // camera at 0
    bool shown;
  };
  const Case cases[] = {{"in view", 30, true}, {"behind the camera", -5, false}, {"beyond 100", 101, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Road(c.z - 10, c.z + 10, 0);
    SetState(GameState::GAME);
    Bot* bot = MakeBot({0, 0.5f, c.z});
    Run(0.3);
    ASSERT_TRUE(bot->isGrounded);
    const int bursts = hub->elements.ball.destroyDecoration1->Count();
    const int shards = hub->elements.ball.destroyDecoration2->Count();
    bot->audio.destroy->Stop();
    bot->Destroy(true);
    EXPECT_EQ(hub->elements.ball.destroyDecoration1->Count() - bursts, c.shown ? 1 : 0);
    // 20 shards and, on the ground, a ring of 1 + 2 x 5.
    EXPECT_EQ(hub->elements.ball.destroyDecoration2->Count() - shards, c.shown ? 31 : 0);
    EXPECT_EQ(bot->audio.destroy->isPlaying(), c.shown);
  }
  // The flash and the shards go back to their pools; the ring stays where it fell.
  Run(1.0);
  EXPECT_EQ(hub->elements.ball.destroyDecoration1->Count(), 0);
  EXPECT_EQ(hub->elements.ball.destroyDecoration2->Count(), 11);
}

}  // namespace
}  // namespace Quib::Application::test
