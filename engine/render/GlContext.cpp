#include "engine/render/GlContext.hpp"

#include <SDL2/SDL.h>

namespace engine {

void* GlContext::Current() {
  // Without an initialised video subsystem SDL has no GL state to ask.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return nullptr;
  return SDL_GL_GetCurrentContext();
}

}  // namespace engine
