#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.hpp"

namespace engine {
class GameObject;
class Material;
class Scene;
class Transform;
}  // namespace engine
namespace Quib {
class Pool;
}

namespace Quib::Application {
class Controller;
class KaiChang;
}  // namespace Quib::Application

namespace Quib::Application::Content {

/// What the game scene's builders share while the scene is made: the hub that every entity
/// links to, the interface roots, and the list of content errors found so far.
struct SceneBuild {
  engine::Scene* scene = nullptr;
  Controller* hub = nullptr;
  /// The opening scene, for the menu screen to start.
  KaiChang* kaichang = nullptr;
  /// Root of the screens and popups (a canvas above the touch surface).
  engine::Transform* interfaceRoot = nullptr;
  /// Shared materials the colour themes paint (roads, ball, the finish line's jump circle).
  struct ThemeMaterials {
    std::shared_ptr<engine::Material> road01, road02, ball, jumpCircle;
  } themeMaterials;
  std::vector<std::string> errors;

  /// Records a content error; the message names the value ("control.factor is 0").
  void Error(std::string message) { errors.push_back(std::move(message)); }

  /// A pool at the scene root cloning `reference`, with `prepare` clones made now. Clones live
  /// under the pool's object, so the pool stays at the origin.
  Quib::Pool* MakePool(const std::string& name, engine::Template reference, int prepare = 0);

  /// A stand-in template (an empty element) for pools whose pieces are not made yet.
  engine::Template Placeholder(const std::string& name) const;
};

}  // namespace Quib::Application::Content
