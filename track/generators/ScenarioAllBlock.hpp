#pragma once
#include "track/generators/SlidingScenario.hpp"

namespace Quib::Application {

/// Mostly road-wide pieces from either edge (turned at the right one); figures of variant 1 sway.
class ScenarioAllBlock : public SlidingScenario {
 public:
  double LateralPosition() const override;
  std::vector<std::pair<double, double>> LateralRanges() const override;
  bool Turns() const override { return true; }
  bool Uniform() const override { return false; }

 protected:
  bool NamedSlide() const override { return true; }
};

}  // namespace Quib::Application
