#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.hpp"

namespace engine {

/// A triangle mesh for colliders that do not fall: without a body or on a kinematic body.
/// On a dynamic body it is left out of the body's shape (with a warning).
class MeshCollider : public Collider {
 public:
  MeshCollider() : Collider(Kind::Mesh) {}
  /// Local vertices and three indices per triangle; an empty mesh collides with nothing.
  void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

 private:
  std::vector<Vec3> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
