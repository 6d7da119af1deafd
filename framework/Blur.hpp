#pragma once
#include <memory>

#include "engine/core/Behaviour.hpp"
#include "engine/render/PostEffect.hpp"

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

namespace Quib::Post {

/// Full-screen box blur after its camera renders; `radius` 0 copies the picture unchanged.
class Blur : public engine::Behaviour, public engine::PostEffect {
 public:
  float horizontalStep = 1;
  float verticalStep = 1;
  float radius = 0;
  /// Made on creation from "Quib/PostProcessing/Blur".
  std::shared_ptr<engine::Material> material;

  /// Writes the material's values (creating it when needed); false when the copy path applies.
  bool Prepare();
  /// Draws `source` into `destination` (null: the camera's final picture).
  void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

 protected:
  void Awake() override;
};

}  // namespace Quib::Post
