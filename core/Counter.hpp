#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Entity.hpp"

namespace Quib::Entities {
class Text;
}

namespace Quib::Application {

/// Level values of the player's progress.
struct TrackValues {
  /// The current level, 0-based (the race shows it plus one).
  int32_t current = 0;
  /// Written by Save, never read back.
  int32_t max = 0;
  int32_t passLv = 0;
  int32_t awardLv = 0;
  int32_t lvRewardCount = 0;
};

/// The player's progress; the stored ones live under "counter.values.*".
struct CounterValues {
  int32_t games = 0;
  int32_t currency = 0;
  int32_t shield = 0;
  int32_t fly = 0;
  int32_t tutorial = 0;
  /// Distance of the current endless run (not stored).
  int32_t distance = 0;
  int32_t maxDistance = 0;
  TrackValues track;
  int32_t rewardDistance = 0;
  int32_t disRewardCount = 0;
  int32_t lastRewardDistance = 0;
  int32_t disRewardTarget = 0;
  int32_t disReward = 0;
  /// Coins gained in this run (credits only).
  int32_t runCoins = 0;
  /// z of the finish of this level's track.
  int32_t finishDistance = 0;
  int32_t finishPlaneDistance = 0;
  int32_t wordIndex = 1;
  /// The word being collected, upper case.
  std::string word;
  /// One character per letter: '1' collected, '0' not.
  std::string wordStatusText;
  int32_t newBallCount = 0;
  /// Times::Now when a fresh run started.
  int64_t startTime = 0;
  /// Store index of a ball on trial; -1 none.
  int32_t tryBallIndex = -1;
  int32_t wordScenarioCount = 0;
  int32_t flyScenarioCount = 0;
};

/// Owns the player's persistent progress: coins, level, charges, the ball word collected letter
/// by letter, endless distances and their reward; loads it on every reset and writes it on Save.
class Counter : public Entity {
 public:
  struct Texts {
    Quib::Entities::Text* currencyGame = nullptr;
  };

  CounterValues values;
  /// The next OnGame starts a fresh run.
  bool reset = false;
  /// Revives taken in this run.
  int reviveTime = 0;
  std::vector<bool> wordStatus;
  std::vector<char> letters;
  /// Letters not collected yet, in word order.
  std::vector<char> remainingLetters;
  Texts texts;
  /// Word index of a ball unlocked during the run, 0 none.
  int newBallId = 0;
  /// Lives of the selected ball for this run.
  int life = 0;

  static constexpr int kBallWordCount = 28;
  /// Highest level a save may hold (the level data repeats its last row long before).
  static constexpr int32_t kMaxLevel = 9999;
  static constexpr int32_t kEndlessFinishDistance = 90000000;

  void OnStart() override { Reset(); }
  virtual void OnMenu();
  virtual void OnGame();
  virtual void OnFinish();
  virtual void OnStore() { Reset(); }
  virtual void OnRevive() {}
  virtual void OnAction() {}
  virtual void UpdateMenu() {}
  virtual void UpdateGame() {}
  virtual void UpdateFinish() {}
  virtual void UpdateRevive() {}
  /// Loads every stored value and re-derives the targets.
  virtual void Reset();
  /// Writes the stored values and the word, then flushes.
  virtual void Save();
  virtual void UpdateData();
  /// Credits (or, negative, spends) coins; the balance never goes below 0.
  virtual void OnCoin(int n);
  /// Spends `n` coins when there are enough.
  virtual bool OnSubCoin(int n);

  void BuyFly(int n);
  void BuyShield(int n);
  /// Spends one charge; none left stays none.
  void UseFly();
  void UseShield();
  bool CanUseFly() const { return false; }
  bool CanUseShield() const { return values.tutorial >= 1 && values.shield > 0; }
  void IncTutorial();
  void addPassLv();
  bool HasTrackReward() const { return false; }
  void RewardTrack() {}
  bool HasDistanceReward() const { return values.rewardDistance >= values.disRewardTarget; }
  void RewardDistance();
  void AddNewBall();
  void SubNewBall();
  int GetNewBallCount() const { return values.newBallCount; }
  int GetCurWordIndex() const { return values.wordIndex; }
  /// Ball word i as listed (not upper-cased), empty outside the list.
  static std::string GetBallWord(int i);

  // Word collection.
  void NewWord(int i);
  void NextNewWord() { NewWord(values.wordIndex + 1); }
  /// Marks the first uncollected `c`; returns its position (see the source for repeats), -1 when
  /// the word has no `c`.
  int CollectLetter(char c);
  /// A random uncollected letter as its id (A = 0), moving on to the next word when this one is
  /// complete; -1 when none is left.
  int GetNewLetter();
  /// The same as a character; '\0' when none is left.
  char GetNewLetterCh();
  bool CheckCollectCompleted() const;
  void LoadWord();
  void SaveWord(bool flush);
  static char LetterIdToChar(int id) { return static_cast<char>(id + 65); }
  static int LetterToLetterId(char c) { return c - 65; }

  /// "counter.values." + name.
  static std::string Key(const std::string& name);

 private:
  void SetWord(int index);
};

}  // namespace Quib::Application
