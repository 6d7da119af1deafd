/*
 * Draws a sprite as one textured quad whose mesh is kept between frames. Draw() works out the box
 * from size and pivot, applies the flips to the texture coordinates, rewrites the mesh only when
 * Holds() finds a difference, and hands it to DrawMesh with the sprite's own texture.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Shader.hpp"

namespace engine {

namespace {

// Whether the quad already has these corners, uvs and colour (opposite corners fix the rest).
bool Holds(const Mesh& m, const Vec3& mn, const Vec3& mx, const Vec4& uv, const Color& color) {
  const std::vector<Vec3>& v = m.vertices();
  const std::vector<Vec2>& t = m.uvs();
  const std::vector<Color>& c = m.colors();
  return v.size() == 4 && t.size() == 4 && c.size() == 4 && v[0] == Vec3(mn.x, mn.y, 0) &&
         v[2] == Vec3(mx.x, mx.y, 0) && t[0] == Vec2(uv.x, uv.y) && t[2] == Vec2(uv.z, uv.w) && c[0] == color;
}

void Fill(Mesh& m, const Vec4& uv, const Color& color) {
  m.SetNormals(std::vector<Vec3>(4, Vec3(0, 0, -1)));
  m.SetUvs({{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}});
  m.SetColor(color);
}

}  // namespace

// One material shared by the sprite renderers that have no other, so changing it changes them all.
const std::shared_ptr<Material>& SpriteRenderer::DefaultSpriteMaterial() {
  static const std::shared_ptr<Material> m = [] {
    auto mat = Material::Create("Sprites-Default", Shader::Find("Quib/Unlit"));
    mat->renderMode = RenderMode::Transparent;
    mat->cull = CullMode::Off;
    return mat;
  }();
  return m;
}

Bounds SpriteRenderer::localBounds() const {
  if (!sprite_) return Bounds{};
  const Vec2 size = sprite_->worldSize();
  // A 200x100 pixel sprite at 100 pixels per unit is 2 x 1 units; with pivot (0.5, 0.5) its box
  // runs from (-1, -0.5) to (1, 0.5).
  const Vec2 mn = -sprite_->pivot * size;
  return Bounds::FromMinMax(Vec3(mn, 0), Vec3(mn + size, 0));
}

Bounds SpriteRenderer::worldBounds() const { return localBounds().Transformed(transform().localToWorld()); }

void SpriteRenderer::Draw(const DrawContext& ctx) {
  if (!sprite_) return;
  Material* m = drawMaterial();
  if (!m) return;
  const Bounds b = localBounds();
  Vec4 uv = sprite_->uv();
  // Swapping the coordinates mirrors the picture within the same box: u from 0.25 to 0.5 becomes
  // 0.5 to 0.25, and the corners stay put.
  if (flipX) std::swap(uv.x, uv.z);
  if (flipY) std::swap(uv.y, uv.w);
  const Vec3 mn = b.min(), mx = b.max();
  if (!mesh_) {
    mesh_ = Mesh::Create("sprite");
    mesh_->SetVertices({{mn.x, mn.y, 0}, {mx.x, mn.y, 0}, {mx.x, mx.y, 0}, {mn.x, mx.y, 0}});
    // Set once: refills keep four corners in the same order, so these indices stay valid.
    mesh_->SetTriangles({0, 1, 2, 0, 2, 3});
    Fill(*mesh_, uv, color);
  } else if (!Holds(*mesh_, mn, mx, uv, color)) {
    // Only a changed sprite is refilled: an unchanged one keeps its mesh and uploaded buffers.
    mesh_->SetVertices({{mn.x, mn.y, 0}, {mx.x, mn.y, 0}, {mx.x, mx.y, 0}, {mn.x, mx.y, 0}});
    Fill(*mesh_, uv, color);
  }
  // The sprite's texture stands in for the material's main texture.
  DrawMesh(*m, *mesh_, ctx, transform().localToWorld(), sprite_->texture);
}

}  // namespace engine
