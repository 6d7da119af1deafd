#pragma once
#include "engine/core/Math.hpp"

namespace engine {

/// Scene-wide lighting and fog: one directional light, an ambient term and linear fog.
struct RenderSettings {
  bool fog = false;
  Color fogColor{0.5f, 0.6f, 0.7f, 1};
  /// Linear fog from fogStart (none) to fogEnd (full), in units ahead of the camera.
  float fogStart = 30.0f;
  float fogEnd = 250.0f;
  /// Direction the light travels (world space).
  Vec3 lightDirection = glm::normalize(Vec3(0.35f, -1.0f, 0.55f));
  Color lightColor{0.75f, 0.75f, 0.75f, 1};
  Color ambientColor{0.45f, 0.45f, 0.45f, 1};

  /// The one set of settings.
  static RenderSettings& Get();
};

}  // namespace engine
