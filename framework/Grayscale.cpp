/*
 * Drives a full-screen grey effect from one intensity value that a tween can animate. Each
 * rendered image goes through Prepare, which picks a plain copy or a material pass and uploads the
 * intensity just before drawing.
 */
#include "framework/Grayscale.hpp"

#include "engine/render/Graphics.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture.hpp"
#include "engine/tween/TweenModule.hpp"

namespace Quib::Post {

void Grayscale::Awake() {
  if (!material) material = engine::Material::Create("Grayscale", "Quib/PostProcessing/Grayscale");
}

engine::Tween Grayscale::Animate(double time, double target) {
  engine::TweenModule* tweens = engine::TweenModule::Current();
  if (!tweens) return {};
  // Both lambdas capture a raw `this`, so the tween must not run after this object is gone.
  engine::Tween t = tweens->To([this] { return intensity; }, [this](float v) { intensity = v; }, float(target), time);
  t.SetTarget(this);
  t.SetLink(*this);
  return t;
}

bool Grayscale::Prepare() {
  if (intensity == 0) return false;
  // Covers a call that comes before Awake; Awake keeps a material that is already set.
  if (!material) Awake();
  material->SetFloat("intensity", intensity);
  return true;
}

void Grayscale::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
  if (!Prepare()) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  engine::Graphics::Blit(source, destination, material.get());
}

}  // namespace Quib::Post
