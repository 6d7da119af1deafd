#pragma once
#include "track/generators/LaneScenario.hpp"

namespace Quib::Application {

/// Roadblocks mostly at -4, sometimes at -2 or 0, chosen by position.
class ScenarioLuzhan3 : public LaneScenario {
 public:
  double LateralPosition() const override;
  std::vector<std::pair<double, double>> LateralRanges() const override;
};

}  // namespace Quib::Application
