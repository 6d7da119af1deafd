#pragma once
#include <string>
#include <vector>

#include "core/Entity.hpp"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace Quib::Application {

enum class AchievementCategory : int32_t { NONE = 0, SINGLELV = 1, SUMMATION = 2, CONTIMUITY = 3 };
enum class AchievementAction : int32_t { NONE = 0, PASS_LV_FIRST = 1, PASS_LV_NO_COIN = 2, COIN_GREATE = 3, COIN_EQUAL = 4 };

/// One achievement of the tracker (editor data).
struct AchievementEntity {
  AchievementCategory category = AchievementCategory::NONE;
  AchievementAction action = AchievementAction::NONE;
  int Index = 0;
  /// Shown for Chinese, Russian, Korean and Japanese.
  std::string name;
  std::string nameEn;
  int count = 0;
  int count2 = 0;
  /// Coins paid when it is passed.
  int award = 0;

  std::string GetDisplayName() const;
};

/// The achievement tracker: a per-level coin allowance, a coin tally, the pass animation and
/// the payout. Nothing in the game drives it; its state hooks are empty.
class Achievement : public Entity {
 public:
  static constexpr const char* kTaskIndexKey = "achievement.taskIndex";
  static constexpr const char* kFinishCount1Key = "achievement.finishCount1";
  static constexpr const char* kFinishCount2Key = "achievement.finishCount2";
  static constexpr const char* kMaxCoinNumKey = "achievement.maxCoinNum";
  /// The payout comes this long after the pass animation.
  static constexpr double kPayoutDelay = 0.4;

  engine::Image* progress = nullptr;
  Quib::Node* achievementName = nullptr;
  std::vector<AchievementEntity> references;
  Quib::Node* taskNode = nullptr;
  bool reset = false;
  int taskIndex = 0;
  int finishCount1 = 0;
  int finishCount2 = 0;
  /// The achievement whose award the payout pays; none pays nothing.
  const AchievementEntity* curAchievement = nullptr;
  int maxCoinNum = 0;
  int addCoinNum = 0;
  bool curAchievementPass = false;
  bool curAchievementFail = false;
  int genCoinNum = 0;
  int lvCoinNum = 0;
  engine::AudioSource* coinSound = nullptr;

  void OnStart() override {}
  virtual void OnMenu() {}
  virtual void OnGame();
  virtual void OnStore() {}
  virtual void OnRevive() {}
  virtual void OnFinish() {}
  virtual void UpdateMenu() {}
  virtual void UpdateGame() {}
  virtual void UpdateRevive() {}
  virtual void UpdateFinish() {}
  virtual void UpdateData() {}
  virtual void Save() {}
  virtual void Reset() {}
  /// Whether one more coin may be laid this level (always in the endless game).
  virtual bool GenCoin();
  virtual void OnCoin(int n);
  virtual void ShowPassAni();
  virtual void OnPassAniDone() { PassAchievement(); }
  /// Pays the current achievement's award 0.4 s later and stores the tracker's values.
  virtual void PassAchievement();
};

}  // namespace Quib::Application
