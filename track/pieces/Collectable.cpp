/*
 * Collects pieces either on a touch or at the end of an in-flight pull. Both paths go through
 * Credit, whose false result suppresses the sound and the other credit effects. OnCreate re-arms
 * the flags for a new hand-out, and OnRelease closes the pull path.
 */
#include "track/pieces/Collectable.hpp"

#include <cmath>

#include "core/Controller.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Sound.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "framework/Tweener_Rotate.hpp"
#include "racers/Character.hpp"
#include "track/pieces/PickUpDecoration.hpp"

namespace Quib::Application {

void Collectable::OnCreate() {
  Element::OnCreate();
  isAttracted = false;
  isDestroyed = false;
}

void Collectable::OnRelease() {
  Element::OnRelease();
  isDestroyed = true;
}

void Collectable::Spin(double x, double y, double z) {
  const double half = Math::Random(0.3, 0.5);
  // Incremental loops start each turn where the last one ended, so a piece turning by 180 degrees
  // that draws 0.4 s completes a full turn in 0.8 s.
  Sequence({RotateBy(this, half, x, y, z, engine::RotateMode::Beyond360), Loops(this, engine::LoopType::Incremental)});
}

void Collectable::Update() {
  Element::Update();
  // Tested after Element::Update, which may have released the piece this frame.
  if (isDestroyed || isAttracted || !controller) return;
  Character* player = controller->character;
  if (!player || !player->IsInFly()) return;
  const engine::Vec3 p = player->transform().position();
  if (std::abs(transform().position().z - p.z) > kAttractDistance) return;
  isAttracted = true;
  // The target is read once, when the pull starts: ahead of the player, not at it.
  Sequence({Move(this, kAttractTime, p.x, p.y, p.z + kAttractAhead), Finish(this, [this] { OnFlyCollected(); })});
}

void Collectable::OnFlyCollected() {
  // The piece can be released while the pull is still running; it is not paid then.
  if (isDestroyed) return;
  if (Credit()) Quib::Sound::Play(this, collision);
}

void Collectable::OnTriggerEnterCharacter(engine::Collider& other) {
  Element::OnTriggerEnterCharacter(other);
  if (Credit()) {
    if (controller) controller->playVibrateOneShot();
    OnTouchCredited();
    Quib::Sound::Play(this, collision);
  }
  // A trigger of the player credits the piece but leaves it; only the ball itself picks it up.
  if (!other.isTrigger()) {
    // Runs even when Credit returned false: a trigger may have credited the piece earlier, and the
    // ball still has to remove it.
    Destroy(true);
    PlayDecoration();
  }
}

void Collectable::PlayDecoration() { PlayPickUpDecoration(DecorationPool(), Quib::GetPosition(this)); }

}  // namespace Quib::Application
