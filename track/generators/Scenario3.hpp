#pragma once
#include "track/generators/LaneScenario.hpp"

namespace Quib::Application {

/// Full-width pieces at the left edge position, from any pool.
class Scenario3 : public LaneScenario {
 public:
  double LateralPosition() const override;
  std::vector<std::pair<double, double>> LateralRanges() const override;
  bool Uniform() const override { return true; }
};

}  // namespace Quib::Application
