/*
 * Draws the camera's picture through the blur material, or copies it straight across when Prepare
 * returns false.
 */
#include "framework/Blur.hpp"

#include "engine/render/Graphics.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture.hpp"

namespace Quib::Post {

void Blur::Awake() {
  if (!material) material = engine::Material::Create("Blur", "Quib/PostProcessing/Blur");
}

bool Blur::Prepare() {
  if (radius == 0) return false;
  // Covers a call that comes before Awake; the values are written on each call, so changed fields
  // show at the next draw.
  if (!material) Awake();
  material->SetFloat("horizontalStep", horizontalStep);
  material->SetFloat("verticalStep", verticalStep);
  material->SetFloat("radius", radius);
  return true;
}

void Blur::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
  if (!Prepare()) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  engine::Graphics::Blit(source, destination, material.get());
}

}  // namespace Quib::Post
