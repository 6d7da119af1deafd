/*
 * Collects quads on the CPU and sends them to GL in as few draw calls as their order allows.
 * Between Begin and End, every draw call ends in DrawQuad, which transforms four vertices and
 * appends them; Switch flushes first when the texture or shader differs, and the clip calls flush
 * before they change the scissor. Textures and shaders are held as raw pointers, so they must live
 * until the flush that draws them. GL objects are made at the first flush that can draw and reused
 * across batches.
 */
#include "engine/render/Batch2D.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Input.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/GlContext.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

Batch2D::Batch2D() = default;

Batch2D::~Batch2D() {
  // Object names mean something only in the context that made them; elsewhere the same numbers
  // could belong to other objects.
  if (GlContext::Owns(glOwner_)) {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
  }
}

void Batch2D::Begin() { Begin(glm::ortho(0.0f, kVirtualWidth, 0.0f, kVirtualHeight, -1.0f, 1.0f)); }

void Batch2D::Begin(const Mat4& projection) {
  projection_ = projection;
  transform_ = Mat4(1.0f);
  vertices_.clear();
  clips_.clear();
  texture_ = nullptr;
  shader_ = nextShader_ = nullptr;
  drawCalls_ = 0;
  begun_ = true;
  if (GlContext::Available()) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage stays right: half-transparent over
    // opaque gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_SCISSOR_TEST);
  }
}

void Batch2D::End() {
  Flush();
  begun_ = false;
  clips_.clear();
  if (GlContext::Available()) {
    glDisable(GL_SCISSOR_TEST);
    // With the depth mask off, a later glClear would leave the depth buffer as it was.
    glDepthMask(GL_TRUE);
  }
}

// Only noted here; the next quad's Switch compares it, so setting a shader and setting it back
// without drawing costs no flush.
void Batch2D::SetShader(Shader* shader) { nextShader_ = shader; }

void Batch2D::Switch(Texture* texture, Shader* shader) {
  if (!vertices_.empty() && (texture != texture_ || shader != shader_)) Flush();
  texture_ = texture;
  shader_ = shader;
}

void Batch2D::DrawQuad(const Vec2 corners[4], const Vec4& uv, const Color& color, Texture* texture) {
  const Vec4 c = color.vec();
  const Vertex2D v[4] = {{corners[0], {uv.x, uv.y}, c},
                         {corners[1], {uv.x, uv.w}, c},
                         {corners[2], {uv.z, uv.w}, c},
                         {corners[3], {uv.z, uv.y}, c}};
  DrawQuad(v, texture);
}

void Batch2D::DrawQuad(const Vertex2D v[4], Texture* texture) {
  Switch(texture, nextShader_);
  for (int i = 0; i < 4; ++i) {
    Vertex2D t = v[i];
    // Transformed here rather than in the shader, so quads under different transforms can share
    // one draw call.
    const Vec4 p = transform_ * Vec4(t.position, 0.0f, 1.0f);
    t.position = {p.x, p.y};
    vertices_.push_back(t);
  }
}

