#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.hpp"

namespace engine {

class Collider;
struct Collision;

/// A component with per-frame hooks: what game code derives from.
/// Hooks run in this order each frame: Start (once), FixedUpdate (per physics step),
/// Update, LateUpdate. Contact hooks run after each physics step.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const override { return enabled_; }
  Behaviour* AsBehaviour() final { return this; }
  /// Switches the behaviour on or off; runs OnEnable/OnDisable when the object is active.
  void SetEnabled(bool enabled);

  using RoutineId = uint64_t;
  /// Calls `fn` after `delay` seconds (scaled time, or unscaled). Stopped when this
  /// behaviour is disabled or destroyed.
  RoutineId RunAfter(double delay, std::function<void()> fn, bool unscaled = false);
  /// Calls `fn` after `delay`, then again every time `fn` returns a delay >= 0; stops on < 0.
  RoutineId RunRoutine(double delay, std::function<double()> fn, bool unscaled = false);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool HasRoutines() const;

  // Per-frame hooks.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}

  // Contact hooks: solid contacts carry a record; triggers name the other collider.
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

 protected:
  friend class Scene;
  friend class GameObject;

 private:
  bool enabled_ = true;
};

}  // namespace engine
