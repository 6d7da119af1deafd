// The player's ball: deaths and the game-over decision, invincibility, the finish distance, the
// contact sounds, event markers and the camera's follow height.
#include <algorithm>

#include "core/Event.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "framework/Times.hpp"
#include "tests/racers/RacerScene.hpp"

namespace Quib::Application::test {
namespace {

// Runs the ball through real frames on a long road and reads the results from the ball, the hub
// and the recorded analytics events. Racing() holds the speed constant, so a distance turns
// directly into a time to run: 20 units a second over 60 frames is 20 units of road. The race
// tests place a block or a finish distance ahead and step past it, while the sound, marker and
// camera tests call the ball's handlers directly.
class CharacterTest : public RacerScene {
 protected:
  /// The player in a race on a long road, rolling at `speed`.
  Character* Racing(double speed = 20) {
    Road(-20, 3000, 0);
    Character* ch = Player({0, 0.5f, 0});
    SetState(GameState::GAME);
    // Set after Player(), which resets the ball for a race. With the maximum equal to the speed
    // and no increase, the ball neither gains speed nor drifts from the timing the tests count on.
    ch->speed = speed;
    ch->maxSpeed = static_cast<float>(speed);
    ch->increaseSpeed = 0;
    return ch;
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : analytics.events()) names.push_back(e.name);
    return names;
  }
  // Returns the key, not the value, of the first parameter: the tests expect the level or outcome
  // itself as the key. Only the first event of that name that has parameters counts.
  std::string ParamOf(const std::string& name) const {
    for (const auto& e : analytics.events())
      if (e.name == name && !e.params.empty()) return e.params.begin()->first;
    return "";
  }
  // Block() gives an obstacle a solid box and a trigger of the same size, so the trigger has to be
  // skipped to watch the collider that stops a ball.
  static engine::Collider* Solid(Shape* s) {
    std::vector<engine::Collider*> cs;
    s->gameObject().GetComponents(cs);
    for (auto* c : cs)
      if (!c->isTrigger()) return c;
    return nullptr;
  }
};

TEST_F(CharacterTest, ABlockKillsThePlayerOnlyInARace) {
  Character* ch = Racing();
  Block({0, 0, 15}, {3, 2, 1});
  SetState(GameState::NONE);  // past the finish distance the ball rolls on by itself
  for (int i = 0; i < 90; ++i) {
    // Pushed again each frame so that the contact can't simply stop the ball; y is kept so that
    // gravity still acts. 90 frames at 20 cover 30 units, twice the way to the block.
    BodyOf(ch)->SetVelocity({0, Velocity(ch).y, 20});
    Step();
  }
  EXPECT_TRUE(ch->states.create);
  SetState(GameState::GAME);
  ch->transform().SetPosition({0, 0.5f, 0});
  Run(1.5);
  EXPECT_FALSE(ch->states.create);
  EXPECT_TRUE(ch->isDestroyed);
}

// The lives and revives the counter holds before the death, with the state and the game_over key
// expected from them.
struct DecisionCase {
  const char* name;
  int life, reviveTime;
  GameState after;
  const char* outcome;
};

class GameOverTest : public CharacterTest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(GameOverTest, DecidesByLivesAndRevivesTakenAndReportsInOrder) {
  const DecisionCase& c = GetParam();
  counter->values.track.current = 4;
  counter->life = c.life;
  counter->reviveTime = c.reviveTime;
  // Set beforehand so that finding it false later proves the decision cleared it.
  counter->reset = true;
  Character* ch = Racing();
  Block({0, 0, 10}, {3, 2, 1});
  // The block's near face is at z 9.5, reached in just under half a second. One second in, the
  // ball is dead but the decision is still pending; half a second more takes it past.
  Run(1.0);
  ASSERT_FALSE(ch->states.create);
  EXPECT_EQ(hub->state, GameState::GAME) << "the decision waits a second";
  EXPECT_TRUE(EventNames().empty());
  Run(0.5);
  EXPECT_EQ(hub->state, c.after);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"failLevel", "game_over"}));
  EXPECT_EQ(ParamOf("failLevel"), "4");
  EXPECT_EQ(ParamOf("game_over"), c.outcome);
  // Only the spare life keeps the race going; the other two cases end here.
  if (c.after != GameState::GAME) return;
  EXPECT_EQ(counter->life, c.life - 1);
  EXPECT_FALSE(counter->reset);
  Run(1.0);
  ASSERT_TRUE(ch->states.create) << "handed out again at the camera";
  EXPECT_EQ(ch->invincibleTime, 0) << "a spare life gives no invincibility";
  EXPECT_NEAR(Pos(ch).z, hub->cameras.main->transform().position().z, 1.0f);
}

