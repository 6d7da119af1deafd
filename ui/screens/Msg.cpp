/*
 * Shows a message panel without an entrance and closes it from its button.
 */
#include "ui/screens/Msg.hpp"

#include "framework/Button.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Text.hpp"

namespace Quib::Application::Screens {

void Msg::OnStart() {
  Screen::OnStart();
  if (btnClose) btnClose->pointerClick.AddListener([this] { Hide(); });
}

void Msg::ShowMsg(const std::string& text) {
  if (!states.create && !GetTween("tween.show") && !CustomShow()) Create(true);
  // Resets the scale, so a size left by earlier motion does not carry over.
  SetScale(imgBg, 1);
  Show(nullptr);
  if (txtMsg) txtMsg->SetText(text);
}

}  // namespace Quib::Application::Screens
