/*
 * Draws x from -2 to 2, then replaces it with 4 or -4 in 40 % of cases, 20 % each.
 */
#include "track/generators/Scenario4A.hpp"

#include "framework/Math.hpp"

namespace Quib::Application {

double Scenario4A::LateralPosition() const {
  double x = Math::Random(-2.0f, 2.0f);
  if (Math::Probably(40)) x = Math::Probably(50) ? 4.0 : -4.0;
  return x;
}

std::vector<std::pair<double, double>> Scenario4A::LateralRanges() const { return {{-2, 2}, {-4, -4}, {4, 4}}; }

}  // namespace Quib::Application
