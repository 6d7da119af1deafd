/*
 * Draws one x per piece: 80 percent land on an edge, split evenly between 4 and -4, and the rest
 * anywhere from -2 to 2.
 */
#include "track/generators/ScenarioAllBlock.hpp"

#include "framework/Math.hpp"

namespace Quib::Application {

double ScenarioAllBlock::LateralPosition() const {
  double x = Math::Random(-2.0f, 2.0f);
  if (Math::Probably(80)) x = Math::Probably(50) ? 4.0 : -4.0;
  return x;
}

std::vector<std::pair<double, double>> ScenarioAllBlock::LateralRanges() const { return {{-2, 2}, {-4, -4}, {4, 4}}; }

}  // namespace Quib::Application
