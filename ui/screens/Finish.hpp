#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.hpp"
#include "ui/screens/Screen.hpp"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace Quib::Entities {
class Button;
class Text;
}  // namespace Quib::Entities

namespace Quib::Application::Screens {

/// The result screen: the leading three balls and the player's place and time, the win or
/// fail title, the run's coins and the ramp's multiplier, with the video that raises the
/// multiplier by five; back to the menu with an interstitial.
class Finish : public Screen {
 public:
  struct Ranking {
    Quib::Node* ball = nullptr;
    Quib::Entities::Text* time = nullptr;
    Quib::Entities::Text* rank = nullptr;
  };
  struct Titles {
    engine::Animator* resultAnim = nullptr;
    Quib::Node* winTitle = nullptr;
    Quib::Node* failTitle = nullptr;
    Quib::Node* rank = nullptr;
    Quib::Node* normal = nullptr;
    Quib::Node* buttons = nullptr;
  };
  struct Buttons {
    Quib::Entities::Button* home = nullptr;
    Quib::Entities::Button* video = nullptr;
  };
  struct Texts {
    Quib::Entities::Text* lvGet = nullptr;
    Quib::Entities::Text* close = nullptr;
    Quib::Entities::Text* nothanks = nullptr;
    Quib::Entities::Text* restart = nullptr;
    Quib::Entities::Text* textRank = nullptr;
    Quib::Entities::Text* textRankSt = nullptr;
  };

  std::array<Ranking, 3> rankings;
  Ranking charactorRank;
  /// 0: the coin count; 1: after the multiplier video.
  std::vector<engine::Color> coinColor;
  Titles titles;
  Buttons buttons;
  Texts texts;
  engine::Animator* ani = nullptr;
  engine::AudioSource* coinSound = nullptr;
  Quib::Entities::Text* videoRewardMul = nullptr;

  bool resultWin = false;
  int rewardMultiplier = 1;
  int coinTarget = 0;
  int coinBase = 0;
  int coinStep = 1;
  int coinShown = 0;

  static constexpr int kVideoMultiplier = 5;
  static constexpr int kCoinVideoReward = 50;
  /// The count-up takes about this many frames at most.
  static constexpr int kCountUpFrames = 180;

  /// The multiplier a finish pays: the ramp's index + 1 once a line was reached, else 1.
  static int MultiplierFor(int rewardIndex) { return rewardIndex > 0 ? rewardIndex + 1 : 1; }
  /// What the multiplier video makes of a run: the base b the run's coins stand for at the
  /// current multiplier (at least 1), and the total the run is worth at multiplier + 5. The
  /// total never falls below the coins already credited; the video pays the difference.
  struct VideoReward {
    int base = 0;
    int multiplier = 0;
    int total = 0;
    int pay = 0;
  };
  static VideoReward MultiplierVideo(int runCoins, int multiplier);

  void OnStart() override;
  bool CustomShow() override;
  bool CustomHide() override { return false; }
  void OnVideoReward();
  void OnVideo();
  void OnHome();
  void OnRestart();
  void OnBtnStart();
  void OnStore();
  void OnRate();
  void OnFacebook();
  void OnMore();
  void OnSound() {}
  void OnTop() {}
  void FinishReward();
  void OnMultiplierVideoResult(bool ok);
  void OnCoinVideoResult(bool ok);

  bool videoPending() const { return videoPending_; }
  /// The coins this run credited, paid or on their way (the task overlay's pending payments).
  int RunTotal() const;

 private:
  void OnShowFaded();
  void OnWinShown();
  void OnEndlessShown();
  void GiveDistanceReward();
  void BackToMenu();
  void CoinCountUp(int colorIndex);
  void ShowLvGet(int value);
  void ShowMultiplier();
  void FillRow(Ranking& row, int index, int& place);
  bool Shown() const;
  bool videoPending_ = false;
};

}  // namespace Quib::Application::Screens
