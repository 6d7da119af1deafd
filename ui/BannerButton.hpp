#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/Button.hpp"

namespace engine {
struct Sprite;
}

namespace Quib::Application {

/// A tappable banner for other games: two stacked icons, the front one fading a few seconds
/// after the banner comes into view; a tap opens the store page of one of four promoted games,
/// drawn with fixed weights.
class BannerButton : public Quib::Entities::Button {
 public:
  /// Store pages of the promoted games: build settings.
  static std::array<std::string, 4> storeLinks;

  std::vector<std::shared_ptr<engine::Sprite>> icons;
  Quib::Node* nodeIconFg = nullptr;
  Quib::Node* nodeIconBg = nullptr;
  int iconIndex = 0;

  /// The front icon stays this long, then fades for kFadeTime.
  static constexpr double kFrontTime = 3.0;
  static constexpr double kFadeTime = 1.0;

  /// Which promoted game (0 to 3) a draw of 0 to 100 opens: 40, 30, 15 and 16 draws of 101.
  static int PageFor(int draw);
  /// A new pair of icons each time the banner shows (it comes into view with its screen).
  void OnActivated() override;
  void OnPointerClick() override;
};

}  // namespace Quib::Application
