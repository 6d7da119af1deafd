#pragma once
#include <functional>

#include "ui/popups/Popup.hpp"

namespace engine {
class GameObject;
}

namespace Quib::Entities {
class Text;
}

namespace Quib::Application::Popups {

/// The VIP offers (weekly, monthly, yearly) with their terms, privacy and service panels. This
/// build sells nothing: the purchase and restore handlers do nothing.
class VipUi : public Popup {
 public:
  engine::GameObject* objTerms = nullptr;
  engine::GameObject* objPrivacy = nullptr;
  engine::GameObject* objService = nullptr;
  /// Texts shown for Chinese (Simplified).
  engine::GameObject* tsCn = nullptr;
  /// Texts shown for every other language.
  engine::GameObject* tsEn = nullptr;
  engine::GameObject* objTermsCn = nullptr;
  /// Runs once when the popup closes.
  std::function<void()> onClose;
  Quib::Entities::Text* txtLv1 = nullptr;
  Quib::Entities::Text* txtLv2 = nullptr;
  Quib::Entities::Text* txtLv3 = nullptr;

  static constexpr double kShowTime = 0.1;

  void ShowVip(std::function<void()> close);
  bool CustomShow() override;
  bool CustomHide() override;
  void ShowTerms();
  void CloseTerms();
  void ShowPrivacy();
  void ClosePrivacy();
  void ShowService();
  void CloseService();
  void OnClose();
  void OnBuyWeek() {}
  void OnBuyMonth() {}
  void OnBuyYear() {}
  void OnRestoreWeek() {}

  /// The interface language is Chinese (Simplified).
  static bool SimplifiedChinese();
};

}  // namespace Quib::Application::Popups