void Batch2D::DrawRect(const Rect& r, const Color& color, Texture* texture, const Vec4& uv) {
  const Vec2 c[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  DrawQuad(c, uv, color, texture);
}

void Batch2D::DrawText(const TextLayout& layout, Font& font, const Color& color, const Vec2& offset) {
  Texture* atlas = font.atlas().get();
  for (const GlyphQuad& g : layout.glyphs) {
    const Vec2 c[4] = {{g.min.x + offset.x, g.min.y + offset.y},
                       {g.min.x + offset.x, g.max.y + offset.y},
                       {g.max.x + offset.x, g.max.y + offset.y},
                       {g.max.x + offset.x, g.min.y + offset.y}};
    DrawQuad(c, g.uv, g.Final(color), atlas);
  }
}

void Batch2D::PushClip(const Rect& r) {
  // Pending quads belong to the clip in force when they were added, so they are drawn before it
  // changes.
  Flush();
  Rect c = r;
  if (!clips_.empty()) {  // intersect with the enclosing clip
    const Rect& o = clips_.back();
    const float x0 = std::max(c.x, o.x), y0 = std::max(c.y, o.y);
    const float x1 = std::min(c.x + c.width, o.x + o.width), y1 = std::min(c.y + c.height, o.y + o.height);
    // Clips that don't overlap give a zero size, not a negative one: x 0..100 with 150..200 gives
    // 100 - 150, raised to 0. The entry is still pushed, so each PopClip removes its own.
    c = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  clips_.push_back(c);
  ApplyClip();
}

void Batch2D::PopClip() {
  Flush();
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void Batch2D::ApplyClip() {
  if (!GlContext::Available()) return;
  if (clips_.empty()) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  // Canvas rectangle -> window pixels through the projection and the current viewport.
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  const Rect& r = clips_.back();
  auto toPixel = [&](Vec2 p) {
    // There is no division by w, so this holds for orthographic projections. The viewport is read
    // now; changing it later doesn't move the scissor.
    const Vec4 ndc = projection_ * Vec4(p, 0, 1);
    return Vec2(vp[0] + (ndc.x * 0.5f + 0.5f) * vp[2], vp[1] + (ndc.y * 0.5f + 0.5f) * vp[3]);
  };
  const Vec2 a = toPixel(r.min()), b = toPixel(r.max());
  // Rounded outwards so that partly covered edge pixels stay: 50.5 to 150.5 becomes 50 to 151. The
  // min and max allow for a projection that flips an axis.
  const int x0 = int(std::floor(std::min(a.x, b.x))), y0 = int(std::floor(std::min(a.y, b.y)));
  const int x1 = int(std::ceil(std::max(a.x, b.x))), y1 = int(std::ceil(std::max(a.y, b.y)));
  glEnable(GL_SCISSOR_TEST);
  glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void Batch2D::Flush() {
  if (vertices_.empty()) return;
  void* ctx = GlContext::Current();
  Shader* shader = shader_ ? shader_ : Shader::Find("Quib/UI");
  if (!ctx || !shader || !shader->Use(0)) {
    // Quads that can't be drawn are dropped, or they would pile up and mix with the next
    // texture's.
    vertices_.clear();
    return;
  }
  if (glOwner_ != ctx) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glOwner_ = ctx;
    // The new index buffer is empty, so a count of zero forces the fill below.
    iboQuads_ = 0;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(kAttribPosition);
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), (void*)offsetof(Vertex2D, position));
    glEnableVertexAttribArray(kAttribUv);
    glVertexAttribPointer(kAttribUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), (void*)offsetof(Vertex2D, uv));
    glEnableVertexAttribArray(kAttribColor);
    glVertexAttribPointer(kAttribColor, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), (void*)offsetof(Vertex2D, color));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  }
  glBindVertexArray(vao_);
  const size_t quads = vertices_.size() / 4;
  if (quads > iboQuads_) {
    // At least doubling keeps refills rare: after 10 quads, an 11th makes room for 20. Quad 1 gets
    // indices 4, 5, 6, 4, 6, 7; the pattern never depends on the vertices, so smaller batches
    // reuse it.
    iboQuads_ = std::max(quads, iboQuads_ * 2);
    std::vector<uint32_t> idx;
    idx.reserve(iboQuads_ * 6);
    for (uint32_t q = 0; q < iboQuads_; ++q) {
      const uint32_t b = q * 4;
      idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex2D)), vertices_.data(), GL_STREAM_DRAW);
  shader->SetMat4("uProj", projection_);
  glActiveTexture(GL_TEXTURE0);
  Texture* tex = texture_ ? texture_ : Texture::White().get();
  glBindTexture(GL_TEXTURE_2D, tex->glHandle());
  shader->SetInt("_MainTex", 0);
  glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  ++drawCalls_;
  vertices_.clear();
}

}  // namespace engine
