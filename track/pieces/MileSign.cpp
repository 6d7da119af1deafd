/*
 * A touch first runs the base handler, then gives the rewards if there is a controller, and last
 * bursts the sign if the collider is solid.
 */
#include "track/pieces/MileSign.hpp"

#include "core/Controller.hpp"
#include "engine/physics/Collider.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Pool.hpp"
#include "framework/Sound.hpp"
#include "framework/Tweener_Color.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Scale.hpp"
#include "racers/Character.hpp"
#include "track/pieces/PickUpDecoration.hpp"

namespace Quib::Application {

void MileSign::OnTriggerEnterCharacter(engine::Collider& other) {
  Element::OnTriggerEnterCharacter(other);
  if (controller) {
    controller->playVibrateOneShot();
    Quib::Sound::Play(this, collision);
    if (controller->character) controller->character->playBombPs();
    controller->AddCoinAni(kReward);
  }
  // A trigger collider still earns the reward above but leaves the sign standing. The burst does
  // not depend on a controller.
  if (!other.isTrigger()) {
    // The burst reads the sign's place before the sign goes.
    PlayDecoration();
    Destroy(true);
  }
}

void MileSign::PlayDecoration() {
  // Without a controller the decoration handed on is null, so the call must accept that.
  PlayPickUpDecoration(controller ? controller->elements.coin.destroyDecoration1 : nullptr, Quib::GetPosition(this));
}

}  // namespace Quib::Application
