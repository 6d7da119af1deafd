#pragma once
#include <string>
#include <vector>

#include "engine/core/Template.hpp"

namespace engine {
class Transform;
}

namespace Quib::Application {
class Controller;
class Generator;
}  // namespace Quib::Application

namespace Quib::Application::Content {

struct SceneBuild;

/// Templates of the letters, flight ramps, mile signs and scenery by name: "Letter.0" ...
/// "Letter.25" (A to Z), "LetterSparkle", "FlyRamp", "MileSign", "Building", "Dust". Every
/// entity of a clone links to `hub`. An unknown name gives an empty template.
engine::Template DressingTemplate(const std::string& name, Controller* hub);

/// Every name DressingTemplate knows.
const std::vector<std::string>& DressingTemplateNames();

/// Fills the hub's letter, flight-ramp, sign, decoration and dust pools, makes the mile text,
/// and adds the decoration, dust and mile-sign generators under `parts` to the generator's
/// items.
void BuildTrackDressing(SceneBuild& build, Generator& generator, engine::Transform* parts);

}  // namespace Quib::Application::Content
