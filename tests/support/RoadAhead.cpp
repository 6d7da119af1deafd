/*
 * Answers two questions about the road: whether a box holds an obstacle, asked of the physics
 * world, and which tagged object is nearest along z, found by walking the scene's objects.
 */
#include "tests/support/RoadAhead.hpp"

#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace Quib::Application::Testing {

bool RoadAhead::Obstructed(const engine::Vec3& centre, const engine::Vec3& halfExtents) {
  engine::PhysicsWorld::Current()->OverlapBox(centre, halfExtents, engine::Quat(1, 0, 0, 0),
                                              engine::LayerMask::Of(engine::LayerMask::kShape), hits_, true);
  // Being on the layer is not enough: a collider there with another tag does not count.
  for (const engine::Collider* c : hits_) {
    const std::string& tag = c->gameObject().tag();
    if (tag == "SHAPE" || tag == "BLOCK") return true;
  }
  return false;
}

const engine::GameObject* RoadAhead::Nearest(const engine::Vec3& ball, const std::string& tag, float range) {
  const engine::GameObject* best = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (const auto& go : engine::Scene::Get().objects()) {
    if (!go->activeInHierarchy() || go->tag() != tag) continue;
    const float dz = go->transform().position().z - ball.z;
    // Only z is compared, whatever the sideways distance. An object 0.5 behind the ball (dz -0.5)
    // beats one 3 ahead; with none in range the result is null.
    if (dz > -1 && dz < range && dz < nearest) {
      nearest = dz;
      best = go.get();
    }
  }
  return best;
}

}  // namespace Quib::Application::Testing
