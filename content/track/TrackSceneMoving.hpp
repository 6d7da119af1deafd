#pragma once

namespace engine {
class Transform;
}

namespace Quib::Application {
class Scenarious;
}

namespace Quib::Application::Content {

struct SceneBuild;

/// The pools of the moving pieces, the obstacle groups and the swaying figures, and the
/// sliding and group sections that lay them: appended to the level data's section kinds as
/// columns 11 to 15 (after the lane kinds). Objects go under `parts`.
void BuildMovingTrack(SceneBuild& build, Scenarious* sequencer, engine::Transform* parts);

}  // namespace Quib::Application::Content
