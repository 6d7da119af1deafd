/*
 * Draws whole-numbered lanes only, which LateralRanges lists one by one.
 */
#include "track/generators/Scenario2.hpp"

#include "framework/Math.hpp"

namespace Quib::Application {

double Scenario2::LateralPosition() const {
  const int m = Math::Random(2, 4);
  const int r = Math::Random(0, 100);
  // Of 101 values, 21 give -m, 20 give m and 60 go to an edge.
  if (r <= 20) return -m;
  if (r <= 40) return m;
  return Math::Probably(50) ? 4.0 : -4.0;
}

std::vector<std::pair<double, double>> Scenario2::LateralRanges() const { return {{-4, -4}, {-3, -3}, {-2, -2}, {2, 2}, {3, 3}, {4, 4}}; }

}  // namespace Quib::Application