// The last two cases differ only in revives taken, 2 against 3, which pins the limit at three.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameOverTest,
    ::testing::Values(DecisionCase{"SpareLife", 2, 0, GameState::GAME, "0"},
                      DecisionCase{"LastLifeWithRevivesLeft", 1, 2, GameState::REVIVE, "1"},
                      DecisionCase{"LastLifeAfterThreeRevives", 1, 3, GameState::FINISH, "2"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CharacterTest, InvincibleItPassesBlocksWhichComeBackATenthLater) {
  Character* ch = Racing();
  Shape* block = Block({0, 0, 10}, {3, 2, 1});
  ch->ReviveWuDi();
  engine::Collider* solid = Solid(block);
  bool seenOff = false;
  // The collider goes off and comes back within this one second, so it is sampled after every
  // frame; a look at the end alone would miss the gap.
  for (int i = 0; i < 60; ++i) {
    Step();
    if (!solid->enabled()) seenOff = true;
  }
  EXPECT_TRUE(ch->states.create);
  EXPECT_TRUE(seenOff);
  EXPECT_TRUE(solid->enabled());
  EXPECT_GT(Pos(ch).z, 12);
}

TEST_F(CharacterTest, TheInvincibleBlinkEndsWithTheMeshShown) {
  Character* ch = Racing();
  ch->ReviveWuDi();
  bool hidden = false;
  for (int i = 0; i < 60; ++i) {
    Step();
    if (!ch->meshBall->enabled()) hidden = true;
  }
  EXPECT_TRUE(hidden);
  // With the 60 frames above this makes 5.5 s, long enough for the invincibility to run out.
  Run(4.5);
  EXPECT_LE(ch->invincibleTime, 0);
  EXPECT_TRUE(ch->meshBall->enabled());
}

// A death within the tenth after a harmless hit must not leave that obstacle without its
// collider for the rest of the race.
TEST_F(CharacterTest, AnObstaclePassedJustBeforeADeathGetsItsColliderBack) {
  Character* ch = Racing();
  Shape* passed = Block({0, 0, 10}, {3, 2, 1});
  engine::Collider* solid = Solid(passed);
  ch->ReviveWuDi();
  // Stops at the first frame with the collider off, so the death below falls inside the tenth.
  for (int i = 0; i < 60 && solid->enabled(); ++i) Step();
  ASSERT_FALSE(solid->enabled());
  ch->invincibleTime = 0;
  // No frame runs between this call and the check, so Destroy itself must restore the collider,
  // not a timer.
  ch->Destroy(true);
  EXPECT_TRUE(solid->enabled());
}

TEST_F(CharacterTest, TheFinishDistanceEndsTheRaceForThePlayerOnce) {
  Character* ch = Racing(30);
  race->trackDistance = 60;
  counter->values.track.current = 2;
  // A start 7 seconds back gives the race time a known lower bound.
  counter->values.startTime = Quib::Times::Now() - 7;
  std::vector<GameState> entered;
  hub->stateListeners.push_back([&](GameState, GameState next) { entered.push_back(next); });
  // The finish at 60 is reached after about 2 s at speed 30; the remaining second would expose a
  // repeated passLevel.
  Run(3.0);
  EXPECT_EQ(hub->state, GameState::NONE);
  EXPECT_TRUE(entered.empty()) << "the state is written directly: no entry action";
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"passLevel"}));
  EXPECT_EQ(ParamOf("passLevel"), "2");
  EXPECT_TRUE(ch->isFinished);
  EXPECT_GE(ch->raceEndTime, 7);
  EXPECT_TRUE(ch->OwnsTrail());
}

