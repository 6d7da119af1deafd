#pragma once
#include "core/Element.hpp"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace Quib::Application {

/// Scenery that floats up and down below the track, each leg 200 frames long.
class Building : public Element {
 public:
  int colorType = 0;
  engine::Material* material = nullptr;
  float fromY = -30;
  float toY = -70;
  bool rising = false;
  float stepY = 0;
  engine::Transform* body = nullptr;

  /// Frames of one leg.
  static constexpr float kLegFrames = 200.0f;
  /// Range of the depth below the track the building drifts within.
  static constexpr float kMinDepth = 30.0f;
  static constexpr float kMaxDepth = 70.0f;

  void OnCreate() override;
  void OnStart() override;
  void UpdateColor() override {}
  void SetColorType(int type) { colorType = type; }
  /// The body to its start height.
  void InitPos();

 protected:
  void Update() override;
};

}  // namespace Quib::Application
