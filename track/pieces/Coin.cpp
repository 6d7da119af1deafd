#include "track/pieces/Coin.hpp"

#include "engine/core/GameObject.hpp"

#include <cmath>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/ParticleSystem.hpp"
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

namespace Quib::Application {

void Coin::OnCreate() {
  Element::OnCreate();
  isAttracted = false;
  isDestroyed = false;
  isPaid = false;
  const double half = Math::Random(0.3, 0.5);
  Sequence({RotateBy(this, half, 0, 180, 0, engine::RotateMode::Beyond360), Loops(this, engine::LoopType::Incremental)});
}

void Coin::OnRelease() {
  Element::OnRelease();
  isDestroyed = true;
}

void Coin::Update() {
  Element::Update();
  if (isDestroyed || isAttracted || !controller) return;
  Character* player = controller->character;
  if (!player || !player->IsInFly()) return;
  const engine::Vec3 p = player->transform().position();
  if (std::abs(transform().position().z - p.z) > kAttractDistance) return;
  isAttracted = true;
  // The target is read once, when the pull starts: ahead of the player, not at it.
  Sequence({Move(this, kAttractTime, p.x, p.y, p.z + kAttractAhead), Finish(this, [this] { OnFlyCollected(); })});
}

bool Coin::Pay() {
  if (isPaid) return false;
  isPaid = true;
  if (controller && controller->counter) {
    controller->counter->OnCoin(1);
    controller->counter->Save();
  }
  return true;
}

void Coin::OnFlyCollected() {
  if (isDestroyed) return;
  if (Pay()) Quib::Sound::Play(this, collision);
}

void Coin::OnTriggerEnterCharacter(engine::Collider& other) {
  Element::OnTriggerEnterCharacter(other);
  if (Pay()) {
    if (controller) controller->playVibrateOneShot();
    if (Quib::Pool* bursts = controller ? controller->elements.coin.psChiJinbi : nullptr) {
      if (Quib::Node* burst = bursts->Create()) {
        burst->transform().SetParent(transform().parent());
        const engine::Vec3 at = Quib::GetPosition(this);
        Quib::SetPosition(burst, at.x, at.y + 0.5, at.z + 20);
        if (engine::ParticleSystem* ps = burst->GetComponents().particle) {
          ps->Clear();
          ps->Play();
        }
      }
    }
    Quib::Sound::Play(this, collision);
  }
  // A trigger of the player credits the coin but leaves it; only the ball itself picks it up.
  if (!other.isTrigger()) {
    Destroy(true);
    PlayDecoration();
  }
}

void Coin::PlayDecoration() {
  PlayPickUpDecoration(controller ? controller->elements.coin.destroyDecoration1 : nullptr, Quib::GetPosition(this));
}

}  // namespace Quib::Application
