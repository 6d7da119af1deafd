#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

/// A rectangle of a texture with a pivot: what images and sprite renderers show.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  /// The part of the texture, in pixels, origin bottom left.
  Rect rect;
  /// Pivot in the rect, 0..1 from the bottom left.
  Vec2 pivot{0.5f, 0.5f};
  /// Texture pixels per world unit (sprite renderers).
  float pixelsPerUnit = 100.0f;

  /// The whole texture as a sprite.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = {}) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    if (texture) s->rect = Rect{0, 0, float(texture->width()), float(texture->height())};
    s->texture = std::move(texture);
    return s;
  }
  /// Texture coordinates (u0, v0, u1, v1) of the rect.
  Vec4 uv() const {
    if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
    const float w = float(texture->width()), h = float(texture->height());
    return {rect.x / w, rect.y / h, (rect.x + rect.width) / w, (rect.y + rect.height) / h};
  }
  /// Native size in pixels.
  Vec2 pixelSize() const { return {rect.width, rect.height}; }
  /// Size in world units (pixel size / pixelsPerUnit).
  Vec2 worldSize() const { return pixelSize() / (pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f); }
};

}  // namespace engine
