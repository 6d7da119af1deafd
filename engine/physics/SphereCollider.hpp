#pragma once
#include "engine/physics/Collider.hpp"

namespace engine {

/// A sphere; its radius follows the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(Kind::Sphere) {}
  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
