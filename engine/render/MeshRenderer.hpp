#pragma once
#include "engine/render/Renderable.hpp"

namespace engine {

class MeshFilter;

/// Draws the mesh of the MeshFilter on its object with its material.
class MeshRenderer : public Renderable {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

  /// The MeshFilter on the same object, or null.
  MeshFilter* filter() const;
  /// The mesh's box in world space (the object's position alone without a mesh).
  Bounds worldBounds() const override;
  void Draw(const DrawContext& ctx) override;
};

}  // namespace engine
