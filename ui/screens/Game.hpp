#pragma once
#include <vector>

#include "engine/core/Math.hpp"
#include "ui/screens/Screen.hpp"

namespace Quib::Entities {
class Text;
}

namespace Quib::Application::Screens {

/// The interface over the race (and under the menu): the ball word with its collected letters
/// and the ball it unlocks, the level and progress bar, the place, the lives, the endless
/// distances, the flight time, and a collected letter's flight into its slot.
class Game : public Screen {
 public:
  struct Texts {
    Quib::Entities::Text* track = nullptr;
    Quib::Entities::Text* positionValue = nullptr;
    Quib::Entities::Text* positionIndex = nullptr;
    Quib::Entities::Text* flyTime = nullptr;
    Quib::Entities::Text* collectLetter = nullptr;
  };
  struct Endless {
    Quib::Node* componentEndless = nullptr;
    Quib::Entities::Text* distanceTitle = nullptr;
    Quib::Entities::Text* distance = nullptr;
    Quib::Entities::Text* distanceBestT = nullptr;
    Quib::Entities::Text* distanceBest = nullptr;
  };
  struct Locked {
    Quib::Node* unlockedLight = nullptr;
    Quib::Node* unlockedBg = nullptr;
    Quib::Node* unlockedFg = nullptr;
    Quib::Node* ball = nullptr;
    Quib::Node* lockedFg = nullptr;
  };

  Quib::Node* progress = nullptr;
  Quib::Node* progressBackground = nullptr;
  Quib::Node* progressForeground = nullptr;
  Quib::Node* progressElement = nullptr;
  Quib::Node* componentPosition = nullptr;
  Quib::Node* words = nullptr;
  Texts texts;
  Endless endless;
  Quib::Node* ballWord = nullptr;
  std::vector<Quib::Entities::Text*> ballLetters;
  /// Optional dark tiles behind the letter slots, shown with the slots the word uses.
  std::vector<Quib::Node*> letterBacks;
  /// 0: letter still to collect; 1: collected.
  std::vector<engine::Color> letterColors;
  Locked lockStatus;
  Quib::Node* lifePanel = nullptr;
  std::vector<Quib::Node*> imgLvBg;
  std::vector<Quib::Node*> imgLv;
  bool flying = false;
  /// The place the place texts show (0: none yet); this screen is their only writer.
  int shownPlace = 0;

  static constexpr float kProgressShownY = -30;
  static constexpr float kProgressHiddenY = 600;
  static constexpr float kProgressMenuY = -20;
  static constexpr float kLifePanelY = -120;
  /// The marker's travel is the bar's width less its own margin.
  static constexpr float kProgressMargin = 22;

  void OnMenu();
  void OnGame();
  void OnShow() override;
  void OnHide() override;
  bool CustomHide() override;
  void ShowProgress();
  void HideProgress();
  void ShowLifePanel();
  void HideLifePanel();
  void UpdateLife();
  void UpdateRacePosition(bool pulse);
  void StartFly();
  void StopFly();
  void UpdateWords(int index);
  void CollectLetter(char letter, int index);

 protected:
  void Update() override;

 private:
  void PopRacePosition();
  void ShowLockedBall(int wordIndex);
  void ShowUnlockedBall(int wordIndex);
  void UnlockStep(int wordIndex);
  void SetBallSprite(int wordIndex, const engine::Color& color);
  void ShowFlyTime();
};

}  // namespace Quib::Application::Screens
