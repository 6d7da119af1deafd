/*
 * Draws a frame in three stages: cameras render into an off-screen texture the size of the window,
 * overlays go on top, and OnRender copies the result to the window and swaps. Cameras with a
 * target texture draw into that instead. A camera with post effects first draws into a temporary
 * texture, which the effects then pass along to the final target. Frames can be read back from the
 * off-screen texture, so a frame must have been drawn before ReadFrame returns any pixels. All GL
 * work needs a live context, and the temporaries and sort lists are reused from camera to camera.
 */
#include "engine/render/Renderer.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GlContext.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/PostEffect.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Renderable.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

Renderer* gCurrent = nullptr;

}  // namespace

Renderer::Renderer() : Module(kOrder) { gCurrent = this; }

Renderer::~Renderer() {
  // A newer Renderer may have taken over the pointer; in that case it is left alone.
  if (gCurrent == this) gCurrent = nullptr;
}

Renderer* Renderer::Install(Engine& engine) { return engine.AddModule(std::make_unique<Renderer>()); }

Renderer& Renderer::Get() {
  if (!gCurrent) throw std::logic_error("no Renderer installed");
  return *gCurrent;
}

Renderer* Renderer::TryGet() { return gCurrent; }

int Renderer::AddOverlay(std::function<void()> draw, int order) {
  const int id = nextOverlay_++;
  overlays_.push_back({id, order, std::move(draw)});
  // The stable sort keeps overlays of equal order in the sequence they were added; higher orders
  // draw later and end up on top.
  std::stable_sort(overlays_.begin(), overlays_.end(), [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
  return id;
}

void Renderer::RemoveOverlay(int id) {
  overlays_.erase(std::remove_if(overlays_.begin(), overlays_.end(), [id](const Overlay& o) { return o.id == id; }),
                  overlays_.end());
}

void Renderer::OnRender() {
  Window* w = Window::TryGet();
  // The frame is drawn before `present` is tested, so with it off the picture can still be read
  // back without reaching the window.
  if (!w || !RenderFrame() || !present) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_->framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, screen_->width(), screen_->height(), 0, 0, screen_->width(), screen_->height(),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  w->Swap();
}

RenderTexture& Renderer::Temporary(size_t index, int width, int height) {
  // Growing the list moves only the pointers, so references returned earlier still refer to their
  // textures.
  if (temporaries_.size() <= index) temporaries_.resize(index + 1);
  auto& t = temporaries_[index];
  if (!t) t = RenderTexture::Create(width, height, 24);
  else t->SetSize(width, height);
  return *t;
}

bool Renderer::RenderFrame() {
  Window* w = Window::TryGet();
  // inFrame_ stops an overlay or effect from starting a frame inside the current one.
  if (!w || !GlContext::Available() || inFrame_) return false;
  const int dw = w->drawableWidth(), dh = w->drawableHeight();
  if (dw <= 0 || dh <= 0) return false;
  inFrame_ = true;
  if (!screen_) screen_ = RenderTexture::Create(dw, dh, 24);
  else screen_->SetSize(dw, dh);

  glBindFramebuffer(GL_FRAMEBUFFER, screen_->framebuffer());
  glViewport(0, 0, dw, dh);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);  // the letter-box bars
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  drawCalls_ = 0;
  // Sorting works on a copy, which leaves the order of the cameras' own list alone.
  std::vector<Camera*> cameras = Camera::All();
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    // Cameras with a target texture go first, so that cameras drawing to the screen can show this
    // frame's picture of them. Within each group a lower depth draws earlier.
    if (bool(a->targetTexture) != bool(b->targetTexture)) return bool(a->targetTexture);
    return a->depth < b->depth;
  });
  for (Camera* c : cameras)
    if (c->isActiveAndEnabled()) RenderCamera(*c);

  const PixelRect vp = w->viewport();
  for (size_t i = 0; i < overlays_.size(); ++i) {
    // The state is set again for each overlay because the one before may have changed it.
    glBindFramebuffer(GL_FRAMEBUFFER, screen_->framebuffer());
    glViewport(vp.x, vp.y, vp.width, vp.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    if (overlays_[i].draw) overlays_[i].draw();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ++framesDrawn_;
  inFrame_ = false;
  return true;
}

bool Renderer::RenderCamera(Camera& camera) {
  if (!GlContext::Available()) return false;
  Target final{};
  if (camera.targetTexture) {
    final = {camera.targetTexture->framebuffer(), 0, 0, camera.targetTexture->width(), camera.targetTexture->height()};
  } else {
    Window* w = Window::TryGet();
    // Without a target texture the camera needs screen_, which the first RenderFrame creates.
    if (!w || !screen_) return false;
    const PixelRect vp = w->viewport();
    final = {screen_->framebuffer(), vp.x, vp.y, vp.width, vp.height};
  }
  if (final.width <= 0 || final.height <= 0) return false;

  std::vector<PostEffect*> found, effects;
  camera.gameObject().GetComponents<PostEffect>(found);
  for (PostEffect* e : found) {
    // PostEffect is not a Component itself, so this casts across to the object's other base. An
    // effect that is no Component has no enabled state and always runs.
    auto* c = dynamic_cast<Component*>(e);
    if (!c || c->isActiveAndEnabled()) effects.push_back(e);
  }
  if (effects.empty()) {
    DrawScene(camera, final);
    return true;
  }
  RenderTexture& first = Temporary(0, final.width, final.height);
  DrawScene(camera, {first.framebuffer(), 0, 0, final.width, final.height});
  // The last effect of a screen camera gets a null destination, so the real framebuffer and
  // rectangle must be set before the effects run.
  Graphics::SetFinalTarget({final.framebuffer, final.x, final.y, final.width, final.height});
  RenderTexture* source = &first;
  for (size_t i = 0; i < effects.size(); ++i) {
    const bool last = i + 1 == effects.size();
    // Temporaries 1 and 2 alternate so that an effect does not write the texture it reads. With
    // three effects the path is 0 to 1, 1 to 2, 2 to the final target.
    RenderTexture* dest = last ? camera.targetTexture.get() : &Temporary(1 + i % 2, final.width, final.height);
    effects[i]->OnRenderImage(*source, dest);
    source = dest;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glEnable(GL_DEPTH_TEST);
  return true;
}

void Renderer::DrawScene(Camera& camera, const Target& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(target.x, target.y, target.width, target.height);
  // Clears stay inside this camera's rectangle.
  glEnable(GL_SCISSOR_TEST);
  glScissor(target.x, target.y, target.width, target.height);
  // glClear obeys the depth mask, so with writes still off from an earlier draw the depth would
  // not be cleared.
  glDepthMask(GL_TRUE);
  if (camera.clearFlags == CameraClear::SolidColor) {
    const Color& c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clearFlags == CameraClear::DepthOnly) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // the view's z mirror turns our outward-facing triangles clockwise

  DrawContext ctx;
  ctx.camera = &camera;
  ctx.view = camera.viewMatrix();
  ctx.projection = camera.projectionMatrix(float(target.width) / float(target.height));
  ctx.cameraPosition = camera.transform().position();
  ctx.cameraForward = camera.transform().forward();
  ctx.fog = RenderSettings::Get().fog && camera.fog;

  using Item = DrawItem;
  std::vector<Item>& opaque = opaque_;
  std::vector<Item>& transparent = transparent_;
  opaque.clear();
  transparent.clear();
  const Vec3 f = ctx.cameraForward;
  const Vec3 absF = glm::abs(f);
  for (Renderable* r : Renderable::Active()) {
    // Layer 5 tests bit 5 of the mask (value 32); the & 31 keeps the shift within the 32 bits.
    if (!(camera.cullingMask & (1u << (r->gameObject().layer() & 31)))) continue;
    Material* m = r->drawMaterial();
    if (!m) continue;
    // Only what lies wholly behind the near plane or beyond the far plane is skipped: the world
    // bend moves things sideways and up, never along the view, so this stays safe with it.
    const Bounds b = r->worldBounds();
    const float centre = glm::dot(b.center - ctx.cameraPosition, f);
    // This is the box's half-extent along the view direction. Looking along +z, a box of size 2
    // centred 10 units ahead spans 9 to 11, so a far plane at 8 skips it and one at 10 keeps it.
    const float reach = glm::dot(b.size * 0.5f, absF);
    if (centre + reach < camera.nearClip || centre - reach > camera.farClip) continue;
    if (m->transparent()) {
      const Vec3 d = r->transform().position() - ctx.cameraPosition;
      // The squared distance sorts like the distance itself and saves a square root.
      transparent.push_back({r, m, glm::dot(d, d)});
    } else {
      opaque.push_back({r, m, 0});
    }
  }
  // Opaque grouped by shader and material (fewer state changes); transparent far to near.
  std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
    if (a.m->shader() != b.m->shader()) return a.m->shader() < b.m->shader();
    if (a.m != b.m) return a.m < b.m;
    // Active() has no fixed order, so the serial breaks ties and keeps the draw order the same
    // from frame to frame.
    return a.r->serial() < b.r->serial();
  });
  std::sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
    // sortingOrder outranks distance: a near renderer with order 0 draws before a far one with
    // order 1.
    if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
    if (a.key != b.key) return a.key > b.key;
    return a.r->serial() < b.r->serial();
  });
  for (const Item& i : opaque) i.r->Draw(ctx);
  for (const Item& i : transparent) i.r->Draw(ctx);
  // Counts one per renderer drawn and adds up over the cameras, since only RenderFrame resets it.
  drawCalls_ += int(opaque.size() + transparent.size());
  // Materials may leave depth writes off or blending on, which would leak into the next camera or
  // overlay.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

PixelImage Renderer::ReadFrame() {
  if (!screen_ || framesDrawn_ == 0 || !GlContext::Available()) return PixelImage{};
  // GL returns the bottom row first, so the rows are flipped into image order.
  return PixelImage::FromBottomUp(screen_->width(), screen_->height(), screen_->ReadPixels());
}

bool Renderer::SaveScreenshot(const std::string& path) {
  const PixelImage img = ReadFrame();
  // An empty frame has width 0, so no file is written for it.
  return img.width > 0 && img.WritePng(path);
}

}  // namespace engine
