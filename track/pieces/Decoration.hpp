#pragma once
#include "core/Element.hpp"

namespace Quib::Application {

/// Scenery beside the road that stands where it was put until it falls behind the camera.
class Decoration : public Element {
 public:
  void OnCreate() override;
  /// Colouring from the environment's colour (only the lower part when `onlyLow`); plain
  /// scenery keeps its own colours.
  virtual void SetVertexColor(const engine::Color& color, bool onlyLow);
  using Element::SetVertexColor;

 protected:
  void Update() override;
  /// The environment's current colour (white without one).
  engine::Color EnvironmentColor() const;
};

/// Scenery that keeps its colours from its creation on.
class DecDemo : public Decoration {
 public:
  void OnCreate() override;
};

/// A tower coloured per vertex from the environment: its base (below local y 10) brighter than
/// the environment's value and following it every frame, its top a little darker, set once per
/// hand-out.
class DecTower : public Decoration {
 public:
  /// Vertices below this local height belong to the base.
  static constexpr float kBaseHeight = 10.0f;
  static constexpr float kBaseBrighter = 0.5f;
  static constexpr float kTopDarker = 0.05f;

  void SetVertexColor(const engine::Color& color, bool onlyLow) override;
};

}  // namespace Quib::Application
