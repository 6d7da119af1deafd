#pragma once
#include <array>
#include <string>
#include <vector>

#include "ui/screens/Screen.hpp"
#include "ui/store/Reference.hpp"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class ScrollRect;
}  // namespace engine

namespace Quib {
class Pool;
namespace Entities {
class Button;
class Text;
}  // namespace Entities
}  // namespace Quib

namespace Quib::Application {
enum class RewardedPlacement;
}

namespace Quib::Application::UI::Store {
class Element;
}

namespace Quib::Application::Screens {

/// The ball store: the list of balls and the panel of the ball last touched, with its use,
/// upgrade, try and collect buttons and the free-coin video. It also keeps the ball records for
/// the whole game, shown or not.
class Store : public Screen {
 public:
  using Reference = UI::Store::Reference;
  using StoreItemState = UI::Store::StoreItemState;
  using BallCategory = UI::Store::BallCategory;

  struct SelBall {
    Quib::Node* imgBall = nullptr;
    Quib::Entities::Text* textWord = nullptr;
    Quib::Entities::Text* textAttrName = nullptr;
    Quib::Entities::Text* textAttrNum = nullptr;
    Quib::Entities::Text* textLv = nullptr;
    Quib::Entities::Text* textUpdatePrice = nullptr;
    Quib::Entities::Text* textDisLv = nullptr;
    Quib::Entities::Text* textDisUpdatePrice = nullptr;
    std::vector<Quib::Node*> imgLvBg;
    std::vector<Quib::Node*> imgLv;
    int ballIndex = 0;
  };
  struct BgDecorate {
    Quib::Node* bgGroup = nullptr;
    Quib::Node* bgLight = nullptr;
    Quib::Node* bgBall = nullptr;
    /// The cubes of the rings behind the list.
    Quib::Pool* bgCube = nullptr;
  };
  struct Buttons {
    Quib::Entities::Button* btnTry = nullptr;
    Quib::Entities::Button* btnUpdate = nullptr;
    Quib::Entities::Button* btnDisUpdate = nullptr;
    Quib::Entities::Button* btnCollect = nullptr;
    Quib::Entities::Button* btnUse = nullptr;
    Quib::Entities::Button* btnVip = nullptr;
    Quib::Entities::Button* btnFreeCoin = nullptr;
    Quib::Entities::Button* btnBack = nullptr;
  };
  /// Which of the panel's action buttons show for a ball.
  struct ButtonsShown {
    bool use = false;
    bool tryBall = false;
    bool collect = false;
    bool upgrade = false;
    bool upgradeDisabled = false;
    bool operator==(const ButtonsShown&) const = default;
  };
  struct StoreItemGroups {
    std::vector<Reference*> unlocked;
    std::vector<Reference*> locked;
  };

  static Store* instance;
  SelBall selBall;
  BgDecorate bgDecorate;
  /// List position of a ball the character puts on when the store closes; -1 none.
  int pendingBallIndex = -1;
  /// The scrolling content holding the cells.
  Quib::Node* background = nullptr;
  /// The cell pool: one cell per record, handed out in list order at every show.
  Quib::Pool* elements = nullptr;
  Buttons buttons;
  engine::ScrollRect* scroll = nullptr;
  /// The ball records; record i has wordIndex i.
  std::vector<Reference> references;
  int ermaiBall = 5;
  int zhuqingtingBall = 11;
  int jiangluosanBall = 17;
  int pensheBall = 23;
  std::array<int, 4> specBalls{};
  bool specBallsBuilt = false;
  engine::Animator* ani = nullptr;
  engine::AudioSource* coinSound = nullptr;
  engine::Animator* storeAnim = nullptr;
  engine::GameObject* aniUpgradeNd = nullptr;
  engine::GameObject* aniUnlockNd = nullptr;

  static constexpr int kFreeCoins = 100;
  static constexpr int kChargePrice = 100;
  /// A new ring of cubes this often while the store is open.
  static constexpr double kCubeRingEvery = 1.5;
  /// How far out the cubes fly.
  static constexpr float kCubeReach = 1100;

