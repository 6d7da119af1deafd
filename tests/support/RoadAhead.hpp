#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Quib::Application::Testing {

/// What a scripted driver sees of the road ahead of the ball: obstacles (colliders on the
/// obstacle layer tagged "SHAPE" or "BLOCK") in a box, and the nearest object with a tag. The
/// hit list is kept from query to query, so a query allocates only on a new record of hits.
class RoadAhead {
 public:
  /// Whether an obstacle touches the unturned box at `centre` with `halfExtents`.
  bool Obstructed(const engine::Vec3& centre, const engine::Vec3& halfExtents);
  /// The nearest active object tagged `tag` from just behind the ball to `range` ahead of it.
  static const engine::GameObject* Nearest(const engine::Vec3& ball, const std::string& tag, float range);

 private:
  std::vector<engine::Collider*> hits_;
};

}  // namespace Quib::Application::Testing
