/*
 * Hooks a readback of the current viewport into the renderer's overlay pass; the overlay holds the
 * caller's buffer by reference, so that buffer must outlive it.
 */
#include "FrameCapture.hpp"

#include <epoxy/gl.h>

#include "engine/render/Renderer.hpp"

namespace engine {

void InstallRendererWithCapture(Engine& engine, FrameCapture& out) {
  Renderer* renderer = Renderer::Install(engine);
  renderer->AddOverlay(
      [&out] {
        GLint vp[4];
        glGetIntegerv(GL_VIEWPORT, vp);
        out.viewport = {vp[0], vp[1], vp[2], vp[3]};
        out.rgba.assign(size_t(vp[2]) * size_t(vp[3]) * 4, 0);
        glReadPixels(vp[0], vp[1], vp[2], vp[3], GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
      },
      1);
}

}  // namespace engine
