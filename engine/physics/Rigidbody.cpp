/*
 * Keeps a body's settings and velocities and carries them to its Bullet body. Setters store the
 * value and mark it dirty, and BulletWorld is told that something changed if the body has a slot.
 * Velocities and forces go to the Bullet body directly, after a Refresh. While proxy_ is set,
 * Bullet holds the true velocity; otherwise velocity_ and angularVelocity_ do, so code can set a
 * speed before the body joins.
 */
#include "engine/physics/Rigidbody.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/physics/BulletWorld.hpp"

namespace engine {

namespace {

// Multiplies axis by axis, so a factor of 0 drops an axis and 1 keeps it: (3, 2, 1) with (1, 0, 1)
// gives (3, 0, 1).
btVector3 Freeze(const btVector3& v, const btVector3& factor) { return v * factor; }

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  if (slot_ >= 0)
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->bullet().RemoveBody(*this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->bullet().AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->bullet().RemoveBody(*this);
}

void Rigidbody::OnDestroy() { OnDisable(); }

void Rigidbody::Touch(uint8_t bits) {
  // Bits add up, also without a slot: SetMass and then SetKinematic leave both kProps and kRebuild
  // set.
  dirty_ |= bits;
  if (slot_ >= 0)
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->bullet().MarkChanged();
}

void Rigidbody::SetMass(float mass) {
  // Bullet takes a mass of 0 for a static body, so SetMass(0) stores 0.0001 and the body stays
  // dynamic.
  mass_ = std::max(mass, 1e-4f);
  Touch(kProps);
}

void Rigidbody::SetDrag(float drag) {
  drag_ = std::max(drag, 0.0f);
  Touch(kProps);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(drag, 0.0f);
  Touch(kProps);
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  Touch(kProps);
}

void Rigidbody::SetKinematic(bool kinematic) {
  // Writing the same value again must not cost a rebuild.
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  Touch(kRebuild);  // pairs are filtered by kind: the body joins afresh
}

void Rigidbody::SetConstraints(int constraints) {
  // Drops bits that name no axis: -11 & 126 is 116, which freezes position Y and all three
  // rotations.
  constraints_ = constraints & RigidbodyConstraints::kFreezeAll;
  Touch(kProps);
  // Frozen axes hold from now on, also for what was already moving.
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->bullet().Refresh(*this);
  if (!proxy_) {
    // Writing the kept velocities back through the setters clears the newly frozen axes: (3, 2, 0)
    // with position Y frozen becomes (3, 0, 0).
    SetVelocity(velocity_);
    SetAngularVelocity(angularVelocity_);
  }
}

void Rigidbody::SetFriction(float friction) {
  friction_ = friction;
  Touch(kProps);
}

void Rigidbody::SetBounce(float bounce) {
  bounce_ = bounce;
  Touch(kProps);
}

Vec3 Rigidbody::velocity() const {
  return proxy_ ? ToVec3(proxy_->body->getLinearVelocity()) : velocity_;
}

Vec3 Rigidbody::angularVelocity() const {
  return proxy_ ? ToVec3(proxy_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetVelocity(const Vec3& v) {
  // Setters only mark changes, so the body is refreshed before proxy_ and its factors are read.
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->bullet().Refresh(*this);
  if (proxy_) {
    proxy_->body->setLinearVelocity(Freeze(ToBt(v), proxy_->body->getLinearFactor()));
    return;
  }
  using RC = RigidbodyConstraints;
  velocity_ = Vec3((constraints_ & RC::kFreezePositionX) ? 0 : v.x, (constraints_ & RC::kFreezePositionY) ? 0 : v.y,
                   (constraints_ & RC::kFreezePositionZ) ? 0 : v.z);
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->bullet().Refresh(*this);
  if (proxy_) {
    proxy_->body->setAngularVelocity(Freeze(ToBt(w), proxy_->body->getAngularFactor()));
    return;
  }
  using RC = RigidbodyConstraints;
  angularVelocity_ = Vec3((constraints_ & RC::kFreezeRotationX) ? 0 : w.x, (constraints_ & RC::kFreezeRotationY) ? 0 : w.y,
                          (constraints_ & RC::kFreezeRotationZ) ? 0 : w.z);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (isKinematic_) return;
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->bullet().Refresh(*this);
  if (!proxy_) return;  // not in a world: nothing moves it
  btRigidBody& b = *proxy_->body;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: b.applyCentralForce(f); break;
    // Bullet divides a force by the mass, and multiplying first cancels that: 3 units/s² on mass 2
    // is a force of 6.
    case ForceMode::Acceleration: b.applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: b.applyCentralImpulse(f); break;
    // This case writes the velocity itself, so it must apply the axis factor that Bullet's force
    // and impulse calls apply on their own.
    case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor()); break;
  }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (isKinematic_) return;
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->bullet().Refresh(*this);
  if (!proxy_) return;
  btRigidBody& b = *proxy_->body;
  const btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: b.applyTorque(t); break;
    // Inverting the inverse inertia tensor gives the world inertia. Bullet multiplies the torque
    // by the inverse again, which leaves the asked angular acceleration.
    case ForceMode::Acceleration: b.applyTorque(b.getInvInertiaTensorWorld().inverse() * t); break;
    case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor()); break;
  }
}

Vec3 Rigidbody::position() const {
  return proxy_ ? ToVec3(proxy_->body->getWorldTransform().getOrigin()) : transform().position();
}

}  // namespace engine
