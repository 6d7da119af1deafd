#pragma once
#include <span>

#include "engine/core/Math.hpp"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One point of a solid contact, seen from the receiving collider.
struct ContactPoint {
  Vec3 point{0};           ///< world position, midway between the two surfaces
  Vec3 normal{0};          ///< unit, from the other collider towards this one
  float separation = 0;    ///< distance between the surfaces; negative while they overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

/// What OnCollisionEnter and OnCollisionExit receive. Valid only during the call: copy what
/// must be kept.
struct Collision {
  Collider* collider = nullptr;      ///< the other collider
  GameObject* gameObject = nullptr;  ///< the other collider's object
  Rigidbody* rigidbody = nullptr;    ///< the body the other collider belongs to, or null
  /// Velocity of the other body minus this one's, at the time of the message.
  Vec3 relativeVelocity{0};
  /// Contact points of the step that began the contact; empty on exit.
  std::span<const ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
  /// The other collider's transform.
  Transform& transform() const;
};

}  // namespace engine
