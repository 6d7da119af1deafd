#pragma once
#include <string>
#include <vector>

#include "engine/core/Template.hpp"

namespace Quib::Application {
class Controller;
}

namespace Quib::Application::Content {

/// The templates of the track pieces by name: "Road", "Coin", "CoinBurst", "CoinPickup",
/// "FallGap", "JumpGap", the obstacle figures "Pillar", "Block", "Cube", "WideWall",
/// "EdgeTower", "PillarPair", "Gate", and the block pieces "JumpBlock", "ShortBlock",
/// "DoorBlock", "HollowJumpBlock", "HollowBlock", "LandscapeBlock". Every entity of a clone links
/// to `hub`; clone names are unique. An unknown name gives an empty template.
engine::Template TrackTemplate(const std::string& name, Controller* hub);

/// Every name TrackTemplate knows.
const std::vector<std::string>& TrackTemplateNames();

}  // namespace Quib::Application::Content
