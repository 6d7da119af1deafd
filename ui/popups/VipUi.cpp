/*
 * Fades and scales in the offer popup, picks its texts by language and opens or closes its legal
 * panels. ShowVip keeps the caller's close action in onClose until OnClose passes it to Hide.
 */
#include "ui/popups/VipUi.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Tweener_Color.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Scale.hpp"
#include "ui/Localization.hpp"

namespace Quib::Application::Popups {

namespace {
void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

bool VipUi::SimplifiedChinese() {
  // Asked again on each call, so the texts and the terms panel follow the system language of that
  // moment.
  return Localization::ChooseResource(Localization::SystemLanguageTag()).resource == std::string(Localization::Chinese);
}

void VipUi::ShowVip(std::function<void()> close) {
  onClose = std::move(close);
  Show(nullptr);
}

bool VipUi::CustomShow() {
  Create(true);
  OnShow();
  SetFade(this, 0);
  SetScale(this, 0);
  Sequence({Fade(this, kShowTime, 1), Scale(this, kShowTime, 1)});
  const bool cn = SimplifiedChinese();
  SetActive(tsCn, cn);
  SetActive(tsEn, !cn);
  // Panels left open at the last close must not reappear with the popup.
  for (engine::GameObject* panel : {objTerms, objPrivacy, objService, objTermsCn}) SetActive(panel, false);
  return true;
}

// There is no exit animation, so the hide action and the deactivation run directly, in the order
// FinishHide uses.
bool VipUi::CustomHide() {
  OnHide();
  Destroy(true);
  return true;
}

void VipUi::ShowTerms() { SetActive(SimplifiedChinese() ? objTermsCn : objTerms, true); }

void VipUi::CloseTerms() {
  // Closes both variants, so it need not know which one ShowTerms opened.
  SetActive(objTerms, false);
  SetActive(objTermsCn, false);
}

void VipUi::ShowPrivacy() { SetActive(objPrivacy, true); }
void VipUi::ClosePrivacy() { SetActive(objPrivacy, false); }
void VipUi::ShowService() { SetActive(objService, true); }
void VipUi::CloseService() { SetActive(objService, false); }

void VipUi::OnClose() {
  // The close action runs once: it is handed to this hide and forgotten.
  std::function<void()> action = std::move(onClose);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  onClose = nullptr;
  Hide(std::move(action));
}

}  // namespace Quib::Application::Popups
