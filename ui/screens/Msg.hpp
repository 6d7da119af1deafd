#pragma once
#include <string>

#include "ui/screens/Screen.hpp"

namespace Quib::Entities {
class Button;
class Text;
}  // namespace Quib::Entities

namespace Quib::Application::Screens {

/// A panel with a message and a close button, over whatever is on screen.
class Msg : public Screen {
 public:
  Quib::Entities::Text* txtMsg = nullptr;
  Quib::Node* imgBg = nullptr;
  Quib::Entities::Button* btnClose = nullptr;

  using Screen::Hide;
  void OnStart() override;
  /// Shows the screen at once (no entrance) with `text`; a second call replaces the text.
  void ShowMsg(const std::string& text);
  void Hide() { Screen::Hide(nullptr); }
};

}  // namespace Quib::Application::Screens
