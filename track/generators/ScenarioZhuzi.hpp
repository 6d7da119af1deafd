#pragma once
#include "track/generators/LaneScenario.hpp"

namespace Quib::Application {

/// Pillars at -4, -2 or 0, from any pool.
class ScenarioZhuzi : public LaneScenario {
 public:
  double LateralPosition() const override;
  std::vector<std::pair<double, double>> LateralRanges() const override;
  bool Uniform() const override { return true; }
};

}  // namespace Quib::Application
