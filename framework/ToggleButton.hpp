#pragma once
#include <memory>

#include "engine/core/Math.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "framework/Event.hpp"
#include "framework/Node.hpp"

namespace engine {
struct Sprite;
class AudioSource;
}  // namespace engine

namespace Quib::Entities {

/// An on/off switch with two looks (icon sprite and text colour). Reacts on press.
class ToggleButton : public Node, public engine::PointerHandler {
 public:
  struct Sprites {
    std::shared_ptr<engine::Sprite> onOpen, onClose;
  };
  struct Colors {
    engine::Color onOpen, onClose;
  };
  struct Audios {
    engine::AudioSource* onPointerDown = nullptr;
  };

  bool defaultStatus = false;
  Sprites sprites;
  Colors colors;
  Audios audios;
  Node* icon = nullptr;
  Node* text = nullptr;
  Event pointerDown;
  /// True = on.
  bool status = false;

  void OnStart() override;
  /// Creates icon and text and gives them the look of the status.
  void RefreshStatus();
  void SetStatus(bool isOpen);

  /// Fires pointerDown (always), then plays the press sound when on.
  void OnPointerDown(const engine::PointerEventData&) override;
};

}  // namespace Quib::Entities
