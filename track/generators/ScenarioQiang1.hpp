#pragma once
#include "track/generators/LaneScenario.hpp"

namespace Quib::Application {

/// Walls on one edge lane or the other.
class ScenarioQiang1 : public LaneScenario {
 public:
  double LateralPosition() const override;
  std::vector<std::pair<double, double>> LateralRanges() const override;
};

}  // namespace Quib::Application
