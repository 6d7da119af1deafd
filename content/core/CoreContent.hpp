#pragma once
namespace Quib::Application::Content {

struct SceneBuild;

/// The hub's object, made first but switched on last (see GameScene.cpp for why).
void BeginHub(SceneBuild& build);
/// The build-wide settings (first: a clean-store switch must act before anything loads).
void BuildSettings(SceneBuild& build);
/// The camera rig, the environment with its scenery and music, the counter, level data,
/// curvature and race, in this order.
void BuildCoreParts(SceneBuild& build);
/// The event-marker pool and the opening scene (needs the character).
void BuildOpening(SceneBuild& build);
/// The touch surface: a full-screen button under a canvas of its own, below the interface.
void BuildControl(SceneBuild& build);
/// The canvas that the screens and popups go under (drawn and hit above the touch surface).
void BuildInterfaceRoot(SceneBuild& build);
/// The colour themes of the shared materials.
void BuildThemes(SceneBuild& build);
/// Switches the hub on: its start hook runs after every other part's.
void EndHub(SceneBuild& build);

/// Checks every value the core relies on and records an error naming each bad one.
void ValidateCore(SceneBuild& build);

}  // namespace Quib::Application::Content
