/*
 * Drives Control the way the input button and the frame loop would: a test sets the pointer
 * position on the hub, calls a pointer handler, then calls Update once per frame and reads where
 * the ball and camera ended. The fixture fixes the scale and factors, so the expected numbers can
 * be worked out by hand. Other tests cover the release that starts a flight and the press that
 * leaves the menu.
 */
#include <gtest/gtest.h>

#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "tests/core/CoreScene.hpp"

namespace Quib::Application {
namespace {

using TestScene::CoreScene;

class ControlTest : public CoreScene {
 protected:
  void SetUp() override {
    // Has to run first: the lines below write to objects that the base fixture provides.
    CoreScene::SetUp();
    // 100 pixels of finger travel move the ball by one unit.
    control->scale = 100;
    control->factor = 6;
    control->cameraPositionFactorX = 0.5f;
    control->cameraPositionRangeMinX = -2;
    control->cameraPositionRangeMaxX = 2;
    control->cameraRotationFactor = 2;
    hub->state = GameState::GAME;
    Quib::SetPosition(character, 0, 0.5, 10);
    character->followY = 0.5f;
  }
  float BallX() { return Quib::GetPositionX(character); }
  /// The finger held at pixel x, as the full-screen button repeats it each step.
  void Finger(float x) {
    hub->mouse = {x, 900};
    control->OnPointerMove();
  }
};

TEST_F(ControlTest, DragMovesTheBallByTheFingersTravelWithinFiveFrames) {
  Finger(540);  // the centre column stands for the ball's x when the drag begins
  Finger(740);  // 200 pixels = 2 units
  std::vector<float> xs;
  for (int i = 0; i < 6; ++i) {
    control->Update();
    xs.push_back(BallX());
  }
  // A step of |0 - 2| / 6 * 1.2 = 0.4 per frame; the move ends on the fifth.
  EXPECT_NEAR(xs[0], 0.4f, 1e-5);
  // Five steps of 0.4 make 2. The step keeps its size instead of shrinking with the distance left,
  // so the move really ends.
  EXPECT_NEAR(xs[4], 2.0f, 1e-5);
  EXPECT_NEAR(xs[5], 2.0f, 1e-5);
  EXPECT_FALSE(control->steering);
  const engine::Vec3 cam = Quib::GetPosition(hub->cameras.main);
  // Ball x 2 times the position factor 0.5, inside the range of -2 to 2.
  EXPECT_NEAR(cam.x, 1.0f, 1e-5);
  EXPECT_NEAR(cam.y, 2.7f, 1e-5);
  // Ball x 2 times the rotation factor 2.
  EXPECT_NEAR(Quib::GetRotationZ(hub->cameras.main), 4.0f, 1e-3);
}

TEST_F(ControlTest, DragKeepsTheOffsetItBeganWith) {
  Quib::SetPosition(character, -1, 0.5, 10);
  Finger(900);
  Finger(800);
  for (int i = 0; i < 10; ++i) control->Update();
  // The drag began at pixel 900 with the ball at -1; 100 pixels to the left take it to -2. Only
  // the travel counts, not the column.
  EXPECT_NEAR(BallX(), -2.0f, 1e-5);
}

TEST_F(ControlTest, BallStaysOnTheRoadAndTheCameraFollowsTheClampedX) {
  Finger(540);
  // Asks for 960 / 100 = 9.6 units, which is beyond the road's edge at kMaxX.
  Finger(1500);
  for (int i = 0; i < 10; ++i) control->Update();
  EXPECT_FLOAT_EQ(BallX(), Control::kMaxX);
  // The upper end of the camera's own range; half of an unclamped 9.6 would be 4.8.
  EXPECT_FLOAT_EQ(Quib::GetPositionX(hub->cameras.main), 2.0f);
}

TEST_F(ControlTest, ReleaseStopsTheBallWhereItIs) {
  Finger(540);
  Finger(940);
  control->Update();
  control->Update();
  // Two of the move's five frames have run, so the ball is released on its way.
  control->OnPointerUp();
  const float stopped = BallX();
  for (int i = 0; i < 5; ++i) control->Update();
  EXPECT_FLOAT_EQ(BallX(), stopped);
  // The next drag starts from where the ball stopped.
  Finger(540);
  Finger(640);
  for (int i = 0; i < 10; ++i) control->Update();
  // The new drag adds its own 100 pixels, one unit, and nothing is left of the old target.
  EXPECT_NEAR(BallX(), stopped + 1, 1e-5);
}

TEST_F(ControlTest, OpeningHoldsTheCameraButNotTheBall) {
  hub->cameras.pauseFallow = true;
  Finger(540);
  Finger(640);
  for (int i = 0; i < 10; ++i) control->Update();
  EXPECT_NEAR(BallX(), 1, 1e-5);
  // No axis may move, so the height has to stay at 0 too.
  EXPECT_EQ(Quib::GetPosition(hub->cameras.main), engine::Vec3(0, 0, 0));
}

TEST_F(ControlTest, NoSteeringOutsideTheGame) {
  hub->state = GameState::MENU;
  Finger(540);
  Finger(940);
  for (int i = 0; i < 5; ++i) control->Update();
  EXPECT_EQ(BallX(), 0);
}

TEST_F(ControlTest, UpwardSwipeFliesOnlyWhenAllowed) {
  struct Case {
    const char* name;
    engine::Vec2 release;
    float heldFor;
    bool beginFly;
    bool flies;
  };
  const engine::Vec2 press{540, 500};
  // The failing cases each break one condition. The limits lie between neighbours: 0.69 s flies
  // and 0.7 s does not, 201 pixels up fly and 200 do not. 150 pixels sideways pass with a rise of
  // 201, but 250 do not.
  for (const Case& c : {Case{"quick and steep", {690, 701}, 0.69f, true, true},
                        Case{"too sideways", {790, 701}, 0.5f, true, false},
                        Case{"too slow", {540, 900}, 0.7f, true, false},
                        Case{"too short", {540, 700}, 0.3f, true, false},
                        Case{"downward", {540, 100}, 0.3f, true, false},
                        // No charge can be used in this game and beginFly is off.
                        Case{"no permission", {540, 900}, 0.3f, false, false}}) {
    // Drops the calls recorded so far, so the list taken after the release belongs to this case
    // alone.
    Take();
    levelData->beginFly = c.beginFly;
    counter->values.fly = 3;
    control->pressPosition = press;
    // Dates the press back by heldFor, which gives the hold its length without running any steps.
    control->pressTime = static_cast<float>(engine->time().fixedTime) - c.heldFor;
    hub->mouse = c.release;
    control->OnPointerUp();
    const std::vector<std::string> calls = Take();
    const bool flew = std::find(calls.begin(), calls.end(), "character.StartFly") != calls.end();
    EXPECT_EQ(flew, c.flies) << c.name;
    // A flight uses up one of the three charges; a refused swipe must not cost any.
    EXPECT_EQ(counter->values.fly, c.flies ? 2 : 3) << c.name;
    EXPECT_FALSE(control->dragging);
  }
}

TEST_F(ControlTest, MenuPressStartsPlayFrom200PixelsUp) {
  struct Case {
    float y;
    GameState after;
  };
  // 199 and 200 show that the limit itself already counts as a start.
  for (const Case& c : {Case{199, GameState::MENU}, Case{200, GameState::GAME}}) {
    hub->state = GameState::MENU;
    hub->p = GameState::NONE;
    hub->mouse = {540, c.y};
    control->OnPointerDown();
    EXPECT_EQ(hub->state, c.after) << "y " << c.y;
  }
}

TEST_F(ControlTest, PressInTheGameRemembersWhereAndWhen) {
  hub->mouse = {300, 400};
  control->OnPointerDown();
  EXPECT_EQ(control->pressPosition, engine::Vec2(300, 400));
  // The fixed-step clock, the same one from which the swipe test sets its hold times.
  EXPECT_EQ(control->pressTime, static_cast<float>(engine->time().fixedTime));
}

}  // namespace
}  // namespace Quib::Application
