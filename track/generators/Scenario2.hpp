#pragma once
#include "track/generators/LaneScenario.hpp"

namespace Quib::Application {

/// Figures towards the edges: never strictly between -2 and 2.
class Scenario2 : public LaneScenario {
 public:
  double LateralPosition() const override;
  std::vector<std::pair<double, double>> LateralRanges() const override;
  bool Turns() const override { return true; }
};

}  // namespace Quib::Application
