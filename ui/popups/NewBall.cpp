/*
 * Looks up a store ball, presents its sprite and word, and passes a "use" choice back to the
 * store. Show(index) fixes the reference that CustomShow draws and OnUse reads, so it has to be
 * set before the framework show starts.
 */
#include "ui/popups/NewBall.hpp"

#include "core/Controller.hpp"
#include "core/LevelData.hpp"
#include "framework/Button.hpp"
#include "framework/Node_Misc.hpp"
#include "framework/Text.hpp"
#include "framework/Tweener_Misc.hpp"
#include "ui/NodeVisibility.hpp"
#include "ui/screens/Store.hpp"

namespace Quib::Application::Popups {

void NewBall::Show(int index) {
  Screens::Store* store = controller ? controller->screens.store : nullptr;
  UI::Store::Reference* record = store ? store->GetReferenceAt(index) : nullptr;
  // A popup already shown ignores the show; it keeps presenting the ball it shows.
  if (!record || states.create) return;
  reference = record;
  Popup::Show(nullptr);
}

void NewBall::OnStart() {
  Popup::OnStart();
  if (buttons.btnVideo) buttons.btnVideo->pointerClick.AddListener([this] { OnVideo(); });
  if (buttons.btnNothanks) buttons.btnNothanks->pointerClick.AddListener([this] { OnClose(); });
  if (buttons.btnUse) buttons.btnUse->pointerClick.AddListener([this] { OnUse(); });
  if (buttons.btnClose) buttons.btnClose->pointerClick.AddListener([this] { OnClose(); });
}

bool NewBall::CustomShow() {
  Create(true);
  OnShow();
  Activate(textAttr);
  Activate(textWord);
  Activate(imgBall);
  // Without a reference the popup still counts as shown, but its word, picture and buttons are
  // left as they were.
  if (!reference) return true;
  if (textWord) textWord->SetText(LevelData::GetBallWord(reference->wordIndex));
  ChangeSprite(imgBall, reference->sprite, true);
  Activate(buttons.btnClose);
  Activate(buttons.btnUse);
  Deactivate(buttons.btnVideo);
  Deactivate(buttons.btnNothanks);
  return true;
}

bool NewBall::CustomHide() {
  // The sequence has no delay or exit animation; it only carries FinishHide.
  Sequence({Quib::Finish(this, [this] { FinishHide(); })});
  return true;
}

void NewBall::OnUse() {
  // The store is given the ball's wordIndex here, not the list position that Show received.
  if (reference && controller && controller->screens.store) controller->screens.store->UseNewBall(reference->wordIndex);
  Hide(nullptr);
}

void NewBall::OnClose() { Hide(nullptr); }

}  // namespace Quib::Application::Popups
