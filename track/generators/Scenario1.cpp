/*
 * Draws a fractional x from -4 to 4 and reports that span as its only range.
 */
#include "track/generators/Scenario1.hpp"

#include "framework/Math.hpp"

namespace Quib::Application {

double Scenario1::LateralPosition() const {
  return Math::Random(-4.0f, 4.0f);
}

std::vector<std::pair<double, double>> Scenario1::LateralRanges() const { return {{-4, 4}}; }

}  // namespace Quib::Application
