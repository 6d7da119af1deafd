/*
 * Declares a section kind that chooses its pool by position and leaves its figures unturned.
 */
#pragma once
#include "track/generators/LaneScenario.hpp"

namespace Quib::Application {

/// As Scenario2A.
class Scenario5 : public LaneScenario {
 public:
  double LateralPosition() const override;
  std::vector<std::pair<double, double>> LateralRanges() const override;
};

}  // namespace Quib::Application
