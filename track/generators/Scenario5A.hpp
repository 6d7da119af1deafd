#pragma once
#include "track/generators/SlidingScenario.hpp"

namespace Quib::Application {

/// As Scenario4A, turned at the right edge, with a plain sway the bots do not see, under a camera dip between its markers.
class Scenario5A : public MarkedSlidingScenario {
 public:
  double LateralPosition() const override;
  std::vector<std::pair<double, double>> LateralRanges() const override;
  bool Turns() const override { return true; }
  bool Uniform() const override { return false; }

 protected:
  bool NamedSlide() const override { return false; }
};

}  // namespace Quib::Application
