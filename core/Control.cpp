/*
 * Splits steering into two halves: pointer moves only work out where the ball should go and how
 * fast, and Update carries that out frame by frame. `dragging` links them: the first move of a
 * drag raises it and a release lowers it. A press notes its place and time, which the release
 * compares to tell a swipe from a drag. The controller's state decides whether a touch counts as
 * play or as a menu tap.
 */
#include "core/Control.hpp"

#include <algorithm>
#include <cmath>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/LevelData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "framework/Button.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "racers/Character.hpp"
#include "ui/screens/Game.hpp"
#include "ui/screens/Menu.hpp"

namespace Quib::Application {

void Control::OnStart() {
  Entity::OnStart();
  auto* button = gameObject().GetComponent<Quib::Entities::Button>();
  if (!button) {
    engine::Log::Warn("Control needs a full-screen button on its object");
    return;
  }
  button->pointerUp.AddListener([this] { OnPointerUp(); });
  button->pointerDown.AddListener([this] { OnPointerDown(); });
  button->pointerMove.AddListener([this] { OnPointerMove(); });
}

void Control::OnPointerDown() {
  if (!controller) return;
  const engine::Vec2 pointer = controller->GetMousePosition();
  if (controller->state == GameState::GAME) {
    pressPosition = pointer;
    // The release measures against this value, so both ends must read the same fixed clock.
    pressTime = static_cast<float>(engine::Time::Get().fixedTime);
  } else if (controller->state == GameState::MENU) {
    if (pointer.y >= kPlayTapMinY && controller->screens.menu) controller->screens.menu->OnPlay();
  }
}

void Control::OnPointerUpdate() {
  if (!controller || controller->state != GameState::GAME) return;
  Character* character = controller->character;
  if (!character || !character->states.create || scale == 0 || factor == 0) return;
  const engine::Vec2 pointer = controller->GetMousePosition();
  // Pixels from the screen centre become world units: 200 pixels to the right at scale 100 give 2.
  const float fromCentre = (pointer.x - controller->GetWidth() / 2) / scale;
  const engine::Vec3 ball = character->transform().position();
  // The ball keeps the offset it had to the finger when the drag began.
  if (!dragging) dragOrigin = ball.x - fromCentre;
  steering = true;
  dragging = true;
  // With the ball at 1 and the finger at 2 when the drag begins, the origin is -1; moving the
  // finger to 3 sets the target to 2.
  target = engine::Vec2(dragOrigin + fromCentre, 0);
  lastPosition = engine::Vec2(ball.x, ball.y);
  remaining = lastPosition.x - target.x;
  moveRight = remaining < 0;
  // Recomputed on each move. A distance of 3 with factor 6 gives 0.6 a frame, about five frames.
  step = std::abs(remaining) / factor * 1.2f;
}

void Control::Update() {
  if (!controller) return;
  Character* character = controller->character;
  // The camera is placed further down, so it too follows only while a drag is on.
  if (!character || !character->states.create || !dragging) return;
  float x = character->transform().position().x;
  if (steering) {
    bool arrived;
    if (moveRight) {
      remaining += step;
      x += step;
      arrived = remaining >= 0;
    } else {
      remaining -= step;
      x -= step;
      arrived = remaining <= 0;
    }
    if (arrived) {
      steering = false;
      lastPosition = target;
    }
  }
  // Only the ball is limited, not the target: a finger dragged past the edge has to come back by
  // as much before the ball leaves it.
  x = std::clamp(x, -kMaxX, kMaxX);
  const engine::Vec3 local = Quib::GetPosition(character);
  Quib::SetPosition(character, x, local.y, local.z);

  Cameras& cams = controller->cameras;
  if (cams.pauseFallow || !cams.main) return;
  const engine::Vec3 cam = Quib::GetPosition(cams.main);
  // At the default tuning a ball at 4.5 asks for 2.25 and the camera stops at 2; the roll below
  // has no such limit.
  Quib::SetPosition(cams.main,
                    std::clamp(x * cameraPositionFactorX, cameraPositionRangeMinX, cameraPositionRangeMaxX),
                    character->GetCameraFollowY() + 2.2, cam.z);
  const engine::Vec3 rot = Quib::GetRotation(cams.main);
  Quib::SetRotation(cams.main, rot.x, rot.y, x * cameraRotationFactor);
}

void Control::OnPointerUp() {
  // Cleared before any check, so a release ends the drag in every state.
  dragging = false;
  if (!controller || controller->state != GameState::GAME) return;
  if (engine::Time::Get().fixedTime - pressTime >= kSwipeTime) return;
  const engine::Vec2 pointer = controller->GetMousePosition();
  const float dy = pointer.y - pressPosition.y;
  const float dx = pointer.x - pressPosition.x;
  // The swipe must be more upward than sideways: 250 up and 150 across passes, 250 up and 300
  // across does not.
  if (!(dy > kSwipeMinDistance && std::abs(dy) > std::abs(dx))) return;
  engine::Log::Debug("upward swipe");
  Character* character = controller->character;
  if (!character || !character->states.create) return;
  Counter* counter = controller->counter;
  const bool charge = counter && counter->CanUseFly() && !character->IsInFly();
  const bool free = controller->levelData && controller->levelData->beginFly;
  if (!charge && !free) return;
  // Runs for a free flight as well; UseFly stops at zero, so one can start with no charges left.
  if (counter) counter->UseFly();
  character->StartFly();
  if (controller->screens.game) controller->screens.game->StartFly();
}

}  // namespace Quib::Application
