#pragma once
#include "track/generators/Components.hpp"

namespace Quib::Application::Generators {

/// Lays boost pads on free stretches of road a short way ahead of the camera.
class Boost : public Components {
 public:
  /// Pads are laid only this far ahead of the camera.
  static constexpr float kLookAhead = 180.0f;
  /// Half-extents of the box that must hold no obstacle around a pad.
  static constexpr float kClearance = 3.0f;
  /// Distance to the next try after a pad, and after a spot that was not free.
  static constexpr float kStep = 50.0f;
  static constexpr float kRetryStep = 10.0f;
  /// Range of the pad's lateral position, and its height above the cursor.
  static constexpr float kHalfWidth = 4.0f;
  static constexpr float kHeight = 0.1f;

  void Reset() override;
  bool State() const override;
  void Create() override;
  /// Whether the box of half-extents 3 around `point` holds no obstacle (layer "SHAPE",
  /// triggers included), seeing also what was placed earlier in this frame.
  static bool IsFree(const engine::Vec3& point);
};

}  // namespace Quib::Application::Generators
