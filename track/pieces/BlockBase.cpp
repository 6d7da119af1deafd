#include "track/pieces/BlockBase.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

#include "core/Controller.hpp"
#include "racers/Character.hpp"

namespace Quib::Application {

void BlockBase::OnCreate() {
  Figure::OnCreate();
  activated = false;
}

void BlockBase::UpdateDistance(float ballZ) {
  if (activated) return;
  // Also when the ball is already past: a piece laid behind it activates at once.
  if (transform().position().z - ballZ <= triggerDis) {
    activated = true;
    Activate();
  }
}

void BlockBase::Update() {
  if (controller && controller->character) UpdateDistance(controller->character->transform().position().z);
  RecycleBehindCamera();
}

}  // namespace Quib::Application