  void OnStart() override;
  void OnCreate() override;
  void OnShow() override;
  void OnRelease() override;
  void OnHide() override;

  static Store* GetInstance() { return instance; }
  std::vector<Reference>& GetReferences() { return references; }
  /// The cell at list position i, or null (none before the store was first shown).
  UI::Store::Element* GetElement(int i) const;
  Reference* GetReferenceByIndex(int index);
  /// The record at list position i, or null.
  Reference* GetReferenceAt(int i);
  /// The trial ball while one is set, else the first record in that state, else null.
  Reference* GetReferenceByState(StoreItemState state);
  StoreItemGroups GetElementsCount(BallCategory category);
  bool IsSpecBall(int i) const;
  /// A trial index names a ball: position 0 is the placeholder, -1 none.
  bool IsTrialIndex(int i) const { return i > 0 && i < int(references.size()); }
  void SetReference(int index);
  void OnTouchBall(int i);
  void UseNewBall(int i);
  void UnlockBallWithNormal(int i);
  void UnlockBallWithSel(int i);
  /// Start-up load of every record; the special balls become EPIC with five levels.
  void Reset();
  /// Brings loaded records back into range (levels, exactly one ball worn).
  void RepairLoaded();
  void ShowItems() { OnShow(); }

  void ScheduleScrollToSelected();
  void ScrollToSelected();
  void EnableScroll();
  void UpdateSelBallInfo();
  void UpdtateWord();
  void UpdateSelBallButton();
  /// The panel's buttons for a ball, the player's coins and the word being collected.
  static ButtonsShown ButtonsFor(const Reference& r, int coins, int currentWord);
  /// The panel's word: passed words green, later ones grey, the current one letter by letter.
  std::string WordText(const Reference& r) const;
  /// Moves the counter past word `wordIndex` when that is the current word and it is complete:
  /// every path that completes a word calls it, so the word index advances once.
  void AdvanceCompletedWord(int wordIndex);
  /// The end of a ball's unlock, with or without its cell's pulse: new-ball bookkeeping, the
  /// word moves on, the record takes `state` (through `cell` when it has one), the animation.
  void CompleteUnlock(Reference& r, StoreItemState state, UI::Store::Element* cell);

  void OnTry();
  void OnUpdate();
  void OnCollect();
  void OnUse();
  void OnVip() {}
  void OnVideo();
  void OnBack();
  void OnFreeFly();
  void OnBuyFly();
  void OnBuyShield();
  void OnAd();
  void OnCoin1() {}
  void OnCoin2() {}
  void OnCoin3() {}
  void OnCoinVideoResult(bool ok);
  void OnTryVideoResult(bool ok);
  void OnFlyVideoResult(bool ok);
  void OnCollectVideoResult(bool ok);

  void PlayCoinAnim();
  void PlayUpgradeAnim();
  void PlayUnlockAnim();
  void UpgradeAnimCallback(int n);
  void UnlockAnimCallback(int n);

  /// A rewarded video asked by this screen waits for its answer; further presses do nothing.
  bool videoPending() const { return videoPending_; }

  /// The background cube rings: one at once, then one every kCubeRingEvery seconds.
  void StartCubeLoop();
  /// One ring of cubes from the centre outwards.
  void SpawnCubes();

 private:
  void CloseToMenu();
  void EndCoinAnim();
  void HideUpgradeAnim();
  void HideUnlockAnim();
  /// Height of the list's window.
  float ViewHeight() const;
  /// Asks for a video unless one is already on its way.
  void RequestVideo(RewardedPlacement placement, void (Store::*handler)(bool));
  /// A ball unlocked before the store was first shown has no cell yet: its record is unlocked
  /// at once, without the pulse.
  void UnlockRecord(int i, StoreItemState state);
  void ShowNotReady();
  Reference* Selected();
  /// Whether the store is still the screen on top (a late result then pays but stays put).
  bool IsOpen() const;
  bool videoPending_ = false;
};

}  // namespace Quib::Application::Screens
