#pragma once
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/RectTransform.hpp"

namespace engine {

class Font;
class Shader;
class Texture;
struct TextLayout;

/// One corner of a 2D quad.
struct Vertex2D {
  Vec2 position;
  Vec2 uv;
  Vec4 color;
};

/// Draws textured, coloured quads in one pass per texture/shader/clip change: what the interface
/// draws its images and texts with. Positions are canvas units, mapped through `projection` (by
/// default the virtual screen 0..1080 x 0..1920, y up) onto the current GL viewport, which the
/// renderer sets to the letter-boxed virtual screen before running overlays.
/// Headless (no context) quads are collected and dropped at End().
class Batch2D {
 public:
  Batch2D();
  ~Batch2D();
  Batch2D(const Batch2D&) = delete;
  Batch2D& operator=(const Batch2D&) = delete;

  /// Starts a batch with the virtual-screen projection.
  void Begin();
  void Begin(const Mat4& projection);
  /// Draws what is pending and ends the batch (restores blending and scissor state).
  void End();
  /// Draws what is pending now.
  void Flush();

  /// Applied to every position drawn after it (e.g. a node's local-to-canvas matrix).
  void SetTransform(const Mat4& m) { transform_ = m; }
  const Mat4& transform() const { return transform_; }
  /// Shader for the following quads (null: "Quib/UI"). "Shaders/M_ImageGray" draws grey.
  void SetShader(Shader* shader);

  /// Corners bottom-left, top-left, top-right, bottom-right; uv = (u0, v0, u1, v1); null texture
  /// draws a plain colour.
  void DrawQuad(const Vec2 corners[4], const Vec4& uv, const Color& color, Texture* texture);
  /// Any four vertices (same corner order), for fills and gradients.
  void DrawQuad(const Vertex2D v[4], Texture* texture);
  void DrawRect(const Rect& rect, const Color& color, Texture* texture = nullptr, const Vec4& uv = {0, 0, 1, 1});
  /// Draws a laid-out text with its glyph boxes moved by `offset` (layout units = canvas units).
  void DrawText(const TextLayout& layout, Font& font, const Color& color, const Vec2& offset = {0, 0});

  /// Only pixels inside this rectangle (canvas units; the transform is not applied) are drawn
  /// until the matching PopClip; nested clips intersect.
  void PushClip(const Rect& canvasRect);
  void PopClip();

  /// Quads waiting to be drawn, and draw calls made since Begin.
  size_t pendingQuads() const { return vertices_.size() / 4; }
  int drawCalls() const { return drawCalls_; }
  /// The texture of the quads pending (the batch breaks when it changes).
  Texture* pendingTexture() const { return texture_; }

 private:
  void Switch(Texture* texture, Shader* shader);
  void ApplyClip();

  Mat4 projection_{1.0f};
  Mat4 transform_{1.0f};
  std::vector<Vertex2D> vertices_;
  Texture* texture_ = nullptr;
  Shader* shader_ = nullptr;
  Shader* nextShader_ = nullptr;
  std::vector<Rect> clips_;
  int drawCalls_ = 0;
  bool begun_ = false;
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  void* glOwner_ = nullptr;
  size_t iboQuads_ = 0;
};

}  // namespace engine
