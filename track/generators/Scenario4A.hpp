#pragma once
#include "track/generators/SlidingScenario.hpp"

namespace Quib::Application {

/// Mostly the middle lanes, sometimes an edge lane; figures of variant 1 sway (and the bots see it).
class Scenario4A : public SlidingScenario {
 public:
  double LateralPosition() const override;
  std::vector<std::pair<double, double>> LateralRanges() const override;
  bool Turns() const override { return false; }
  bool Uniform() const override { return false; }

 protected:
  bool NamedSlide() const override { return true; }
};

}  // namespace Quib::Application
