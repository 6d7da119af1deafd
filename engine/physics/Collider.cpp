/*
 * Carries collider settings from game code to the physics world. The size and surface setters
 * store the value, raise a dirty bit and end in Changed, which flags the world so that its next
 * query looks through the colliders again; no Bullet shape is touched here. Joining and leaving go
 * through the enable and disable hooks, and slot_ tells whether the collider is listed.
 */
#include "engine/physics/Collider.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/BulletWorld.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace engine {

Transform& Collision::transform() const { return collider->transform(); }

// The proxy is made with the component, so a pooled collider first joining mid-race (an
// object built inactive) takes nothing from the heap.
Collider::Collider(Kind kind) : kind_(kind), proxy_(std::make_unique<detail::ColliderProxy>()) {}

// A collider still listed is taken out here, or the world would keep a dangling pointer. The
// subclass part is already gone by now.
Collider::~Collider() {
  if (slot_ >= 0)
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->bullet().RemoveCollider(*this);
}

void Collider::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->bullet().AddCollider(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->bullet().RemoveCollider(*this);
}

void Collider::OnDestroy() { OnDisable(); }

void Collider::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  gameObject().scene().RefreshComponent(*this);
}

// Raises no dirty bit: the proxy records the role it was built with, which can differ from
// isTrigger_ after this.
void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  Changed();
}

void Collider::SetCenter(const Vec3& center) {
  if (center == center_) return;
  center_ = center;
  MarkShapeDirty();
}

void Collider::SetFriction(float friction) {
  // Unlike the size setters, this does not skip an equal value, so repeating it marks the material
  // dirty again.
  friction_ = friction;
  dirty_ |= kMaterialDirty;
  Changed();
}

void Collider::SetBounce(float bounce) {
  bounce_ = bounce;
  dirty_ |= kMaterialDirty;
  Changed();
}

void Collider::MarkShapeDirty() {
  dirty_ |= kShapeDirty;
  Changed();
}

// Out of the world there is nothing to flag; the dirty bits stay set meanwhile.
void Collider::Changed() {
  if (slot_ >= 0)
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->bullet().MarkChanged();
}

void BoxCollider::SetSize(const Vec3& size) {
  if (size == size_) return;
  size_ = size;
  MarkShapeDirty();
}

void SphereCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  MarkShapeDirty();
}

void CapsuleCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
  if (height == height_) return;
  height_ = height;
  MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int axis) {
  if (axis == direction_) return;
  direction_ = axis;
  MarkShapeDirty();
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  MarkShapeDirty();
}

}  // namespace engine
