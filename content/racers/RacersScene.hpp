#pragma once

namespace Quib::Application::Content {

struct SceneBuild;

/// The player's ball and the racers' pools (bots, trails, labels, bursts, boost pads, the
/// finish plane, trampolines). Sets the hub's `character` and those `elements` slots.
void BuildRacers(SceneBuild& build);

}  // namespace Quib::Application::Content
