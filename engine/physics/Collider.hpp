#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Rigidbody;
class BulletWorld;
class ContactTracker;
namespace detail {
struct ColliderProxy;
}

/// Base of the colliders: a shape on its object, solid or a trigger. A collider belongs to the
/// nearest Rigidbody on its object or above it (the solid colliders of one body move as one
/// shape); without one it is a collider without a body, which follows its transform when code
/// moves it. Sizes are in the object's local units and follow its scale.
class Collider : public Component {
 public:
  enum class Kind { Box, Sphere, Capsule, Mesh };
  ~Collider() override;

  Kind kind() const { return kind_; }
  bool enabled() const override { return enabled_; }
  /// Off takes the collider out of the world; its contacts end without exit messages.
  void SetEnabled(bool enabled);
  bool isTrigger() const { return isTrigger_; }
  /// A trigger has no contact response and reports trigger messages instead of collisions.
  void SetTrigger(bool trigger);
  /// Centre of the shape in the object's local space.
  const Vec3& center() const { return center_; }
  void SetCenter(const Vec3& center);
  /// Surface of a collider without a body (a body's colliders use the body's values).
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounce() const { return bounce_; }
  void SetBounce(float bounce);
  /// The body this collider belongs to while it is in the world, or null.
  Rigidbody* attachedRigidbody() const { return owner_; }

 protected:
  explicit Collider(Kind kind);
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Subclasses call this when their size changes.
  void MarkShapeDirty();

 private:
  friend class BulletWorld;
  friend class ContactTracker;
  enum Dirty : uint8_t { kShapeDirty = 1, kMaterialDirty = 2 };
  void Changed();

  Kind kind_;
  bool enabled_ = true;
  bool isTrigger_ = false;
  Vec3 center_{0, 0, 0};
  float friction_ = 0.6f;
  float bounce_ = 0.0f;
  uint8_t dirty_ = kShapeDirty | kMaterialDirty;
  Rigidbody* owner_ = nullptr;
  int slot_ = -1;            // index in the world's collider list, -1 when out of the world
  uint32_t generation_ = 0;  // changes whenever the collider leaves the world or changes role
  std::unique_ptr<detail::ColliderProxy> proxy_;
};

}  // namespace engine
