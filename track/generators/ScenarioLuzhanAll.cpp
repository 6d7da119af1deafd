/*
 * Splits one draw into bands: up to 25 picks any x from -2 to 2, 26 to 70 gives -4, higher draws
 * give -2, 0 or 2.
 */
#include "track/generators/ScenarioLuzhanAll.hpp"

#include "framework/Math.hpp"

namespace Quib::Application {

double ScenarioLuzhanAll::LateralPosition() const {
  const int r = Math::Random(0, 100);
  if (r <= 25) return Math::Random(-2.0f, 2.0f);
  if (r <= 70) return -4;
  if (r <= 80) return -2;
  if (r <= 90) return 0;
  return 2;
}

// The fixed lanes -2, 0 and 2 already lie inside the first range.
std::vector<std::pair<double, double>> ScenarioLuzhanAll::LateralRanges() const { return {{-2, 2}, {-4, -4}}; }

}  // namespace Quib::Application
