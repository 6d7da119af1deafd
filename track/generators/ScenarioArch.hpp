#pragma once
#include "track/generators/LaneScenario.hpp"

namespace Quib::Application {

/// Road-wide arches from either side, turned to face the road; the section ends
/// with a marker that brings the camera back to its normal height.
class ScenarioArch : public LaneScenario {
 public:
  double LateralPosition() const override;
  std::vector<std::pair<double, double>> LateralRanges() const override;
  bool Turns() const override { return true; }
  bool Uniform() const override { return true; }
  /// Marks the section's end (SCENARIO_5_FINISH) at the cursor, then completes.
  void Complete() override;
};

}  // namespace Quib::Application
