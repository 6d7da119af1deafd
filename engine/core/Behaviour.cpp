/*
 * Passes a behaviour's enable switch and its routines on to the scene. The scene is reached
 * through gameObject(), whose pointer is set on attach.
 */
#include "engine/core/Behaviour.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag has already changed, so enabled() gives the new state during the refresh.
  gameObject().scene().RefreshComponent(*this);
}

Behaviour::RoutineId Behaviour::RunAfter(double delay, std::function<void()> fn, bool unscaled) {
  // The wrapper's negative result ends the routine after one call.
  return RunRoutine(
      delay,
      [f = std::move(fn)]() {
        f();
        return -1.0;
      },
      unscaled);
}

// Returns 0 and drops `fn` when the behaviour is not running; nothing waits for a later enable.
Behaviour::RoutineId Behaviour::RunRoutine(double delay, std::function<double()> fn, bool unscaled) {
  // A routine needs a running behaviour, as it is stopped on disable anyway.
  if (!isActiveAndEnabled()) return 0;
  return gameObject().scene().AddRoutine(*this, delay, std::move(fn), unscaled);
}

void Behaviour::StopRoutine(RoutineId id) { gameObject().scene().StopRoutine(id); }
void Behaviour::StopAllRoutines() { gameObject().scene().StopRoutines(*this); }
bool Behaviour::HasRoutines() const { return gameObject().scene().HasRoutines(*this); }

}  // namespace engine
