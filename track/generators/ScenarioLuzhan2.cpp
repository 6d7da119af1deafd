/*
 * Maps one random draw to x: up to 25 gives -4, 26 to 50 gives -2, anything higher gives 0.
 */
#include "track/generators/ScenarioLuzhan2.hpp"

#include "framework/Math.hpp"

namespace Quib::Application {

double ScenarioLuzhan2::LateralPosition() const {
  const int r = Math::Random(0, 100);
  if (r <= 25) return -4.0;
  if (r <= 50) return -2.0;
  return 0.0;
}

std::vector<std::pair<double, double>> ScenarioLuzhan2::LateralRanges() const { return {{-4, -4}, {-2, -2}, {0, 0}}; }

}  // namespace Quib::Application
