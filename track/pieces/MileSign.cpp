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

namespace Quib::Application {

namespace {

constexpr double kDecorationScale = 5;
constexpr double kDecorationTime = 0.5;

/// Held by the burst's last callback: the sign may be handed out again before it ends.
struct DecorationRecord {
  Quib::Node* decoration = nullptr;
};

}  // namespace

void MileSign::OnTriggerEnterCharacter(engine::Collider& other) {
  Element::OnTriggerEnterCharacter(other);
  if (controller) {
    controller->playVibrateOneShot();
    Quib::Sound::Play(this, collision);
    if (controller->character) controller->character->playBombPs();
    controller->AddCoinAni(kReward);
  }
  if (!other.isTrigger()) {
    // The burst reads the sign's place before the sign goes.
    PlayDecoration();
    Destroy(true);
  }
}

void MileSign::PlayDecoration() {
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
