/*
 * Tints roadside scenery from the environment. OnCreate asks the virtual SetVertexColor for a full
 * paint, and Update then asks for the lower part each frame. The base version paints nothing, so
 * the visible work is done in DecTower.
 */
#include "track/pieces/Decoration.hpp"

#include <algorithm>

#include "core/Controller.hpp"
#include "core/Environment.hpp"
#include "engine/render/Mesh.hpp"

namespace Quib::Application {

namespace {

engine::Color Clamped(float h, float s, float v) {
  // Shifted values can leave the range: 0.8 + 0.5 is held at 1, and 0.03 - 0.05 at 0.
  const engine::Color c = engine::Color::HSVToRGB(h, std::clamp(s, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f));
  return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f), 1.0f};
}

}  // namespace

void Decoration::OnCreate() {
  Element::OnCreate();
  SetVertexColor(EnvironmentColor(), false);
}

void Decoration::Update() {
  Element::Update();
  // Recycled this frame: nothing more to paint.
  if (!states.create) return;
  SetVertexColor(EnvironmentColor(), true);
}

void Decoration::SetVertexColor(const engine::Color&, bool) {}

engine::Color Decoration::EnvironmentColor() const {
  const Environment* env = controller ? controller->environment : nullptr;
  return env ? env->GetColor(0) : engine::Color{1, 1, 1, 1};
}

// Calls Element directly, which skips the full paint in Decoration::OnCreate.
void DecDemo::OnCreate() { Element::OnCreate(); }

// Ignores the colour passed in and reads hue, saturation and value itself, because only the value
// is shifted.
void DecTower::SetVertexColor(const engine::Color&, bool onlyLow) {
  const Environment* env = controller ? controller->environment : nullptr;
  if (!mesh || !env) return;
  const float h = env->GetColorH(), s = env->GetColorS(), v = env->GetColorV();
  const engine::Color base = Clamped(h, s, v + kBaseBrighter);
  const engine::Color top = Clamped(h, s, v - kTopDarker);
  for (size_t i = 0; i < vertices.size() && i < vertexColors.size(); ++i) {
    if (vertices[i].y < kBaseHeight)
      vertexColors[i] = base;
    else if (!onlyLow)
      vertexColors[i] = top;
  }
  // The whole array is uploaded, so top vertices keep the colour stored by the last full paint.
  mesh->SetColors(vertexColors);
}

}  // namespace Quib::Application
