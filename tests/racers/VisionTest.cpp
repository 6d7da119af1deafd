// The bots' vision box with the game's physics layers: it sits on a layer of its own that meets
// the obstacles alone, and the bot still plans its dodges from it.
#include <set>
#include <string>

#include "content/racers/RacersScene.hpp"
#include "tests/racers/RacerScene.hpp"

namespace Quib::Application::test {
namespace {

/// The tags of what the vision box meets: its own object hears the box's messages alone.
class TouchLog : public engine::Behaviour {
 public:
  std::set<std::string> tags;
  void OnTriggerEnter(engine::Collider& other) override { tags.insert(other.gameObject().tag()); }
};

class VisionTest : public RacerScene {
 protected:
  VisionTest() { Content::SetUpVisionLayer(&world); }
};

TEST_F(VisionTest, TheBoxMeetsObstaclesAndNothingElseOnTheRoad) {
  Road(-20, 400, 0);
  Bot* bot = Driving(0, 0);
  // Beside its lane ahead: another bot's body and box, and the player.
  Driving(0.9f, 5);
  Player({-0.9f, 0.5f, 10});
  // An obstacle without a Shape (nothing to dodge, so the box stays on), then a fall volume
  // and a pad on the default layer.
  Volume("SHAPE", {0, 0.5f, 20}, {1, 1, 1})->SetLayer(engine::LayerMask::kShape);
  Volume("FALL", {0, 1.5f, 25}, {10, 4, 2});
  Volume("BOOST", {0, 1.5f, 28}, {2, 3, 3});
  Step();
  auto* log = bot->vision->gameObject().AddComponent<TouchLog>();
  bot->VisionOn();
  bot->GrowVision(Bot::kMaxVision);
  Run(0.5);
  EXPECT_EQ((std::set<std::string>{"SHAPE"}), log->tags);
}

TEST_F(VisionTest, ABotDodgesAndClearsAnObstacleThroughItsBox) {
  Road(-20, 400, 0);
  Shape* obstacle = Block({-0.5f, 0, 60}, {1.5f, 1.5f, 1});
  Bot* bot = Driving(0.5f, 0);
  for (int i = 0; i < 300 && bot->states.create && Pos(bot).z < 70; ++i) Step();
  ASSERT_TRUE(bot->states.create) << "the bot hit the obstacle";
  EXPECT_GT(bot->targetX, obstacle->transform().position().x + 1.5f);
  EXPECT_GT(Pos(bot).z, 70);
}

}  // namespace
}  // namespace Quib::Application::test
