/*
 * Removes its object after a delay, leaving a short-lived effect in its place.
 */
#include "core/M_AutoDestroy.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/tween/TweenModule.hpp"

namespace Quib::Application {

void M_AutoDestroy::Start() {
  if (destroyTime >= 0) RunAfter(destroyTime, [this] { SelfDestruct(); });
}

void M_AutoDestroy::SelfDestruct() {
  // Tweens aimed at the transform are ended first, so none goes on writing to it once the object
  // is destroyed.
  if (engine::TweenModule* tweens = engine::TweenModule::Current()) tweens->KillTarget(&transform());
  if (destroyFx) {
    if (engine::GameObject* fx = engine::Instantiate(destroyFx)) {
      fx->transform().SetPosition(transform().position());
      // The effect gets this same component, so it removes itself after kFxTime.
      auto* timer = fx->AddComponent<M_AutoDestroy>();
      timer->destroyTime = kFxTime;
    }
  }
  gameObject().scene().Destroy(&gameObject());
}

}  // namespace Quib::Application
