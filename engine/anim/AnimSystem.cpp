/*
 * Ties the animators to the engine's update: the module passes the frame's scaled and unscaled
 * time steps to Animator::AdvanceAll.
 */
#include "engine/anim/AnimSystem.hpp"

#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"

namespace engine {

namespace {
AnimSystem* gCurrent = nullptr;
}

AnimSystem* AnimSystem::Install(Engine& engine) { return engine.AddModule(std::make_unique<AnimSystem>()); }

AnimSystem* AnimSystem::Current() { return gCurrent; }

AnimSystem::AnimSystem() : Module(kOrder) { gCurrent = this; }

AnimSystem::~AnimSystem() {
  // A system made later may have taken over the pointer, which must then stay.
  if (gCurrent == this) gCurrent = nullptr;
}

void AnimSystem::OnUpdate() {
  const Time& time = Time::Get();
  Animator::AdvanceAll(time.deltaTime, time.unscaledDeltaTime);
}

}  // namespace engine
