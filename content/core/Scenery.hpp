#pragma once
#include <vector>

#include "core/ColorManager.hpp"
#include "core/Environment.hpp"

namespace Quib::Application::Content {

/// The two scenery families of the environment (a pale city, then a dusk skyline); the levels
/// cycle through every variant of the first, then of the second.
std::vector<Environment::Screen> MakeScenery();

/// The colour themes of the shared road and finish-circle materials; theme 0 is applied.
std::vector<ColorData> MakeColorThemes();

}  // namespace Quib::Application::Content
