#pragma once
#include "track/generators/Scenario.hpp"

namespace Quib::Application {

/// A straight line of coins in the lane the level data drew when it chose this section.
class ScenarioCoin : public Scenario {
 public:
  /// Distance between two coins.
  static constexpr float kStep = 20.0f;
  /// Height of a coin above the road.
  static constexpr float kHeight = 0.8f;

  void Create() override;
};

}  // namespace Quib::Application
