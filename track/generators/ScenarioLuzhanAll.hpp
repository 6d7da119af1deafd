#pragma once
#include "track/generators/SlidingScenario.hpp"

namespace Quib::Application {

/// Roadblocks, most often at the left edge, under a camera dip between its markers; a plain sway.
class ScenarioLuzhanAll : public MarkedSlidingScenario {
 public:
  double LateralPosition() const override;
  std::vector<std::pair<double, double>> LateralRanges() const override;
  bool Turns() const override { return false; }
  bool Uniform() const override { return false; }

 protected:
  bool NamedSlide() const override { return false; }
};

}  // namespace Quib::Application
