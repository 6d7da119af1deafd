#pragma once
#include "track/generators/LaneScenario.hpp"

namespace Quib::Application {

/// Figures in the middle third, or on an edge lane half the time.
class Scenario2A : public LaneScenario {
 public:
  double LateralPosition() const override;
  std::vector<std::pair<double, double>> LateralRanges() const override;
};

}  // namespace Quib::Application
