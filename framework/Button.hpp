#pragma once
#include <memory>

#include "engine/ui/PointerHandler.hpp"
#include "framework/Event.hpp"
#include "framework/Node.hpp"

namespace engine {
struct Sprite;
class AudioSource;
}  // namespace engine

namespace Quib::Entities {

/// An interface button: each pointer event fires its bound event, then plays its sound, swaps
/// its sprite (a hook for subclasses) and runs its scale animation. A button that is not
/// interactable still tracks whether the finger holds it.
class Button : public Node, public engine::PointerHandler {
 public:
  using SpritePtr = std::shared_ptr<engine::Sprite>;
  struct Sprites {
    SpritePtr onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick, onSelect;
    SpritePtr onDisabled, onEnabled;
  };
  struct ScaleParameter {
    double scale = 0;  ///< target uniform scale; 0 = no animation
    double time = 0;   ///< seconds
  };
  struct Scales {
    ScaleParameter onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick, onSelect;
  };
  struct Audio {
    engine::AudioSource* onPointerEnter = nullptr;
    engine::AudioSource* onPointerExit = nullptr;
    engine::AudioSource* onPointerDown = nullptr;
    engine::AudioSource* onPointerUp = nullptr;
    engine::AudioSource* onPointerClick = nullptr;
    engine::AudioSource* onSelect = nullptr;
  };

  bool interactable = true;
  /// The finger is held down on the button.
  bool active = false;
  Sprites sprites;
  Scales scale;
  Audio audio;
  Event pointerClick, pointerUp, pointerDown, pointerMove;

  // Engine pointer events.
  void OnPointerEnter(const engine::PointerEventData&) override;
  void OnPointerExit(const engine::PointerEventData&) override;
  void OnPointerDown(const engine::PointerEventData&) override;
  void OnPointerUp(const engine::PointerEventData&) override;
  void OnPointerClick(const engine::PointerEventData&) override;
  /// The held repeat is FixedUpdate's; the engine's own repeat would double it.
  void OnPointerMove(const engine::PointerEventData&) override {}
  /// Selection (no engine event reaches it; kept for callers).
  virtual void OnSelectEvent();

  // Reactions: the event first, then audio, sprites and scale of that event.
  virtual void OnPointerEnter();
  virtual void OnPointerExit();
  virtual void OnPointerDown();
  virtual void OnPointerUp();
  virtual void OnPointerClick();
  virtual void OnPointerMove();
  virtual void OnSelect();

  virtual void OnPointerEnterAudio();
  virtual void OnPointerExitAudio();
  virtual void OnPointerDownAudio();
  virtual void OnPointerUpAudio();
  virtual void OnPointerClickAudio();
  virtual void OnSelectAudio();

  virtual void OnPointerEnterSprites() {}
  virtual void OnPointerExitSprites() {}
  virtual void OnPointerDownSprites() {}
  virtual void OnPointerUpSprites() {}
  virtual void OnPointerClickSprites() {}
  virtual void OnSelectSprites() {}

  virtual void OnPointerEnterScale();
  virtual void OnPointerExitScale();
  virtual void OnPointerDownScale();
  virtual void OnPointerUpScale();
  virtual void OnPointerClickScale();
  virtual void OnSelectScale();

  /// Shows the enabled / disabled sprite when one is set.
  virtual void OnInteractionsEnable();
  virtual void OnInteractionsDisable();
  virtual void EnableInteractions();
  virtual void DisableInteractions();
  virtual void SetInteractions(bool state);
  virtual bool IsInteractable() const { return interactable; }

  /// The up and exit sprites default to the current one, which also becomes the enabled sprite.
  void OnStart() override;

  /// While held and interactable: pointerMove once per physics step.
  void FixedUpdate() override;
  /// A button switched off while held is no longer held.
  void OnDeactivated() override;

 protected:
  /// The node's first-frame logic, only when the object carries exactly one Quib::Node.
  void Start() override;
  void PlayAudio(engine::AudioSource* source);
  void PlayScale(const ScaleParameter& parameter);
};

}  // namespace Quib::Entities
