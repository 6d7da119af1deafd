#pragma once
#include "track/generators/Components.hpp"

namespace Quib::Application::Generators {

/// Puts the rival balls on the track: a two-column starting grid in the menu, then groups of
/// two or three ahead of the camera during the race until the race's count is reached.
class Bot : public Components {
 public:
  /// z of the first grid position.
  float startPositionPadding = 20.0f;
  /// Distance between two grid positions along z.
  float startBallsPadding = 4.0f;
  /// Lateral distance of the two grid columns from the centre line.
  float startBallsPosition = 2.0f;
  /// Which column the next grid ball takes (kept across races).
  bool startSide = false;

  /// Bots are laid only this far ahead of the camera.
  static constexpr float kLookAhead = 120.0f;
  /// Spacing of the bots of one group during the race.
  static constexpr float kGroupSpacing = 20.0f;
  /// Height of a bot above the cursor (its radius).
  static constexpr float kHeight = 0.5f;
  /// Range of the lateral position of a bot spawned during the race.
  static constexpr float kSpawnHalfWidth = 4.5f;

  void Reset() override;
  bool State() const override;
  void Create() override;
  void Validate(std::vector<std::string>& errors) const override;
};

}  // namespace Quib::Application::Generators
