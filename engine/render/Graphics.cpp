/*
 * Draws one texture over a whole render target as two triangles, through a pass of a material.
 * Blit picks the framebuffer and viewport, lends the source to the material, applies it and then
 * draws the shared quad. A null destination uses the target last stored by SetFinalTarget, so that
 * must be set before such a blit. The framebuffer and viewport stay bound afterwards.
 */
#include "engine/render/Graphics.hpp"

#include <epoxy/gl.h>

#include <memory>

#include "engine/render/GlContext.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

Graphics::Target gFinal;

struct FullScreenQuad {
  unsigned vao = 0, vbo = 0;
  void* owner = nullptr;
  void Draw() {
    void* ctx = GlContext::Current();
    // A different key means a different context, so the quad is built again there; the earlier
    // names are overwritten, since they mean nothing in this context.
    if (owner != ctx) {
      // clip-space position, uv
      const float data[] = {-1, -1, 0, 0, 1, -1, 1, 0, 1, 1, 1, 1, -1, -1, 0, 0, 1, 1, 1, 1, -1, 1, 0, 1};
      glGenVertexArrays(1, &vao);
      glGenBuffers(1, &vbo);
      glBindVertexArray(vao);
      glBindBuffer(GL_ARRAY_BUFFER, vbo);
      glBufferData(GL_ARRAY_BUFFER, sizeof(data), data, GL_STATIC_DRAW);
      glEnableVertexAttribArray(kAttribPosition);
      glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
      glEnableVertexAttribArray(kAttribUv);
      // A vertex is four floats, 16 bytes, with the uv starting at byte 8.
      glVertexAttribPointer(kAttribUv, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), (void*)(2 * sizeof(float)));
      owner = ctx;
    }
    glBindVertexArray(vao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
  }
};

}  // namespace

void Graphics::SetFinalTarget(const Target& t) { gFinal = t; }
const Graphics::Target& Graphics::finalTarget() { return gFinal; }

void Graphics::Blit(Texture& source, RenderTexture* destination, Material* material, int pass) {
  if (!GlContext::Available()) return;
  static FullScreenQuad quad;
  static const std::shared_ptr<Material> copy = Material::Create("Blit", Shader::Find("Quib/Blit"));
  Material* m = material ? material : copy.get();

  if (destination) {
    glBindFramebuffer(GL_FRAMEBUFFER, destination->framebuffer());
    glViewport(0, 0, destination->width(), destination->height());
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, gFinal.framebuffer);
    glViewport(gFinal.x, gFinal.y, gFinal.width, gFinal.height);
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  // The source is only lent to the material for this draw.
  std::shared_ptr<Texture> keep = m->mainTexture();
  // The aliasing constructor with an empty owner gives a pointer that counts no references, so
  // releasing it never deletes the caller's texture.
  m->SetMainTexture(std::shared_ptr<Texture>(std::shared_ptr<Texture>{}, &source));
  const bool ok = m->Apply(pass);
  // Apply has already bound the texture to its unit, so the material can have its own back before
  // the draw.
  m->SetMainTexture(std::move(keep));
  if (ok) {
    // Apply set culling from the material; the quad has to cover the target whatever that was.
    glDisable(GL_CULL_FACE);
    quad.Draw();
  }
  glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
