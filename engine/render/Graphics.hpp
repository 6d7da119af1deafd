#pragma once

namespace engine {

class Material;
class RenderTexture;
class Texture;

/// Full-screen drawing for post effects.
class Graphics {
 public:
  /// Draws `source` over the whole of `destination` through a pass of `material` (source bound as
  /// _MainTex); without a material it is a copy. A null destination is the final picture of the
  /// camera being drawn (its target, or the letter-boxed screen). Does nothing without a context.
  static void Blit(Texture& source, RenderTexture* destination, Material* material = nullptr, int pass = 0);

  /// Where a null destination draws: a framebuffer and its viewport. Set by the renderer.
  struct Target {
    unsigned framebuffer = 0;
    int x = 0, y = 0, width = 0, height = 0;
  };
  static void SetFinalTarget(const Target& t);
  static const Target& finalTarget();
};

}  // namespace engine
