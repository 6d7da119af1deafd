/*
 * Runs the opening of a race by pinning the ball to an animated anchor and then throwing it.
 * OnCreate freezes the ball's body and tweens it to startPosition, PlayOpening starts the
 * animation, and that animation's events call Shoot and then Ready.
 */
#include "core/KaiChang.hpp"

#include "core/Controller.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "racers/Character.hpp"

namespace Quib::Application {

namespace {
engine::Rigidbody* BodyOf(Character* character) {
  return character ? character->GetComponents().rigidBody : nullptr;
}
}  // namespace

void KaiChang::OnStart() {
  Entity::OnStart();
  if (bindingTarget) startPosition = bindingTarget->position() + holdOffset;
  if (ani) {
    ani->SetHandler("Shoot", std::function<void()>([this] { Shoot(); }));
    ani->SetHandler("Ready", std::function<void()>([this] { Ready(); }));
  }
}

void KaiChang::OnCreate() {
  Entity::OnCreate();
  launched = false;
  if (controller) controller->cameras.pauseFallow = true;
  if (engine::Rigidbody* body = BodyOf(character)) body->SetConstraints(engine::RigidbodyConstraints::kFreezeAll);
  if (character) character->Sequence({Move(character, 0.3, startPosition)});
  Sequence({Delay(this, 0.2), Finish(this, [this] { PlayOpening(); })});
}

void KaiChang::PlayOpening() {
  holding = true;
  if (ani) ani->Play(kOpeningState);
}

void KaiChang::Update() {
  // Repeated each frame because the animation moves the anchor and the ball has to follow it.
  if (holding && character && bindingTarget) character->transform().SetPosition(bindingTarget->position() + holdOffset);
}

void KaiChang::Shoot() {
  if (launched) return;
  if (controller) controller->cameras.pauseFallow = false;
  // Ends the pinning in Update, which would otherwise pull the ball back to the anchor after the
  // impulse.
  holding = false;
  // Set even without a character, so Ready can still remove the scene.
  launched = true;
  if (!character) return;
  character->SetBoost();
  if (engine::Rigidbody* body = BodyOf(character)) {
    // Position has to be unfrozen before the impulse, or the body could not move; rotation stays
    // locked.
    body->SetConstraints(engine::RigidbodyConstraints::kFreezeRotation);
    body->AddForce(launchForce, engine::ForceMode::Impulse);
  }
}

void KaiChang::Ready() {
  if (launched) Destroy(true);
}

}  // namespace Quib::Application
