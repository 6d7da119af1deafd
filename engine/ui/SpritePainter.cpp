/*
 * Rasterises shapes on the CPU from signed distances. Each shape method hands Paint a bounding
 * rectangle and a function that returns how far a pixel centre lies from the shape's edge,
 * negative inside. Paint turns that distance into coverage and blends the colour into the one
 * texture the painter holds, so later calls lie on top of earlier ones. The ready-made sprites
 * chain a constructor, one shape and ToSprite.
 */
#include "engine/ui/SpritePainter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

}  // namespace

SpritePainter::SpritePainter(int width, int height)
    : texture_(Texture::Create(std::max(width, 1), std::max(height, 1), Color(1, 1, 1, 0))) {}

template <class F>
void SpritePainter::Paint(const Rect& bounds, const Color& c, F&& distance) {
  Texture& t = *texture_;
  // The extra pixel on each side leaves room for the soft edge, which reaches half a pixel past
  // the shape. Clipping to the texture makes a shape wholly outside it an empty loop.
  const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x - 1)));
  const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y - 1)));
  const int x1 = std::min(t.width() - 1, static_cast<int>(std::ceil(bounds.x + bounds.width + 1)));
  const int y1 = std::min(t.height() - 1, static_cast<int>(std::ceil(bounds.y + bounds.height + 1)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // An edge through the pixel centre gives 0.5; a centre 0.2 outside gives 0.3, and one 0.5 or
      // more inside gives 1.
      const float coverage = std::clamp(0.5f - distance(Vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
      if (coverage <= 0) continue;
      // Straight-alpha "over".
      const Color d = t.GetPixel(x, y);
      const float sa = c.a * coverage;
      const float oa = sa + d.a * (1 - sa);
      if (oa <= 0) continue;
      // Weighting the old colour by its alpha keeps an empty pixel's white out of the result: sa
      // 0.5 over alpha 0 gives oa 0.5 and exactly the source colour.
      auto mix = [&](float s, float dc) { return (s * sa + dc * d.a * (1 - sa)) / oa; };
      t.SetPixel(x, y, Color(mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), oa));
    }
}

SpritePainter& SpritePainter::RoundedRect(const Rect& r, float radius, const Color& c) {
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
  const Vec2 centre = r.center();
  // Half size of the box left after taking the radius off each side: 100x40 with radius 30 is
  // capped to 20, leaving (30, 0).
  const Vec2 half = Vec2(r.width, r.height) * 0.5f - Vec2(radius);
  Paint(r, c, [&](Vec2 p) {
    const Vec2 q = glm::abs(p - centre) - half;
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  });
  return *this;
}

SpritePainter& SpritePainter::Circle(Vec2 centre, float radius, const Color& c) {
  Paint({centre.x - radius, centre.y - radius, radius * 2, radius * 2}, c,
        [&](Vec2 p) { return glm::length(p - centre) - radius; });
  return *this;
}

SpritePainter& SpritePainter::Ring(Vec2 centre, float radius, float thickness, const Color& c) {
  const float outer = radius + thickness * 0.5f;
  Paint({centre.x - outer, centre.y - outer, outer * 2, outer * 2}, c,
        [&](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f; });
  return *this;
}

SpritePainter& SpritePainter::Polygon(const std::vector<Vec2>& pts, const Color& c) {
  if (pts.size() < 3) return *this;
  Vec2 lo = pts[0], hi = pts[0];
  for (const Vec2& p : pts) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  Paint({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, c, [&](Vec2 p) {
    float d = INFINITY;
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const Vec2 a = pts[j], b = pts[i];
      d = std::min(d, SegmentDistance(p, a, b));
      // Even-odd test: each edge crossed to the right of p flips `inside`. The first comparison is
      // false for horizontal edges, so the division never sees equal y values, and a vertex shared
      // by two edges is not counted twice.
      if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
    }
    return inside ? -d : d;
  });
  return *this;
}

SpritePainter& SpritePainter::Line(Vec2 a, Vec2 b, float width, const Color& c) {
  const float h = width * 0.5f;
  const Vec2 lo = glm::min(a, b) - Vec2(h), hi = glm::max(a, b) + Vec2(h);
  Paint({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, c, [&](Vec2 p) { return SegmentDistance(p, a, b) - h; });
  return *this;
}

std::shared_ptr<Sprite> SpritePainter::ToSprite(std::string name) const {
  texture_->SetName(name);
  return Sprite::Create(texture_, std::move(name));
}

std::shared_ptr<Sprite> SpritePainter::RoundedRectSprite(int width, int height, float radius) {
  return SpritePainter(width, height)
      .RoundedRect({0, 0, float(width), float(height)}, radius)
      .ToSprite("rounded " + std::to_string(width) + "x" + std::to_string(height));
}

std::shared_ptr<Sprite> SpritePainter::CircleSprite(int diameter) {
  const float r = float(diameter) * 0.5f;
  return SpritePainter(diameter, diameter).Circle({r, r}, r).ToSprite("circle " + std::to_string(diameter));
}

std::shared_ptr<Sprite> SpritePainter::RingSprite(int diameter, float thickness) {
  const float r = float(diameter) * 0.5f;
  // Moving the middle of the band in by half its thickness puts the outer edge on the texture's
  // border: diameter 64 and thickness 8 give 28 + 4 = 32.
  return SpritePainter(diameter, diameter)
      .Ring({r, r}, r - thickness * 0.5f, thickness)
      .ToSprite("ring " + std::to_string(diameter));
}

}  // namespace engine
