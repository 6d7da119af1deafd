#pragma once
#include "track/generators/LaneScenario.hpp"

namespace Quib::Application {

/// Figures in the middle third, mostly moved to an edge lane.
class Scenario3A : public LaneScenario {
 public:
  double LateralPosition() const override;
  std::vector<std::pair<double, double>> LateralRanges() const override;
  bool Turns() const override { return true; }
};

}  // namespace Quib::Application
