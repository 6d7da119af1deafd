#pragma once
#include "ui/popups/Popup.hpp"

namespace engine {
class AudioSource;
}

namespace Quib::Entities {
class Button;
class Text;
}  // namespace Quib::Entities

namespace Quib::Application::UI::Store {
class Reference;
}

namespace Quib::Application::Popups {

/// Presents a ball just unlocked by its word: its picture and word, use it now or close.
class NewBall : public Popup {
 public:
  struct Buttons {
    Quib::Entities::Button* btnClose = nullptr;
    Quib::Entities::Button* btnVideo = nullptr;
    Quib::Entities::Button* btnNothanks = nullptr;
    Quib::Entities::Button* btnUse = nullptr;
  };
  struct Audio {
    engine::AudioSource* action = nullptr;
  };

  Quib::Node* background = nullptr;
  Quib::Entities::Text* textWord = nullptr;
  Quib::Entities::Text* textAttr = nullptr;
  Quib::Node* imgBall = nullptr;
  Buttons buttons;
  Audio audio;
  /// The ball presented last.
  UI::Store::Reference* reference = nullptr;

  using Popup::Show;
  /// Presents the store's ball at list position `index` (ignored while shown).
  void Show(int index);
  void OnStart() override;
  bool CustomShow() override;
  bool CustomHide() override;
  void OnUse();
  void OnClose();
  void OnVideo() {}
};

}  // namespace Quib::Application::Popups
