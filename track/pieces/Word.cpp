#include "track/pieces/Word.hpp"

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "framework/Node_Rotation.hpp"
#include "ui/screens/Game.hpp"

namespace Quib::Application {

void Word::OnStart() {
  Collectable::OnStart();
  letter = static_cast<char>('A' + index);
}

void Word::OnCreate() {
  Collectable::OnCreate();
  isCollected = false;
  const engine::Vec3 r = Quib::GetRotation(this);
  Quib::SetRotation(this, r.x, 180, r.z);
  // Letters roll about their own face axis; coins turn about y.
  Spin(0, 0, 180);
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

void Word::OnTriggerEnterShape(engine::Collider& other) {
  Collectable::OnTriggerEnterShape(other);
  // Every obstacle body carries a solid box and a trigger of the same size: one step back per
  // body, not per collider.
  if (other.isTrigger()) return;
  engine::Vec3 p = transform().localPosition();
  p.z -= kShapeStepBack;
  transform().SetLocalPosition(p);
}

Quib::Pool* Word::DecorationPool() const {
  return controller ? controller->elements.words.destroyDecoration1 : nullptr;
}

}  // namespace Quib::Application
