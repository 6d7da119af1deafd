/*
 * Picks x 4 or -4 with equal chance and reports exactly those two points as its ranges.
 */
#include "track/generators/ScenarioQiang1.hpp"

#include "framework/Math.hpp"

namespace Quib::Application {

double ScenarioQiang1::LateralPosition() const {
  return Math::Probably(50) ? 4.0 : -4.0;
}

std::vector<std::pair<double, double>> ScenarioQiang1::LateralRanges() const { return {{-4, -4}, {4, 4}}; }

}  // namespace Quib::Application
