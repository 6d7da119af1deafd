#pragma once
#include "track/generators/LaneScenario.hpp"

namespace Quib::Application {

/// Figures anywhere across the road, from any pool.
class Scenario1 : public LaneScenario {
 public:
  double LateralPosition() const override;
  std::vector<std::pair<double, double>> LateralRanges() const override;
  bool Uniform() const override { return true; }
};

}  // namespace Quib::Application
