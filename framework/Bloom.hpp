#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/render/PostEffect.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

namespace Quib::Post {

/// Full-screen bloom after its camera renders: bright-pass into a quarter-size texture, blur it
/// there (twice more with `extraBlur`), then composite over the picture. `intensity` 0 copies
/// the picture unchanged.
class Bloom : public engine::Behaviour, public engine::PostEffect {
 public:
  float intensity = 0;
  /// Brightness above which pixels bloom, below 1.
  float threshhold = 0.5f;
  float blur = 1;
  bool extraBlur = false;
  /// Made on creation from "Quib/PostProcessing/Bloom".
  std::shared_ptr<engine::Material> material;
  /// Working textures of a quarter of the screen's size.
  std::shared_ptr<engine::RenderTexture> renderTexture1, renderTexture2;

  /// Where a draw reads from or writes to.
  enum class Image { Source, Texture1, Texture2, Destination };
  /// One draw through the material.
  struct Step {
    int pass = 0;
    Image from = Image::Source;
    Image to = Image::Destination;
    engine::Vec4 offsetsA{0};
    engine::Vec4 offsetsB{0};
  };
  /// The draws for a source of this size, in order; empty when `intensity` is 0.
  std::vector<Step> Plan(int sourceWidth, int sourceHeight) const;
  /// "_Parameter": (0, 0, threshhold, intensity / (1 - threshhold)), the division kept finite.
  engine::Vec4 Parameter() const;

  /// Draws `source` into `destination` (null: the camera's final picture).
  void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

 protected:
  void Awake() override;
};

}  // namespace Quib::Post
