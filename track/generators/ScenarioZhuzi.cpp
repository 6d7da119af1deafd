/*
 * Maps one random draw to x: up to 30 gives -4, 31 to 60 gives -2, anything higher gives 0.
 */
#include "track/generators/ScenarioZhuzi.hpp"

#include "framework/Math.hpp"

namespace Quib::Application {

double ScenarioZhuzi::LateralPosition() const {
  const int r = Math::Random(0, 100);
  if (r <= 30) return -4.0;
  if (r <= 60) return -2.0;
  return 0.0;
}

std::vector<std::pair<double, double>> ScenarioZhuzi::LateralRanges() const { return {{-4, -4}, {-2, -2}, {0, 0}}; }

}  // namespace Quib::Application
