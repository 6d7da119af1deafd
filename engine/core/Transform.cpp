/*
 * Keeps each node's placement as local position, rotation and scale, and derives world values
 * through the parent chain. Setters store a local value and call MarkDirty, which invalidates the
 * subtree; localToWorld rebuilds its cached matrix on the next read. Re-parenting also makes the
 * scene recompute activity, so it can run hooks.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

Transform::~Transform() = default;

void Transform::MarkDirty() {
  // Descends even if this node is already dirty, because the version of every descendant must rise
  // for those who compare it.
  worldDirty_ = true;
  ++version_;
  ++anyVersion_;
  OnTransformChanged();
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(const Vec3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
  localScale_ = s;
  MarkDirty();
}

const Mat4& Transform::localToWorld() const {
  if (worldDirty_) {
    // Applies scale first, then rotation, then translation: with scale 2, no rotation and position
    // (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0).
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorld() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

Quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vec3& world) {
  if (!parent_) {
    SetLocalPosition(world);
    return;
  }
  SetLocalPosition(Vec3(parent_->worldToLocal() * Vec4(world, 1.0f)));
}

void Transform::SetRotation(const Quat& world) {
  if (!parent_) {
    SetLocalRotation(world);
    return;
  }
  SetLocalRotation(glm::inverse(parent_->rotation()) * world);
}

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(localToWorld() * Vec4(local, 1.0f)); }
Vec3 Transform::InverseTransformPoint(const Vec3& world) const { return Vec3(worldToLocal() * Vec4(world, 1.0f)); }
Vec3 Transform::TransformDirection(const Vec3& local) const { return rotation() * local; }
Vec3 Transform::InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  // A cycle would make walks such as MarkDirty and root endless.
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  Vec3 wp;
  Quat wr;
  Vec3 ws;
  if (worldPositionStays) {
    // Read before unlinking, since these follow the old parent_.
    wp = position();
    wr = rotation();
    ws = lossyScale();
  }
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    // World scale 6 under parent scale 3 gives local 2. On an axis where the parent's scale is 0,
    // the world value is stored undivided.
    localScale_ = Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * wr) : wr;
    localPosition_ = parent_ ? Vec3(parent_->worldToLocal() * Vec4(wp, 1.0f)) : wp;
  }
  MarkDirty();
  // Activity follows the new parent.
  GameObject& go = gameObject();
  // Comes last, so hooks see the finished hierarchy and placement.
  go.scene().RefreshActivation(go);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  // Taken out before clamping, so the index counts the other siblings: moving A in A, B, C to 2
  // gives B, C, A. Oversized values mean last, which SetAsLastSibling uses.
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    // The first child with a matching name is taken, active or not, and there is no backtracking:
    // if it lacks the next part, a later sibling of the same name is not tried.
    for (Transform* c : cur->children_)
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  // Starts at this node, so a transform counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

}  // namespace engine
