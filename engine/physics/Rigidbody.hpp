#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class BulletWorld;
class ContactTracker;
namespace detail {
struct BodyProxy;
}

/// How AddForce and AddTorque apply their vector.
enum class ForceMode {
  Force,          ///< newtons, over the next physics step
  Acceleration,   ///< units/s², over the next step, whatever the mass
  Impulse,        ///< newton-seconds, at once
  VelocityChange  ///< units/s, at once, whatever the mass
};

/// Bits of Rigidbody::constraints. Frozen axes are world axes.
struct RigidbodyConstraints {
  static constexpr int kNone = 0;
  static constexpr int kFreezePositionX = 2;
  static constexpr int kFreezePositionY = 4;
  static constexpr int kFreezePositionZ = 8;
  static constexpr int kFreezeRotationX = 16;
  static constexpr int kFreezeRotationY = 32;
  static constexpr int kFreezeRotationZ = 64;
  static constexpr int kFreezePosition = 14;
  static constexpr int kFreezeRotation = 112;
  static constexpr int kFreezeAll = 126;
};

/// A simulated body. Dynamic bodies fall and are pushed, and write their world position and
/// rotation to the transform after each physics step; kinematic ones follow their transform
/// and push others. Setting the transform of a dynamic body teleports it and keeps its
/// velocity. Bodies never sleep, so code may drive them at any time. The solid colliders on
/// this object and on children without a nearer body make the body's shape.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  /// Kilograms; at least 1e-4.
  float mass() const { return mass_; }
  void SetMass(float mass);
  /// Linear drag: each step the velocity is divided by (1 + drag × step).
  float drag() const { return drag_; }
  void SetDrag(float drag);
  /// The same for the angular velocity.
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  /// RigidbodyConstraints bits; other bits (the game may pass -11) are ignored.
  int constraints() const { return constraints_; }
  void SetConstraints(int constraints);
  /// Surface of the body's colliders: friction (averaged with the other side) and bounce.
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounce() const { return bounce_; }
  void SetBounce(float bounce);

  /// World velocity, units/s. Writes zero the frozen axes.
  Vec3 velocity() const;
  void SetVelocity(const Vec3& v);
  /// World angular velocity, radians/s. Writes zero the frozen axes.
  Vec3 angularVelocity() const;
  void SetAngularVelocity(const Vec3& w);
  /// Ignored by kinematic bodies; frozen axes get nothing.
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

  /// World position of the body in the physics world (the transform's until it joins).
  Vec3 position() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class BulletWorld;
  friend class ContactTracker;
  enum Dirty : uint8_t { kRebuild = 1, kProps = 2 };
  void Touch(uint8_t bits);

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float friction_ = 0.6f;
  float bounce_ = 0.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = 0;
  Vec3 velocity_{0};         // kept while out of the world
  Vec3 angularVelocity_{0};
  uint8_t dirty_ = kRebuild | kProps;
  bool leaving_ = false;     // OnDisable is running: colliders look past this body
  int slot_ = -1;
  std::unique_ptr<detail::BodyProxy> proxy_;  // while in the world
  std::unique_ptr<detail::BodyProxy> spare_;  // out of it: the proxy of the last stay, reused on joining
};

}  // namespace engine
