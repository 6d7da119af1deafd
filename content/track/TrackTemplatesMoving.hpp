#pragma once
#include <map>
#include <string>

#include "content/track/TrackParts.hpp"

namespace Quib::Application::Content {

/// The templates of the pieces that move after they are laid (moving and rotating blocks,
/// obstacle groups, opening walls) and of the sliding variants of the obstacle figures, by name.
/// TrackTemplate knows them all.
const std::map<std::string, TrackParts::Builder>& MovingBlockBuilders();

}  // namespace Quib::Application::Content
