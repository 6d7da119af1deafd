#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Quib::Application {

/// What the player sees of a full-screen ad of the stand-in network: a panel over the whole
/// interface (it catches every touch) with the ad's kind and a count-down to its end. Lives on
/// an object that stays active; shows `panel` only while an ad is on screen.
class AdVideoOverlay : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> countDown;

 protected:
  void Update() override;
  void Start() override { Update(); }
};

}  // namespace Quib::Application
