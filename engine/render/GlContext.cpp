#include "engine/render/GlContext.hpp"

#include <SDL2/SDL.h>

#include <cstdint>

namespace engine {

void* GlContext::Current() {
  // Without an initialised video subsystem SDL has no GL state to ask.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_GL_GetCurrentContext()) return nullptr;
  SDL_Window* w = SDL_GL_GetCurrentWindow();
  if (!w) return SDL_GL_GetCurrentContext();
  // Each window (one context each) gets a key of its own the first time we see it: neither
  // context addresses nor SDL window ids are unique across windows closed and reopened.
  static uintptr_t lastKey = 0;
  void* key = SDL_GetWindowData(w, "engine.render.context");
  if (!key) {
    key = reinterpret_cast<void*>(++lastKey);
    SDL_SetWindowData(w, "engine.render.context", key);
  }
  return key;
}

}  // namespace engine
