#pragma once
#include "core/Entity.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "ui/store/Reference.hpp"

namespace engine {
class AudioSource;
}

namespace Quib::Entities {
class Text;
}

namespace Quib::Application::Screens {
class Store;
}

namespace Quib::Application::UI::Store {

/// One cell of the store's list: the ball's picture with marks for the ball in use, the cell
/// touched last and a locked ball, a turning light behind an EPIC ball, and for a locked ball
/// its word with the letters collected so far. A completed word unlocks the ball here: a short
/// pulse, then the new-ball bookkeeping and the store's unlock animation.
class Element : public Entity, public engine::PointerHandler {
 public:
  /// The ball picture: white when unlocked, grey when locked.
  Quib::Node* element = nullptr;
  /// The lock mask.
  Quib::Node* hide = nullptr;
  /// The in-use mark.
  Quib::Node* sel = nullptr;
  /// The highlight of the cell touched last.
  Quib::Node* unSelBg = nullptr;
  /// The in-use background.
  Quib::Node* selBg = nullptr;
  Quib::Entities::Text* textWord = nullptr;
  /// The light behind an EPIC ball.
  Quib::Node* vipBg = nullptr;
  Quib::Node* vipIcon = nullptr;
  /// Shown during the unlock pulse.
  Quib::Node* unlockBg = nullptr;
  engine::AudioSource* audio_select = nullptr;
  engine::AudioSource* audio_error = nullptr;
  Reference* reference = nullptr;

  static constexpr const char* kLightTween = "ligthRotate";

  virtual void SetReference(Reference* record);
  void Refresh() { UpdateState(); }
  void UpdateState();
  void ShowNormal();
  void ShowSelected();
  void ShowLocked();
  virtual void ChangeState(StoreItemState state);
  void OnAction();
  void OnPointerDown();
  void OnPointerUp();
  void SetTouhed();
  void SetUnTouhed();
  void UpdtateWord();
  virtual void CollectNewWord();
  /// The unlock pulse, then the ball takes `state`. A cell already pulsing ignores the call.
  virtual void CollectCompleted(StoreItemState state);
  bool unlocking() const { return unlocking_; }

  // Pointer events of the cell's own rectangle.
  void OnPointerDown(const engine::PointerEventData&) override { OnPointerDown(); }
  void OnPointerUp(const engine::PointerEventData&) override { OnPointerUp(); }
  void OnPointerClick(const engine::PointerEventData&) override { OnAction(); }
  /// A pulse cut short by the store closing still unlocks the ball.
  void OnDeactivated() override;

 private:
  Screens::Store* GetStore() const;
  void FinishUnlock(StoreItemState state);
  bool unlocking_ = false;
  StoreItemState unlockState_ = StoreItemState::NORMAL;
};

}  // namespace Quib::Application::UI::Store
