#pragma once
#include "track/generators/SlidingScenario.hpp"

namespace Quib::Application {

/// Any lane, any of its pools; figures of variant 1 sway.
class ScenarioMove : public SlidingScenario {
 public:
  double LateralPosition() const override;
  std::vector<std::pair<double, double>> LateralRanges() const override;
  bool Turns() const override { return false; }
  bool Uniform() const override { return true; }

 protected:
  bool NamedSlide() const override { return true; }
};

}  // namespace Quib::Application
