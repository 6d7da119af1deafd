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

namespace Quib::Application {

namespace {

/// The pick-up decoration grows to this scale while it fades out over kDecorationTime.
constexpr double kDecorationScale = 5;
constexpr double kDecorationTime = 0.5;

/// What the decoration's last callback needs, held apart from the coin: the coin may be
/// handed out again before the decoration ends.
struct DecorationRecord {
  Quib::Node* decoration = nullptr;
};

}  // namespace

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
  Quib::Pool* pool = controller ? controller->elements.coin.destroyDecoration1 : nullptr;
  Quib::Node* decoration = pool ? pool->Create() : nullptr;
  if (!decoration) return;
  Quib::SetPosition(decoration, Quib::GetPosition(this));
  Quib::SetRotation(decoration, -90, 0, 0);
  Quib::SetScale(decoration, 0);
  Quib::SetFade(decoration, 1);
  const DecorationRecord record{decoration};
  decoration->Sequence({Quib::Scale(decoration, kDecorationTime, kDecorationScale)});
  decoration->Sequence({Fade(decoration, kDecorationTime, 0), Finish(decoration, [record] {
                          record.decoration->Destroy(true);
                        })});
}

}  // namespace Quib::Application
