/*
 * Makes no draw: x is fixed at -4, so the range is one point.
 */
#include "track/generators/Scenario3.hpp"

#include "framework/Math.hpp"

namespace Quib::Application {

double Scenario3::LateralPosition() const {
  return -4.0;
}

std::vector<std::pair<double, double>> Scenario3::LateralRanges() const { return {{-4, -4}}; }

}  // namespace Quib::Application