TEST_F(CharacterTest, ContactSoundsArePacedByOneGuard) {
  Character* ch = Racing();
  Bot* other = MakeBot({2, 0.5f, 0});
  engine::Collision bump;
  bump.gameObject = &other->gameObject();
  ch->OnCollisionEnterWithBall(bump);
  EXPECT_TRUE(ch->audio.collision->isPlaying());
  // Silenced by hand, so that isPlaying() afterwards can only mean a new sound started.
  ch->audio.collision->Stop();
  Run(0.1);
  ch->OnCollisionEnterWithBall(bump);
  EXPECT_FALSE(ch->audio.collision->isPlaying()) << "a second bump within 0.3 s is silent";
  engine::Collision landing;
  landing.gameObject = &Road(-20, 20, 0)->gameObject();
  ch->OnCollisionEnterWithPlane(landing);
  EXPECT_FALSE(ch->audio.down->isPlaying()) << "so is a landing";
  // Now 0.4 s after the bump that sounded, past the 0.3 s guard.
  Run(0.3);
  ch->OnCollisionEnterWithBall(bump);
  EXPECT_TRUE(ch->audio.collision->isPlaying());
}

TEST_F(CharacterTest, SectionMarkersLowerAndRaiseTheCameraRig) {
  Character* ch = Racing();
  struct Case {
    EventType type;
    float y;
  };
  Quib::Node* rig = hub->cameras.mainParent;
  // Order matters: the rig starts each case where the last one left it, so the second start must
  // not lower it further, and the finish must bring it back to 0.
  for (const Case& c : {Case{EventType::SCENARIO_5_START, -1.2f}, Case{EventType::SCENARIO_1_START, -1.2f},
                        Case{EventType::SCENARIO_5_FINISH, 0.0f}}) {
    auto* go = engine::GameObject::Create("event");
    go->SetTag("EVENT");
    auto* marker = go->AddComponent<Event>();
    marker->type = c.type;
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    ch->OnTriggerEnterEvent(*box);
    Run(0.6);
    EXPECT_NEAR(rig->transform().localPosition().y, c.y, 1e-3f);
  }
}

TEST_F(CharacterTest, TheCameraFollowsHalfABounceAndHoldsItsHeightWhenToldTo) {
  Character* ch = Racing();
  hub->cameras.main->transform().SetLocalPosition({0, 9, 0});
  struct Case {
    const char* name;
    float y;
    bool autoRoll, falldown;
    float expected;
  };
  ch->curPlaneY = 2;
  // With the road at 2 and the ball's centre 0.5 above its underside, a ball at 4.5 is 2 up and
  // the camera follows half: 3. Below the road the ball's own y is returned. On the final roll it
  // is the camera's 9 less the 2.2 that CameraFollow adds back, so the height holds.
  const Case cases[] = {
      {"resting", 2.5f, false, false, 2.0f},
      {"bouncing", 4.5f, false, false, 3.0f},
      {"below the road", 1.0f, false, false, 1.0f},
      {"falling off the track", -20, false, true, -20},
      {"rolling to the finish line", 2.5f, true, false, 9 - 2.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ch->transform().SetPosition({0, c.y, 0});
    ch->autoRoll = c.autoRoll;
    ch->falldown = c.falldown;
    EXPECT_NEAR(ch->GetCameraFollowY(), c.expected, 1e-4f);
  }
}

}  // namespace
}  // namespace Quib::Application::test
