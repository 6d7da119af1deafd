#include "racers/FinishLine.hpp"

#include <algorithm>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/Race.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/tween/TweenModule.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Pool.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "framework/Tweener_Rotate.hpp"
#include "racers/Character.hpp"
#include "racers/FinishJump.hpp"

namespace Quib::Application {

int FinishLine::LineCount() const {
  return static_cast<int>(std::min({lines.size(), jumps.size(), static_cast<size_t>(kSlots)}));
}

void FinishLine::OnCreate() {
  Entities::Plane::OnCreate();
  rewardIndex = -1;
  jumped = false;
  entered = false;
  finishing = false;
  passedLine = 0;
  freeSlots.clear();
  for (int i = 0; i < kSlots; ++i) freeSlots.push_back(i);
  // Lines without a pad, and pads beyond the five lanes, are left out.
  for (int i = 0; i < LineCount(); ++i) {
    Quib::Node* line = lines[static_cast<size_t>(i)];
    FinishJump* pad = jumps[static_cast<size_t>(i)];
    if (!line || !pad) continue;
    line->Create(true);
    pad->Create(true);
    Quib::SetColor(line, pad->color[0]);
    const int k = Quib::Math::Random(0, static_cast<int>(freeSlots.size()) - 1);
    Quib::SetPositionX(pad, freeSlots[static_cast<size_t>(k)] * 2 - 4);
    freeSlots.erase(freeSlots.begin() + k);
  }
}

void FinishLine::OnRelease() {
  Entities::Plane::OnRelease();
  rewardIndex = -1;
}

void FinishLine::OnTriggerEnter(engine::Collider& other) {
  if (!jumped) entered = true;
}

void FinishLine::SetFinishJumpId(int id) {
  if (id < 1 || rewardIndex >= 0 || id > LineCount()) return;
  jumped = true;
  rewardIndex = id - 1;
  Character* player = controller ? controller->character : nullptr;
  if (player) player->autoRoll = true;
  target = lines[static_cast<size_t>(rewardIndex)]->transform().position();
  if (!controller) return;
  if (engine::Camera* cam = controller->cameras.camera) {
    if (engine::TweenModule* tweens = engine::TweenModule::Current()) {
      engine::Tween t = tweens->To([cam] { return cam->fieldOfView; }, [cam](float v) { cam->fieldOfView = v; },
                                   90.0f, 1.5);
      t.SetTarget(cam);
      t.SetLink(*cam);
    }
  }
  if (Quib::Node* camera = controller->cameras.main) {
    camera->Sequence({Quib::MoveBy(camera, 2.0, 0, 5, 0)});
    camera->Sequence({Quib::RotateBy(camera, 2.0, 20, 0, 0, engine::RotateMode::Beyond360)});
  }
}

void FinishLine::Update() {
  // The finish plane is given back by the plane generator, not by the distance rule.
  Character* player = controller ? controller->character : nullptr;
  if (!player || !player->states.create) return;
  engine::Rigidbody* body = player->GetComponents().rigidBody;
  const engine::Vec3 p = player->transform().position();
  const float vz = body ? body->velocity().z : 0.0f;
  const int count = LineCount();

  if (jumped) {
    if (p.z > target.z + kStopPast) {
      jumped = false;
      if (body) {
        body->SetVelocity({0, 0, 0});
        body->SetConstraints(engine::RigidbodyConstraints::kFreezeAll);
      }
      if (rewardIndex > 1 && controller && controller->counter)
        controller->AddCoinAni(controller->counter->values.runCoins * (rewardIndex - 1));
      Quib::Pool* bursts = controller ? controller->elements.coin.psChiJinbi : nullptr;
      const engine::Vec3 line = lines[static_cast<size_t>(rewardIndex)]->transform().localPosition();
      for (int i = 0; i < 2 && bursts; ++i) {
        Quib::Node* burst = bursts->Create();
        if (!burst) break;
        // Placed where a child of the ramp would be, but left under its pool: parented to the
        // ramp it would go dark with it and be handed out dark to the next coin.
        burst->transform().SetPosition(transform().TransformPoint({p.x, line.y + 2.5f, line.z + 20.0f}));
        if (engine::ParticleSystem* ps = burst->GetComponents().particle) {
          ps->Clear(true);
          ps->Play(true);
        }
      }
      ShowFinish();
    } else if (body && vz < kRollSpeed && (target.z > p.z + kPushAhead || vz < kRestSpeed)) {
      // Pushed on while the line is far; a ball that stalls short of it is pushed too. The
      // push is a force over the frame's time, so the roll is the same at any frame rate.
      const float dt = static_cast<float>(engine::Time::Get().deltaTime);
      body->AddForce({0, 0, kRollForce * dt}, engine::ForceMode::Impulse);
    }
    for (int i = passedLine; i < count; ++i) {
      Quib::Node* line = lines[static_cast<size_t>(i)];
      if (p.z > line->transform().position().z - 5.0f) {
        Quib::SetColor(line, jumps[static_cast<size_t>(i)]->color[1]);
        passedLine = i;
      }
    }
  } else if (entered && !finishing) {
    // No pad touched: once the player is past the race's end and has come to rest, wherever
    // that is on the ramp, the race finishes with index 1.
    const float trackEnd = controller && controller->race ? static_cast<float>(controller->race->GetTrackDistance()) : 0;
    if (p.z >= trackEnd && vz < kRestSpeed) {
      if (rewardIndex < 1) rewardIndex = 1;
      ShowFinish();
    }
  }
}

void FinishLine::ShowFinish() {
  if (finishing || !controller) return;
  finishing = true;
  Controller* hub = controller;
  hub->Sequence({Quib::Delay(hub, 0.5), Quib::Finish(hub, [this] { EnterFinish(); })});
}

void FinishLine::EnterFinish() {
  if (controller) controller->ChangeState(GameState::FINISH, 1);
}

}  // namespace Quib::Application
