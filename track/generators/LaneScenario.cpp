/*
 * Each step draws a lateral position, lays one figure there through LayFigure and activates it
 * once it is placed. Validate walks the same positions at load time to find draws that no pool can
 * serve.
 */
#include "track/generators/LaneScenario.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

#include <cmath>
#include <sstream>

#include "track/pieces/Figure.hpp"

namespace Quib::Application {

void LaneScenario::Create() {
  if (!State()) return;
  const double x = LateralPosition();
  // Without a figure the cursor stays, which ends the generation loop for this frame.
  if (Figure* figure = LayFigure(elements, x, Turns(), Uniform())) figure->OnActive();
}

void LaneScenario::Validate(std::vector<std::string>& errors) const {
  Scenario::Validate(errors);
  const std::string& name = gameObject().name();
  if (Uniform()) {
    bool any = false;
    for (Quib::Pool* pool : elements) {
      if (!Figure::TemplateOf(pool)) {
        errors.push_back(name + ": a pool of its list has no figure template");
        // One bad pool is enough; later ones are not reported.
        return;
      }
      any = true;
    }
    if (!any) errors.push_back(name + ": no figure pool");
    return;
  }
  // Every position the draw can make must find a figure, or the section would stop for good.
  for (const auto& [low, high] : LateralRanges()) {
    // Checks in steps of about 0.1: -4 to 4 gives 80 steps and 81 positions, a single point gives
    // one.
    const int steps = static_cast<int>(std::round((high - low) / 0.1));
    for (int i = 0; i <= steps; ++i) {
      const double x = steps == 0 ? low : low + (high - low) * i / steps;
      bool found = false;
      for (Quib::Pool* pool : elements)
        if (Allows(pool, x)) found = true;
      if (!found) {
        std::ostringstream line;
        line << name << ": no figure may stand at x = " << x;
        errors.push_back(line.str());
        // One report per range.
        break;
      }
    }
  }
}

}  // namespace Quib::Application
