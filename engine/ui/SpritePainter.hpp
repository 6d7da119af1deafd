#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

/// Paints the interface's flat art in code: shapes with one-pixel soft edges, each blended over
/// what is already there, on a transparent texture. Coordinates are texture pixels, origin bottom
/// left. Shapes default to white so an Image's colour tints them.
///   auto coin = SpritePainter(128, 128).Circle({64, 64}, 60).Ring({64, 64}, 44, 8, gold).ToSprite("coin");
class SpritePainter {
 public:
  SpritePainter(int width, int height);

  SpritePainter& RoundedRect(const Rect& r, float radius, const Color& c = Color());
  SpritePainter& Circle(Vec2 centre, float radius, const Color& c = Color());
  /// A circle outline: `radius` to the middle of the band, `thickness` wide.
  SpritePainter& Ring(Vec2 centre, float radius, float thickness, const Color& c = Color());
  /// Any simple polygon (convex or not), points in either winding.
  SpritePainter& Polygon(const std::vector<Vec2>& points, const Color& c = Color());
  /// A stroke with round ends.
  SpritePainter& Line(Vec2 a, Vec2 b, float width, const Color& c = Color());

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  /// A sprite over the whole texture.
  std::shared_ptr<Sprite> ToSprite(std::string name = {}) const;

  // Ready-made white shapes that fill their texture.
  static std::shared_ptr<Sprite> RoundedRectSprite(int width, int height, float radius);
  static std::shared_ptr<Sprite> CircleSprite(int diameter);
  static std::shared_ptr<Sprite> RingSprite(int diameter, float thickness);

 private:
  // Blends `c` into every pixel by coverage; `distance` is signed, negative inside the shape.
  template <class F>
  void Paint(const Rect& bounds, const Color& c, F&& distance);

  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
