#pragma once
#include "engine/core/Behaviour.hpp"

namespace engine {
class GameObject;
}

namespace Quib::Application {

/// Shows `Menu` while the toggle on its own object is on and `Panel` while it is off.
class SwitchPanels : public engine::Behaviour {
 public:
  engine::GameObject* Menu = nullptr;
  engine::GameObject* Panel = nullptr;

  void OnToggleClick(bool isOn);

 protected:
  void Awake() override;
};

}  // namespace Quib::Application
