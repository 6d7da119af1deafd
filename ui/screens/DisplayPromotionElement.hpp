#pragma once
#include <vector>

#include "framework/Button.hpp"

namespace Quib::Entities {
class Text;
}

namespace Quib::Application {
class Controller;
}

namespace Quib::Application::Misc {

enum class DayState { NONE = 0, NORMAL = 1, COMPLETE = 2, CURRENT = 3 };

/// One day of the check-in: a past day is marked signed, today is highlighted and can be
/// tapped to claim, a future day waits. Its day is its place among its siblings.
class DisplayPromotionElement : public Quib::Entities::Button {
 public:
  Controller* controller = nullptr;
  /// Each shows the day's amount.
  std::vector<Quib::Entities::Text*> textReward;
  /// Marker of a past day.
  Quib::Node* signed_ = nullptr;
  /// Marker of today.
  Quib::Node* current = nullptr;
  /// Marker of a future day.
  Quib::Node* unSinged = nullptr;
  int index = 0;
  DayState previousState = DayState::NONE;
  DayState dayState = DayState::NONE;
  std::vector<int> rewards;

  void OnCreate() override;
  void SetState(DayState state);
  void ShowNormal();
  void ShowCurrent();
  void ShowComplete();
  void ResetTweens() { StopTweens(); }
  /// Today's cell claims its amount after the button's own click reactions.
  void OnPointerClick() override;

 private:
  bool claiming_ = false;
};

}  // namespace Quib::Application::Misc
