/*
 * Lays boost pads along the road, trying one random spot per Create call. A free spot moves the
 * cursor on by 50, a blocked one by 10, and the next call draws a new lateral position.
 */
#include "track/generators/Boost.hpp"

#include <vector>

#include "core/Controller.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Pool.hpp"

namespace Quib::Application::Generators {

// With a look-ahead of 300, the first try waits until the camera reaches z = 120, where the cursor
// is 180 away.
void Boost::Reset() { position = {0, 0, RaceDistance()}; }

bool Boost::State() const { return active && position.z - CameraZ() <= kLookAhead; }

void Boost::Create() {
  if (!State()) return;
  const engine::Vec3 point(Math::Random(-kHalfWidth, kHalfWidth), position.y + kHeight, position.z);
  if (!IsFree(point)) {
    position.z += kRetryStep;
    return;
  }
  if (Quib::Pool* pool = controller ? controller->elements.boost.elements : nullptr)
    if (Quib::Node* pad = pool->Create()) Quib::SetPosition(pad, point);
  // Advances even when no pad could be had, so a missing pool cannot hold the cursor in place.
  position.z += kStep;
}

bool Boost::IsFree(const engine::Vec3& point) {
  engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
  if (!world) return true;
  // Kept between calls to reuse its storage; the answer comes from the returned count.
  static thread_local std::vector<engine::Collider*> hits;
  const int layer = engine::LayerMask::NameToLayer("SHAPE");
  // The query brings what code placed this frame into the world first, so figures laid
  // earlier in the same frame are seen.
  return world->OverlapBox(point, engine::Vec3(kClearance), engine::Quat(1, 0, 0, 0), engine::LayerMask::Of(layer), hits,
                           true) == 0;
}

}  // namespace Quib::Application::Generators
