/*
 * Builds a view volume large enough to hold practically the whole scene.
 */
#include "framework/Culling.hpp"

namespace Quib {

engine::Mat4 Culling::Matrix(const engine::Mat4& worldToCamera) {
  constexpr float kReach = 99999.0f;
  const engine::Mat4 box = glm::ortho(-kReach, kReach, -kReach, kReach, 0.01f, kReach);
  const engine::Mat4 back = glm::translate(engine::Mat4(1.0f), engine::Vec3(0, 0, -kReach / 2));
  // Applies right to left: world to camera, then the shift of -49999.5 along z, then the box.
  return box * back * worldToCamera;
}

}  // namespace Quib
