// The bots: catch-up speeds, how they count in the race, and the lane planner around obstacles
// seen through the bot's own vision box and the obstacles' triggers, in real physics.
#include <algorithm>
#include <cmath>

#include "engine/physics/Collision.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "tests/racers/RacerScene.hpp"

namespace Quib::Application::test {
namespace {

using BotTest = RacerScene;

TEST_F(BotTest, ABotSpawnedInARaceWaitsSlowlyForThePlayer) {
  struct Case {
    const char* name;
    GameState state;
    double player;
    bool catchUp;
    double low, high;  // range of the starting speed
  };
  const Case cases[] = {
      {"grid bot in the menu", GameState::MENU, 30, false, 15, 19},
      {"spawned during a revive", GameState::REVIVE, 30, false, 15, 19},
      {"spawned in a race", GameState::GAME, 33, true, 20, 23},
      {"spawned while the player is slow", GameState::GAME, 24, true, 14, 20},
  };
  Character* player = Player({0, 0.5f, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->speed = c.player;
    SetState(c.state);
    for (int i = 0; i < 20; ++i) {
      Bot* bot = MakeBot({0, 0.5f, 50});
      EXPECT_EQ(bot->catchUp, c.catchUp);
      EXPECT_GE(bot->speed, c.low);
      EXPECT_LE(bot->speed, c.high);
      bot->Destroy(true);
    }
  }
}

TEST_F(BotTest, CatchUpEndsAsThePlayerComesNear) {
  struct Case {
    const char* name;
    float ahead;       // bot z - player z
    double player;     // player's speed; the bot's top speed is 28
    float trackLeft;   // track distance - bot z
    bool catchUp;
    float increase;
  };
  const Case cases[] = {
      {"far ahead", 35, 20, 1000, true, 1},
      {"within 30, slower player", 20, 20, 1000, true, 1},
      {"within 10, slower player", 8, 20, 1000, false, 5},
      {"within 30, faster player", 20, 30, 1000, false, 1},
      {"in the last 500", 5, 20, 400, true, 1},
  };
  Road(-20, 3000, 0);
  Character* player = Player({0, 0.5f, 100});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetState(GameState::GAME);
    player->speed = c.player;
    Bot* bot = MakeBot({0, 0.5f, 100 + c.ahead});
    bot->maxSpeed = 28;
    bot->increaseSpeed = 1;
    bot->catchUp = true;
    const double frozen = bot->speed;
    race->trackDistance = static_cast<int>(100 + c.ahead + c.trackLeft);
    bot->UpdateSpeed();
    EXPECT_EQ(bot->catchUp, c.catchUp);
    EXPECT_FLOAT_EQ(bot->increaseSpeed, c.increase);
    EXPECT_DOUBLE_EQ(bot->speed, frozen) << "the frozen speed does not move in the check";
    bot->Destroy(true);
  }
}

TEST_F(BotTest, ABotReleasedFarAheadWasNeverPassed) {
  SetState(GameState::GAME);
  race->count = 30;
  Bot* near = MakeBot({0, 0.5f, 80});
  Bot* far = MakeBot({0, 0.5f, 95});
  ASSERT_EQ(race->createCount, 2);
  far->Destroy(true);
  EXPECT_EQ(race->createCount, 1);
  EXPECT_EQ(race->destroyCount, 0);
  near->Destroy(true);
  EXPECT_EQ(race->destroyCount, 1);
}

// Which side the planner sends a bot to, for a static obstacle 30 ahead.
TEST_F(BotTest, APlannerDodgesAStaticObstacleToTheFreeSide) {
  struct Case {
    const char* name;
    float botX, obstacleX;
    int side;  // -1 left, +1 right, 0 either
  };
  const Case cases[] = {
      {"obstacle on its left", 0.5f, -0.5f, +1},
      {"obstacle on its right", -0.5f, 0.5f, -1},
      {"obstacle straight ahead", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Road(-20, 400, 0);
    Shape* obstacle = Block({c.obstacleX, 0, 60}, {1.5f, 1.5f, 1});
    Bot* bot = Driving(c.botX, 0, 20);
    RunUntilZ(bot, 70);
    ASSERT_TRUE(bot->states.create) << "the bot hit the obstacle";
    EXPECT_FALSE(bot->candidates.empty());
    if (c.side > 0) {
      EXPECT_GT(bot->targetX, c.obstacleX + 1.5f);
    } else if (c.side < 0) {
      EXPECT_LT(bot->targetX, c.obstacleX - 1.5f);
    }
    // The pool: within 2 of the nearest free lane on the chosen side.
    if (c.side != 0) {
      EXPECT_LE(std::fabs(bot->targetX - c.obstacleX), 1.55f + 2.0f + 1e-3f);
    }
    bot->Destroy(true);
    obstacle->gameObject().SetActive(false);
  }
}

TEST_F(BotTest, AWalledOffRoadShortensTheVisionAndStartsNoMove) {
  Road(-20, 400, 0);
  SetState(GameState::GAME);
  Bot* bot = Driving(0, 0, 20);
  Run(1.0);
  // Walls nearer than the obstacle on both sides, right beside the bot's lane.
  const float z = Pos(bot).z;
  Block({-2.5f, 0, z + 6}, {4, 1.5f, 2});
  Block({2.5f, 0, z + 6}, {4, 1.5f, 2});
  Shape* obstacle = Block({0, 0, z + 11}, {1, 1.5f, 1});
  const float x = Pos(bot).x;
  const float depth = bot->VisionDepth();
  ASSERT_GT(depth, 7);
  bot->PlanDodge(0, 0, z + 11, obstacle);
  EXPECT_TRUE(bot->candidates.empty());
  EXPECT_NEAR(bot->VisionDepth(), std::max(0.0f, depth - 5), 1e-4f);
  EXPECT_FALSE(bot->GetTween("move").has_value());
  EXPECT_FLOAT_EQ(Pos(bot).x, x);
}

TEST_F(BotTest, ASwayingObstacleSendsTheBotAgainstItsMotion) {
  Road(-20, 400, 0);
  SetState(GameState::GAME);
  auto* figureObject = engine::GameObject::Create("figure");
  figureObject->transform().SetPosition({0, 0, 40});
  auto* figure = figureObject->AddComponent<Figure>();
  figure->controller = hub;
  figure->autoDestroy = false;
  figure->Create(true);
  figure->animationDirection = false;
  figure->Sequence({Quib::MoveBy(figure, 10, 0, 0, 0), Quib::Name(figure, "animation")});
  // The obstacle sits on the bot's right: a static one would send it left.
  Shape* obstacle = Block({2, 0, 0}, {1, 1.5f, 1}, &figureObject->transform());
  Bot* bot = Driving(0, 0, 20);
  Run(0.1);
  bot->VisionOn();
  bot->GrowVision(30);
  bot->PlanDodge(2, 0, 40, obstacle);
  EXPECT_GT(bot->targetX, 2.0f);
}

TEST_F(BotTest, BotsDodgeMostObstaclesOfAFullRoad) {
  Road(-100, 2000, 0);
  generator->raceDistance = 5000;  // no player here to carry the camera along
  // Two obstacles a row, a row every 20 m over 1000 m, in shifting lanes.
  for (int i = 0; i < 50; ++i) {
    const float z = 60.0f + 20.0f * float(i);
    Block({-3.0f + float(i % 4) * 2.0f, 0, z}, {1.5f, 1.5f, 1});
    Block({-3.0f + float((i + 2) % 4) * 2.0f, 0, z}, {1.5f, 1.5f, 1});
  }
  const int bots = 8;
  std::vector<Bot*> field;
  for (int i = 0; i < bots; ++i) field.push_back(Driving(-3.5f + float(i), -10.0f * float(i), 22));
  Run(60);
  int through = 0;
  for (Bot* b : field)
    if (b->states.create && Pos(b).z > 1100) ++through;
  EXPECT_GE(through, bots * 3 / 4) << "most bots find their way";
}

TEST_F(BotTest, LeavingAFlightRampIsAJumpThatDoesNotBlindTheBot) {
  Road(-20, 400, 0);
  Ramp("FLY", 30, 8, 1.5f, 10);
  Bot* bot = Driving(0, 0, 25);
  bool jumped = false;
  for (int i = 0; i < 240 && bot->states.create; ++i) {
    Step();
    jumped = jumped || (bot->isJump && !bot->onLauncher && Pos(bot).z > 38);
  }
  EXPECT_TRUE(jumped);
  EXPECT_FALSE(bot->onLauncher);
  EXPECT_TRUE(bot->vision->enabled());
  EXPECT_GT(bot->VisionDepth(), 10);
  EXPECT_EQ(BodyOf(bot)->constraints(), Ball::kFreeFlightConstraints);
}

}  // namespace
}  // namespace Quib::Application::test
