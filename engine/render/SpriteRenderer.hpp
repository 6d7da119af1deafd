#pragma once
#include <memory>

#include "engine/render/Renderable.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

/// Draws a sprite as a quad in the object's XY plane (facing -z), tinted by `color`, alpha-blended.
class SpriteRenderer : public Renderable {
 public:
  SpriteRenderer() { DefaultSpriteMaterial(); }
  explicit SpriteRenderer(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)) { DefaultSpriteMaterial(); }

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  Color color{1, 1, 1, 1};
  bool flipX = false;
  bool flipY = false;

  /// The sprite's box in its own units (pixel size / pixels per unit), centred on its pivot.
  Bounds localBounds() const;
  Bounds worldBounds() const override;
  void Draw(const DrawContext& ctx) override;

  /// The material sprites draw with unless given another ("Quib/Unlit", transparent, no culling);
  /// made with the first sprite renderer, so it is among the loaded materials from then on.
  static const std::shared_ptr<Material>& DefaultSpriteMaterial();

 protected:
  std::shared_ptr<Material> DefaultMaterial() const override { return DefaultSpriteMaterial(); }

 private:
  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
