#pragma once
#include <memory>

#include "engine/core/Behaviour.hpp"
#include "engine/render/PostEffect.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

namespace Quib::Post {

/// Full-screen grey-scale after its camera renders; `intensity` 0 copies the picture unchanged.
class Grayscale : public engine::Behaviour, public engine::PostEffect {
 public:
  /// 0 = colour, 1 = fully grey.
  float intensity = 0;
  /// Made on creation from "Quib/PostProcessing/Grayscale".
  std::shared_ptr<engine::Material> material;

  /// A tween (of no node's chain) of `intensity` from its current value, default ease.
  engine::Tween Animate(double time, double intensity);
  /// Writes the material's values (creating it when needed); false when the copy path applies.
  bool Prepare();
  /// Draws `source` into `destination` (null: the camera's final picture).
  void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

 protected:
  void Awake() override;
};

}  // namespace Quib::Post
