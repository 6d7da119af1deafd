#pragma once
#include "track/generators/LaneScenario.hpp"

namespace Quib::Application {

/// Roadblocks at -4, -2 or 0, chosen by position.
class ScenarioLuzhan2 : public LaneScenario {
 public:
  double LateralPosition() const override;
  std::vector<std::pair<double, double>> LateralRanges() const override;
};

}  // namespace Quib::Application
