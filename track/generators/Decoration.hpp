#pragma once
#include "track/generators/Components.hpp"

namespace Quib::Application::Generators {

/// Scenery in pairs, one piece either side of the road well clear of it, reaching 50 further
/// ahead than the rest of the track so nothing pops up at the far end.
class Decoration : public Application::Components {
 public:
  static constexpr float kExtraReach = 50.0f;
  /// Distance of a piece from the centre line.
  static constexpr float kSideMin = 15.0f;
  static constexpr float kSideMax = 17.0f;
  /// Height relative to the road (whole numbers).
  static constexpr int kHeightMin = -10;
  static constexpr int kHeightMax = 20;
  /// Distance to the next pair.
  static constexpr float kStepMin = 30.0f;
  static constexpr float kStepMax = 50.0f;

  bool State() const override;
  void Create() override;
};

}  // namespace Quib::Application::Generators
