/*
 * Finds the MeshFilter on its object at each call and uses its drawMesh for both the bounds and
 * the drawing, so a mesh replaced in the filter, or an own copy made there, takes effect at once.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"

namespace engine {

MeshFilter* MeshRenderer::filter() const { return gameObject().GetComponent<MeshFilter>(); }

Bounds MeshRenderer::worldBounds() const {
  const MeshFilter* f = filter();
  const Mesh* m = f ? f->drawMesh() : nullptr;
  if (!m) return Renderable::worldBounds();
  return m->bounds().Transformed(transform().localToWorld());
}

void MeshRenderer::Draw(const DrawContext& ctx) {
  MeshFilter* f = filter();
  Mesh* mesh = f ? f->drawMesh() : nullptr;
  Material* m = drawMaterial();
  // Without a filter, a mesh or a material there is nothing to draw, and the call ends quietly.
  if (mesh && m) DrawMesh(*m, *mesh, ctx, transform().localToWorld());
}

}  // namespace engine
