#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

/// Position, rotation and scale relative to the parent, with cached world queries.
class Transform : public Component {
 public:
  Transform() = default;
  ~Transform() override;

  // Local values.
  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& p);
  void SetLocalRotation(const Quat& q);
  void SetLocalScale(const Vec3& s);
  /// Local Euler angles in degrees (z, then x, then y), each in [0, 360).
  Vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

  // World values.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
  /// World scale, ignoring rotation skew.
  Vec3 lossyScale() const;
  void SetPosition(const Vec3& world);
  void SetRotation(const Quat& world);
  void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

  const Mat4& localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const;
  Vec3 InverseTransformDirection(const Vec3& world) const;
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  /// Re-parents; with worldPositionStays the world placement is kept, else the local values.
  void SetParent(Transform* parent, bool worldPositionStays = false);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// Child by name, or a path "a/b/c"; null when absent.
  Transform* Find(const std::string& path) const;
  Transform* root();
  bool IsChildOf(const Transform* ancestor) const;

  /// Increases whenever this transform's world placement may have changed.
  uint64_t version() const { return version_; }
  /// Increases whenever any transform's placement may have changed, so a system can skip
  /// looking through its objects when nothing moved.
  static uint64_t anyVersion() { return anyVersion_; }

 protected:
  void MarkDirty();
  virtual void OnTransformChanged() {}

 private:
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Mat4 world_{1.0f};
  mutable bool worldDirty_ = true;
  uint64_t version_ = 1;
  static inline uint64_t anyVersion_ = 1;
  friend class GameObject;
  friend class Scene;
};

}  // namespace engine
