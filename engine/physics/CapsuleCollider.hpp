#pragma once
#include "engine/physics/Collider.hpp"

namespace engine {

/// A capsule along one local axis; `height` is the full length, caps included.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider(Kind::Capsule) {}
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  /// Axis of the capsule: 0 x, 1 y, 2 z.
  int direction() const { return direction_; }
  void SetDirection(int axis);

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
