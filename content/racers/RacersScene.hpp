#pragma once

namespace engine {
class PhysicsWorld;
}

namespace Quib::Application::Content {

struct SceneBuild;

/// The player's ball and the racers' pools (bots, trails, labels, bursts, boost pads, the
/// finish plane, trampolines). Sets the hub's `character` and those `elements` slots, and the
/// bots' vision layer in the installed physics world.
void BuildRacers(SceneBuild& build);

/// Names the bots' vision layer and lets it meet only the layers a bot reads through its
/// vision box; without a world only the name is set.
void SetUpVisionLayer(engine::PhysicsWorld* world);

}  // namespace Quib::Application::Content
