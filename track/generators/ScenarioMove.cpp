/*
 * Draws a fresh x anywhere from -4 to 4 on each call, not tied to fixed lanes.
 */
#include "track/generators/ScenarioMove.hpp"

#include "framework/Math.hpp"

namespace Quib::Application {

double ScenarioMove::LateralPosition() const {
  return Math::Random(-4.0f, 4.0f);
}

std::vector<std::pair<double, double>> ScenarioMove::LateralRanges() const { return {{-4, 4}}; }

}  // namespace Quib::Application
