/*
 * Turns a string into a mesh of glyph quads and draws it with the font atlas as texture. Setters
 * only mark the layout dirty; layout() remakes it on demand and raises layoutStamp_, and Draw()
 * rebuilds the mesh when its own stamp differs. Colours are compared separately on each draw, so a
 * new tint leaves the geometry alone.
 */
#include "engine/render/TextMesh.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Shader.hpp"

namespace engine {

const std::shared_ptr<Material>& TextMesh::DefaultTextMaterial(FontStyle style) {
  static std::shared_ptr<Material> materials[2];
  auto& m = materials[style == FontStyle::Bold ? 1 : 0];
  if (!m) {
    m = Material::Create(style == FontStyle::Bold ? "Text-Bold" : "Text-Regular", Shader::Find("Quib/Unlit"));
    m->SetMainTexture(Font::Get(style).atlas());
    m->renderMode = RenderMode::Transparent;
    m->cull = CullMode::Off;
  }
  return m;
}

void TextMesh::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  dirty_ = true;
}
void TextMesh::SetFontStyle(FontStyle s) {
  if (s != style_) style_ = s, dirty_ = true;
  DefaultTextMaterial(style_);
}
void TextMesh::SetSize(float s) {
  if (s != size_) size_ = s, dirty_ = true;
}
void TextMesh::SetAnchor(TextAnchor a) {
  // The glyph layout does not depend on the anchor, but the bounds and mesh positions do, and they
  // are only remade along with it.
  if (a != anchor_) anchor_ = a, dirty_ = true;
}
void TextMesh::SetAlignment(TextAlign a) {
  if (a != alignment_) alignment_ = a, dirty_ = true;
}
void TextMesh::SetRichText(bool on) {
  if (on != richText_) richText_ = on, dirty_ = true;
}

const TextLayout& TextMesh::layout() {
  Font& font = Font::Get(style_);
  if (dirty_ || layout_.atlasVersion != font.atlasVersion()) {
    TextLayoutOptions o;
    o.size = size_;
    o.align = alignment_;
    o.richText = richText_;
    layout_ = font.Layout(text_, o);
    dirty_ = false;
    ++layoutStamp_;
    // Needs the new layout_ from above, since anchorOffset() reads its size.
    const Vec2 off = anchorOffset();
    localBounds_ = Bounds::FromMinMax(Vec3(off, 0), Vec3(off + layout_.size, 0));
  }
  return layout_;
}

Vec2 TextMesh::anchorOffset() {
  const Vec2 s = layout_.size;
  const int a = static_cast<int>(anchor_);
  const float fx[3] = {0.0f, 0.5f, 1.0f};
  const float fy[3] = {1.0f, 0.5f, 0.0f};  // upper, middle, lower
  // The block's own origin is its bottom left. UpperCenter is 1, so column 1 and row 0: a 4 x 2
  // block moves by (-2, -2), which puts the middle of its top edge at the origin.
  return Vec2(-s.x * fx[a % 3], -s.y * fy[a / 3]);
}

// Uses the box from the last layout(); being const, it does not lay out the text itself.
Bounds TextMesh::worldBounds() const { return localBounds_.Transformed(transform().localToWorld()); }

void TextMesh::Draw(const DrawContext& ctx) {
  const TextLayout& l = layout();
  if (l.glyphs.empty()) return;
  Material* m = drawMaterial();
  if (!m) return;
  if (!mesh_) mesh_ = Mesh::Create("text");
  // Colours are baked into the vertices, so the mesh follows `color` as well as the layout.
  std::vector<Color>& c = drawColors_;
  c.clear();
  c.reserve(l.glyphs.size() * 4);
  for (const GlyphQuad& g : l.glyphs) c.insert(c.end(), 4, g.Final(color));
  if (meshLayoutStamp_ != layoutStamp_) {
    const Vec2 off = anchorOffset();
    std::vector<Vec3> v;
    std::vector<Vec2> uv;
    std::vector<uint32_t> t;
    for (const GlyphQuad& g : l.glyphs) {
      // Index of the glyph's first corner: the second glyph starts at 4 and gets the triangles 4,
      // 5, 6 and 4, 6, 7.
      const uint32_t b = uint32_t(v.size());
      const Vec2 mn = g.min + off, mx = g.max + off;
      v.insert(v.end(), {{mn.x, mn.y, 0}, {mx.x, mn.y, 0}, {mx.x, mx.y, 0}, {mn.x, mx.y, 0}});
      uv.insert(uv.end(), {{g.uv.x, g.uv.y}, {g.uv.z, g.uv.y}, {g.uv.z, g.uv.w}, {g.uv.x, g.uv.w}});
      t.insert(t.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    // Emptied first so that no old index points past the end of a shorter vertex list.
    mesh_->SetTriangles({});
    mesh_->SetVertices(std::move(v));
    mesh_->SetNormals(std::vector<Vec3>(mesh_->vertices().size(), Vec3(0, 0, -1)));
    mesh_->SetUvs(std::move(uv));
    mesh_->SetTriangles(std::move(t));
    meshLayoutStamp_ = layoutStamp_;
  }
  if (mesh_->colors() != c) mesh_->SetColors(c);
  // The glyphs live in this style's atlas whatever material draws them.
  DrawMesh(*m, *mesh_, ctx, transform().localToWorld(), Font::Get(style_).atlas());
}

}  // namespace engine
