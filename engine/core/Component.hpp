#pragma once
#include <cstdint>

#include "engine/core/Object.hpp"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

/// Anything attached to a game object. The scene calls the lifecycle hooks; engine
/// components (colliders, renderers, sources) use them to join and leave their systems.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  /// Components that can be switched off on their own (behaviours, colliders, renderers).
  virtual bool enabled() const { return true; }
  /// True while the object is active in the hierarchy and the component is enabled.
  bool isActiveAndEnabled() const { return enabledCalled_; }
  bool awoken() const { return awoken_; }
  /// This component as a Behaviour, or null: one virtual call where a dynamic_cast walks the
  /// class tree (contact delivery asks it of every component of both objects, every step).
  virtual Behaviour* AsBehaviour() { return nullptr; }

 protected:
  // Lifecycle, in the order the scene runs them. Awake runs once, the first time the object
  // is active in the hierarchy; OnEnable/OnDisable pair up; OnDestroy runs once at deletion.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// Called once per frame, before the first FixedUpdate, for behaviours since enabled.
  virtual void Start() {}

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  bool awoken_ = false;
  bool enabledCalled_ = false;   // OnEnable ran without a matching OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyedCalled_ = false;
  uint8_t listState_ = 0;        // behaviours: 0 unlisted, 1 in the active list, 2 waiting to join
};

}  // namespace engine
