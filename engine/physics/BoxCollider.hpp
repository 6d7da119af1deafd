#pragma once
#include "engine/physics/Collider.hpp"

namespace engine {

/// An axis-aligned box in the object's local space.
class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(Kind::Box) {}
  /// Full edge lengths in local units.
  const Vec3& size() const { return size_; }
  void SetSize(const Vec3& size);

 private:
  Vec3 size_{1, 1, 1};
};

}  // namespace engine
