#pragma once

namespace engine {

class RenderTexture;

/// A full-screen effect run after a camera drew its scene. Mix it into a component (a behaviour)
/// on the camera's object; enabled ones run in component order, each reading the previous one's
/// picture. An effect must draw `source` into `destination` (usually Graphics::Blit through its
/// material), also when it has nothing to do (a plain Blit copies).
class PostEffect {
 public:
  virtual ~PostEffect() = default;
  /// `destination` null means the camera's final picture (its target or the screen).
  virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;
};

}  // namespace engine
