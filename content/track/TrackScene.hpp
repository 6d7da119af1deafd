#pragma once

namespace Quib::Application::Content {

struct SceneBuild;

/// The track generator, its item generators and scenarios (the level data's section kinds) and
/// the track pieces' pools. Sets the hub's `generator`, the level data's scenarios and the
/// track slots of `elements`.
void BuildTrack(SceneBuild& build);

}  // namespace Quib::Application::Content
