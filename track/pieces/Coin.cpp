/*
 * Pays one coin per hand-out and supplies the burst and the decoration pool that the Collectable
 * flow asks for.
 */
#include "track/pieces/Coin.hpp"

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Pool.hpp"

namespace Quib::Application {

void Coin::OnCreate() {
  Collectable::OnCreate();
  isPaid = false;
  Spin(0, 180, 0);
}

bool Coin::Credit() {
  if (isPaid) return false;
  // Set before paying, and even without a counter, so the caller still gets true once and plays
  // the sound.
  isPaid = true;
  if (controller && controller->counter) {
    controller->counter->OnCoin(1);
    controller->counter->Save();
  }
  return true;
}

void Coin::OnTouchCredited() {
  Quib::Pool* bursts = controller ? controller->elements.coin.psChiJinbi : nullptr;
  Quib::Node* burst = bursts ? bursts->Create() : nullptr;
  if (!burst) return;
  // The parent is set before the position, so the coin's coordinates are applied under the coin's
  // own parent.
  burst->transform().SetParent(transform().parent());
  const engine::Vec3 at = Quib::GetPosition(this);
  Quib::SetPosition(burst, at.x, at.y + 0.5, at.z + 20);
  if (engine::ParticleSystem* ps = burst->GetComponents().particle) {
    // A pooled burst may still hold particles from its last use.
    ps->Clear();
    ps->Play();
  }
}

Quib::Pool* Coin::DecorationPool() const {
  return controller ? controller->elements.coin.destroyDecoration1 : nullptr;
}

}  // namespace Quib::Application
