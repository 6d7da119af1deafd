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
  /// A warm sun over a cool sky fill; a face lit head-on comes to about 1.05 x its colour.
  Color lightColor{0.76f, 0.72f, 0.65f, 1};
  Color ambientColor{0.42f, 0.44f, 0.48f, 1};

  /// The one set of settings.
  static RenderSettings& Get();
};

}  // namespace engine
