#pragma once
#include "ui/popups/Popup.hpp"

namespace engine {
class AudioSource;
}

namespace Quib::Entities {
class Text;
}

namespace Quib::Application::Popups {

/// A short celebration that pays coins: the backdrop darkens, the amount and the coin spring
/// in, the coins are credited with a sound half a second in, and the popup closes by itself
/// two seconds after it opened.
class CurrencyPromotion : public Popup {
 public:
  struct Audio {
    engine::AudioSource* action = nullptr;
  };

  /// Template with "^1" for the amount.
  Quib::Entities::Text* text = nullptr;
  Quib::Node* currency = nullptr;
  Quib::Node* background = nullptr;
  /// Spins while shown.
  Quib::Node* decoration1 = nullptr;
  Quib::Node* decoration2 = nullptr;
  Audio audio;
  /// The coins this showing credits.
  int amount = 0;

  static constexpr double kCreditAt = 0.5;
  static constexpr double kShowTime = 2.0;
  static constexpr double kHideTime = 0.5;

  using Popup::Show;
  /// Shows `coins` and credits them. While shown the popup ignores a second show, so what it
  /// shows is what it pays.
  void Show(int coins);
  bool CustomShow() override;
  bool CustomHide() override;
  void CreditCoins();
  void AutoHide() { Hide(nullptr); }

  bool credited() const { return credited_; }

 private:
  bool credited_ = false;
};

}  // namespace Quib::Application::Popups
