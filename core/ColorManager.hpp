#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace Quib::Application {

class Controller;

/// One colour theme.
struct ColorData {
  engine::Color character, build01, build02, build03, build04, road01, road02, block01, block02, block03,
      background, fog;
};

/// Applies a colour theme to the shared road and finish-circle materials.
class ColorManager : public engine::Behaviour {
 public:
  Controller* controller = nullptr;
  std::vector<ColorData> colors;
  std::shared_ptr<engine::Material> road01, road02, ball, jumpCircle;
  engine::Camera* mainCamera = nullptr;

  int colorIndex = 0;
  ColorData curColor{};

  /// Applies theme `index`; an index outside the themes changes nothing.
  void SetColorIndex(int index);

 protected:
  void Awake() override { SetColorIndex(0); }
};

}  // namespace Quib::Application
