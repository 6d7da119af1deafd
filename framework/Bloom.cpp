/*
 * Plan turns the settings and the source size into an ordered list of draws, and OnRenderImage
 * carries them out with one material and two small working textures. The picture is first reduced
 * into Texture2, then blurred sideways into Texture1 and upright back into Texture2. Each blur
 * round therefore ends in Texture2, the texture the closing draw binds as _Bloom.
 */
#include "framework/Bloom.hpp"

#include <algorithm>

#include "engine/platform/Input.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture.hpp"

namespace Quib::Post {

namespace {
// Keeps intensity / (1 - threshhold) finite when the threshold reaches 1.
constexpr float kMinKnee = 1e-4f;

// Integer division turns 1334 into 333, and sizes below 4 give 1, so a texture never gets a zero
// side.
int Quarter(int size) { return std::max(1, size / 4); }
}  // namespace

void Bloom::Awake() {
  if (!material) material = engine::Material::Create("Bloom", "Quib/PostProcessing/Bloom");
  const int w = Quarter(int(engine::kVirtualWidth)), h = Quarter(int(engine::kVirtualHeight));
  if (!renderTexture1) renderTexture1 = engine::RenderTexture::Create(w, h, 0);
  if (!renderTexture2) renderTexture2 = engine::RenderTexture::Create(w, h, 0);
}

engine::Vec4 Bloom::Parameter() const {
  // Threshold 0.5 with intensity 1 gives 2; at threshold 1 the floor takes over and gives about
  // 10000.
  return {0, 0, threshhold, intensity / std::max(1.0f - threshhold, kMinKnee)};
}

std::vector<Bloom::Step> Bloom::Plan(int sourceWidth, int sourceHeight) const {
  std::vector<Step> steps;
  if (intensity == 0) return steps;
  const float tx = 1.0f / float(std::max(1, sourceWidth));
  const float ty = 1.0f / float(std::max(1, sourceHeight));
  steps.push_back({1, Image::Source, Image::Texture2, {1.5f * tx, 1.5f * ty, -1.5f * tx, 1.5f * ty},
                   {-1.5f * tx, -1.5f * ty, 1.5f * tx, -1.5f * ty}});
  // Offsets are fractions of the source, and the factor 4 makes them span texels of the
  // quarter-size textures. A source 1000 wide with blur 1 has tx 0.001 and bx 0.004, so the outer
  // samples lie 0.006 away.
  const float b = blur * 4.0f;
  const float bx = tx * b, by = ty * b;
  const int blurs = extraBlur ? 2 : 1;
  for (int i = 0; i < blurs; ++i) {
    steps.push_back({2, Image::Texture2, Image::Texture1, {1.5f * bx, 0, -1.5f * bx, 0}, {0.5f * bx, 0, -0.5f * bx, 0}});
    steps.push_back({2, Image::Texture1, Image::Texture2, {0, 1.5f * by, 0, -1.5f * by}, {0, 0.5f * by, 0, -0.5f * by}});
  }
  // The new Step copies these offsets before push_back can reallocate the vector and invalidate
  // the reference.
  const Step& last = steps.back();
  steps.push_back({0, Image::Source, Image::Destination, last.offsetsA, last.offsetsB});
  return steps;
}

void Bloom::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
  const std::vector<Step> steps = Plan(source.width(), source.height());
  if (steps.empty()) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  // Awake fills in just what is missing, and the loop below then fits the textures to the real
  // source, whose size may differ from the virtual screen.
  if (!material || !renderTexture1 || !renderTexture2) Awake();
  const int w = Quarter(source.width()), h = Quarter(source.height());
  for (auto* rt : {renderTexture1.get(), renderTexture2.get()})
    if (rt->width() != w || rt->height() != h) rt->SetSize(w, h);

  auto image = [&](Image which) -> engine::RenderTexture* {
    switch (which) {
      case Image::Source: return &source;
      case Image::Texture1: return renderTexture1.get();
      case Image::Texture2: return renderTexture2.get();
      case Image::Destination: return destination;
    }
    return nullptr;
  };
  material->SetVector("_Parameter", Parameter());
  for (const Step& step : steps) {
    material->SetVector("_OffsetsA", step.offsetsA);
    material->SetVector("_OffsetsB", step.offsetsB);
    if (step.pass == 0) material->SetTexture("_Bloom", renderTexture2);
    // No planned step reads from Destination, so a null destination is passed on as a pointer and
    // never dereferenced.
    engine::Graphics::Blit(*image(step.from), image(step.to), material.get(), step.pass);
  }
}

}  // namespace Quib::Post
