#include "content/GameScene.hpp"

#include "content/SceneBuild.hpp"
#include "content/core/CoreContent.hpp"
#include "content/racers/RacersScene.hpp"
#include "content/services/ServicesScene.hpp"
#include "content/track/TrackScene.hpp"
#include "content/ui/InterfaceScene.hpp"
#include "core/MenuScene.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace Quib::Application::Content {

namespace {
std::string g_lastErrors;
}

const std::string& LastBuildErrors() { return g_lastErrors; }

// The order below is the order of the start hooks and of every per-frame step (both follow
// creation order), so it is fixed here for every run:
//   settings; camera rig; environment (camera follow); counter; level data; curvature; race;
//   colour themes; the racers (character, bots); the track generator and its pieces; event
//   markers and the opening scene; the touch surface (steering); the interface; the services.
// The hub is the exception: its object is made first, so its per-frame dispatch runs before
// every other step, but it is switched on last, so its start hook (which creates the
// character and resets the store) runs after every other part has started.
std::string BuildGameScene(engine::Scene& scene) {
  SceneBuild b;
  b.scene = &scene;
  BeginHub(b);
  BuildSettings(b);
  BuildCoreParts(b);
  BuildThemes(b);
  BuildRacers(b);
  BuildTrack(b);
  BuildOpening(b);
  BuildControl(b);
  BuildInterfaceRoot(b);
  BuildInterface(b);
  BuildServices(b);
  ValidateCore(b);
  EndHub(b);

  std::string errors;
  for (const std::string& e : b.errors) errors += "content: " + e + "\n";
  g_lastErrors = errors;
  return errors;
}

namespace {

// The start menu: a play button into the game scene (the game itself starts in scene 1).
void BuildMenuScene(engine::Scene&) {
  auto* go = engine::GameObject::Create("MenuScene");
  go->AddComponent<MenuScene>();
}

}  // namespace

std::string RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene(kMenuScene, "Menu", BuildMenuScene);
  engine.RegisterScene(kGameScene, "Game", [](engine::Scene& scene) { BuildGameScene(scene); });
  g_lastErrors.clear();
  if (!engine.LoadScene(kGameScene)) return "content: the game scene could not be loaded\n";
  if (!g_lastErrors.empty()) engine::Log::Error(g_lastErrors);
  return g_lastErrors;
}

}  // namespace Quib::Application::Content
