#include "track/pieces/Word.hpp"

#include <cmath>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Pool.hpp"
#include "framework/Sound.hpp"
#include "framework/Tweener_Color.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "framework/Tweener_Rotate.hpp"
#include "framework/Tweener_Scale.hpp"
#include "racers/Character.hpp"
#include "track/pieces/PickUpDecoration.hpp"
#include "ui/screens/Game.hpp"

namespace Quib::Application {

void Word::OnStart() {
  Element::OnStart();
  letter = static_cast<char>('A' + index);
}

void Word::OnCreate() {
  Element::OnCreate();
  isAttracted = false;
  isDestroyed = false;
  isCollected = false;
  const engine::Vec3 r = Quib::GetRotation(this);
  Quib::SetRotation(this, r.x, 180, r.z);
  // Letters roll about their own face axis; coins turn about y.
  const double half = Math::Random(0.3, 0.5);
  Sequence({RotateBy(this, half, 0, 0, 180, engine::RotateMode::Beyond360), Loops(this, engine::LoopType::Incremental)});
}

void Word::OnRelease() {
  Element::OnRelease();
  isDestroyed = true;
}

void Word::Update() {
  Element::Update();
  if (isDestroyed || isAttracted || !controller) return;
  Character* player = controller->character;
  if (!player || !player->IsInFly()) return;
  const engine::Vec3 p = player->transform().position();
  if (std::abs(transform().position().z - p.z) > kAttractDistance) return;
  isAttracted = true;
  Sequence({Move(this, kAttractTime, p.x, p.y, p.z + kAttractAhead), Finish(this, [this] { OnFlyCollected(); })});
}

bool Word::Collect() {
  if (isCollected) return false;
  isCollected = true;
  Counter* counter = controller ? controller->counter : nullptr;
  if (!counter) return true;
  const int slot = counter->CollectLetter(letter);
  counter->Save();
  if (Screens::Game* game = controller->screens.game) game->CollectLetter(letter, slot);
  return true;
}

void Word::OnFlyCollected() {
  if (isDestroyed) return;
  if (Collect()) Quib::Sound::Play(this, collision);
}

void Word::OnTriggerEnterCharacter(engine::Collider& other) {
  Element::OnTriggerEnterCharacter(other);
  if (Collect()) {
    if (controller) controller->playVibrateOneShot();
    Quib::Sound::Play(this, collision);
  }
  if (!other.isTrigger()) {
    Destroy(true);
    PlayDecoration();
  }
}

void Word::OnTriggerEnterShape(engine::Collider& other) {
  Element::OnTriggerEnterShape(other);
  // Every obstacle body carries a solid box and a trigger of the same size: one step back per
  // body, not per collider.
  if (other.isTrigger()) return;
  engine::Vec3 p = transform().localPosition();
  p.z -= kShapeStepBack;
  transform().SetLocalPosition(p);
}

void Word::PlayDecoration() {
  PlayPickUpDecoration(controller ? controller->elements.words.destroyDecoration1 : nullptr, Quib::GetPosition(this));
}

}  // namespace Quib::Application
