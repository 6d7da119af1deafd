#pragma once
#include <string>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace Quib::Application::Content {

struct SceneBuild;

/// Build indexes: the start-menu scene and the game scene it opens.
constexpr int kMenuScene = 0;
constexpr int kGameScene = 1;

/// Registers the start-menu scene and the game scene with `engine` and loads the game scene
/// now. Returns an empty string, or one line per invalid content value (each naming the
/// value); the app then exits with status 2.
std::string RegisterScenes(engine::Engine& engine);

/// Builds the game scene into the current scene and returns the content errors found.
/// The scene must be open for building (Scene::BeginBuild), as a scene builder is.
std::string BuildGameScene(engine::Scene& scene);

/// The errors of the last game scene build (empty when it was valid).
const std::string& LastBuildErrors();

}  // namespace Quib::Application::Content
