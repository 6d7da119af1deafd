#pragma once
#include <map>
#include <string>

#include "content/track/TrackParts.hpp"
#include "engine/core/Template.hpp"

namespace Quib {
class Pool;
}

namespace Quib::Application::Content {

/// The templates of the pieces that move after they are laid (moving and rotating blocks,
/// obstacle groups, opening walls) and of the sliding variants of the obstacle figures, by name.
/// TrackTemplate knows them all.
const std::map<std::string, TrackParts::Builder>& MovingBlockBuilders();

/// The spike field with a jump pad: each life takes its pad from `pads` (a pool of
/// "SpikeJumpPad" figures).
engine::Template GroupDiciJumpTemplate(Controller* hub, Quib::Pool* pads);

}  // namespace Quib::Application::Content
