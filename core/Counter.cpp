/*
 * Keeps the player's counts in `values`, with the storage as their lasting copy. Reset reads the
 * copy back and derives the finish distance and the distance reward from it, while Save writes the
 * group that changes together. Fly charges, shields, new balls and the best distance are outside
 * that group and are stored by the methods that change them. Coins change in memory only, so a
 * Save has to come before the next Reset or they are lost. The collected word is kept as a text of
 * ones and zeros beside its index.
 */
#include "core/Counter.hpp"

#include <algorithm>
#include <cctype>

#include "core/Controller.hpp"
#include "core/LevelData.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/Math.hpp"
#include "framework/Storage.hpp"
#include "framework/Text.hpp"
#include "framework/Times.hpp"
#include "racers/Character.hpp"
#include "services/AdsManager.hpp"
#include "ui/screens/Finish.hpp"
#include "ui/screens/Store.hpp"

namespace Quib::Application {

namespace {

// The full storage keys, built once: a save runs on every coin paid and would otherwise build
// every key string anew.
struct StoredKeys {
  const std::string currency = Counter::Key("currency");
  const std::string games = Counter::Key("games");
  const std::string trackCurrent = Counter::Key("track.current");
  const std::string trackMax = Counter::Key("track.max");
  const std::string tutorial = Counter::Key("tutorial");
  const std::string shield = Counter::Key("shield");
  const std::string fly = Counter::Key("fly");
  const std::string maxDistance = Counter::Key("maxDistance");
  const std::string newBallCount = Counter::Key("newBallCount");
  const std::string trackPassLv = Counter::Key("track.passLv");
  const std::string trackAwardLv = Counter::Key("track.awardLv");
  const std::string trackLvRewardCount = Counter::Key("track.lvRewardCount");
  const std::string rewardDistance = Counter::Key("rewardDistance");
  const std::string disRewardCount = Counter::Key("disRewardCount");
  const std::string wordIndex = Counter::Key("wordIndex");
  const std::string wordStatus = Counter::Key("wordStatus");
};

// Built on the first call, so the keys exist whenever they are first asked for.
const StoredKeys& Keys() {
  static const StoredKeys keys;
  return keys;
}

// Every counter value is a count or a distance: a damaged save must not bring back a negative
// one, nor one past 32 bits that would wrap when narrowed.
int32_t Load(const std::string& key, int32_t def = 0) {
  const int64_t v = Quib::Storage::GetInt(key, def);
  // A stored -5 loads as 0 and 3000000000 as 2147483647.
  return static_cast<int32_t>(std::clamp<int64_t>(v, 0, INT32_MAX));
}

void Store(const std::string& key, int64_t value) { Quib::Storage::SetInt(key, value); }

}  // namespace

std::string Counter::Key(const std::string& name) { return "counter.values." + name; }

std::string Counter::GetBallWord(int i) {
  if (i < 0 || i >= kBallWordCount) return {};
  return LevelData::BallWords[static_cast<size_t>(i)];
}

// ---------------------------------------------------------------- state hooks

void Counter::OnMenu() {
  reviveTime = 0;
  // Makes the next OnGame load the values afresh and take a new start time.
  reset = true;
  Reset();
}

void Counter::OnGame() {
  values.distance = 0;
  values.games += 1;
  // Must come before Reset, which reads the number of games back from storage and would undo the
  // increment.
  Save();
  // With the flag down the run goes on: its coins and start time are kept, though the distance
  // above starts again from zero.
  if (reset) {
    Reset();
    values.startTime = Quib::Times::Now();
  }
}

void Counter::OnFinish() {
  reset = true;
  values.tryBallIndex = -1;
  values.wordScenarioCount = 0;
  values.flyScenarioCount = 0;
  if (controller) {
    const bool won = controller->screens.finish && controller->screens.finish->resultWin;
    const bool playerCreated = controller->character && controller->character->states.create;
    // A level is gained only by a win with the player's ball still there; the maximum is raised
    // afterwards so that it includes the new level.
    if (won && playerCreated) values.track.current += 1;
  }
  values.track.max = std::max(values.track.current, values.track.max);
  if (controller && controller->gameType == GameType::ENDLESS) {
    // The total before this run is kept next to the new one, so the two show what the run added.
    values.lastRewardDistance = values.rewardDistance;
    values.rewardDistance += values.distance;
    if (values.distance > values.maxDistance) {
      values.maxDistance = values.distance;
      // Stored here because Save leaves the best distance out; the Save at the end flushes it.
      Store(Keys().maxDistance, values.maxDistance);
      if (AdsManager* ads = AdsManager::Ins()) ads->UploadScore(0, values.maxDistance);
    }
  }
  Save();
}

// ---------------------------------------------------------------- load and save

void Counter::Reset() {
  values.runCoins = 0;
  values.currency = Load(Keys().currency);
  values.games = Load(Keys().games);
  // Past the last level the level data repeats its last row; the cap keeps the field and the
  // finish distance (100 a level) within their types.
  values.track.current = std::min(Load(Keys().trackCurrent), kMaxLevel);
  values.tutorial = Load(Keys().tutorial);
  values.shield = Load(Keys().shield);
  values.fly = Load(Keys().fly);
  values.maxDistance = Load(Keys().maxDistance);
  values.newBallCount = Load(Keys().newBallCount);
  LoadWord();
  values.track.passLv = Load(Keys().trackPassLv);
  values.track.awardLv = Load(Keys().trackAwardLv);
  values.track.lvRewardCount = Load(Keys().trackLvRewardCount);
  // Zero means no award level was ever stored; the first one is 3 and is written at once.
  if (values.track.awardLv == 0) {
    values.track.awardLv = 3;
    Store(Keys().trackAwardLv, values.track.awardLv);
    Quib::Storage::Save();
  }
  values.rewardDistance = Load(Keys().rewardDistance);
  values.disRewardCount = Load(Keys().disRewardCount);
  // Each reward taken raises the next: after 0 rewards the target is 15000 for 80 coins, after 5
  // it is 20000 for 180, and from 11 on the payment stays at 300.
  const int32_t n = values.disRewardCount;
  values.disRewardTarget = n <= 3 ? 15000 : (n <= 7 ? 20000 : 25000);
  values.disReward = std::min(300, 20 * n + 80);
  const bool endless = controller && controller->gameType == GameType::ENDLESS;
  // Outside endless mode level 0 ends at 1800 and level 12 at 3000.
  values.finishDistance = values.finishPlaneDistance =
      endless ? kEndlessFinishDistance : values.track.current * 100 + 1800;
  // Shields are no longer sold on their own: what is left becomes fly charges.
  if (values.shield > 0) {
    // With 2 charges and 3 shields the result is 5 and 0. Both keys are written before the flush,
    // so the next load finds no shields to convert a second time.
    values.fly += values.shield;
    values.shield = 0;
    Store(Keys().fly, values.fly);
    Store(Keys().shield, values.shield);
    Quib::Storage::Save();
  }
  UpdateData();
}

void Counter::Save() {
  Store(Keys().currency, values.currency);
  Store(Keys().games, values.games);
  Store(Keys().trackCurrent, values.track.current);
  Store(Keys().trackMax, values.track.max);
  Store(Keys().tutorial, values.tutorial);
  Store(Keys().rewardDistance, values.rewardDistance);
  Store(Keys().disRewardCount, values.disRewardCount);
  Store(Keys().trackPassLv, values.track.passLv);
  Store(Keys().trackAwardLv, values.track.awardLv);
  Store(Keys().trackLvRewardCount, values.track.lvRewardCount);
  // Has to be false: with true SaveWord would call Save again without end.
  SaveWord(false);
  Quib::Storage::Save();
}

void Counter::UpdateData() {
  if (texts.currencyGame) texts.currencyGame->SetData({values.currency});
}

// ---------------------------------------------------------------- coins and charges

void Counter::OnCoin(int n) {
  // The sum is made in 64 bits so it can't wrap before the limits apply. A negative `n` lowers the
  // balance to zero at most and leaves the coins of the run alone.
  values.currency = static_cast<int32_t>(std::clamp<int64_t>(int64_t{values.currency} + n, 0, INT32_MAX));
  if (n > 0) values.runCoins += n;
  UpdateData();
}

bool Counter::OnSubCoin(int n) {
  // Too small a balance is refused whole, with nothing taken. After a true result the caller still
  // has to save.
  if (values.currency < n) return false;
  values.currency = std::max(0, values.currency - n);
  UpdateData();
  return true;
}

void Counter::BuyFly(int n) {
  values.fly += n;
  UpdateData();
  // Stored at once, since Save does not cover the charges and a Reset would bring the old number
  // back.
  Store(Keys().fly, values.fly);
  Quib::Storage::Save();
}

void Counter::BuyShield(int n) {
  values.shield += n;
  UpdateData();
  Store(Keys().shield, values.shield);
  Quib::Storage::Save();
}

void Counter::UseFly() {
  values.fly = std::max(0, values.fly - 1);
  Store(Keys().fly, values.fly);
  Quib::Storage::Save();
}

void Counter::UseShield() {
  values.shield = std::max(0, values.shield - 1);
  Store(Keys().shield, values.shield);
  Quib::Storage::Save();
}

void Counter::IncTutorial() {
  values.tutorial += 1;
  Store(Keys().tutorial, values.tutorial);
  Quib::Storage::Save();
}

void Counter::addPassLv() {
  values.track.passLv += 1;
  Store(Keys().trackPassLv, values.track.passLv);
  Quib::Storage::Save();
}

void Counter::RewardDistance() {
  // Below the target nothing happens, which also makes a second call after a payment harmless.
  if (values.rewardDistance < values.disRewardTarget) return;
  values.currency += values.disReward;
  // Distance beyond the target is not carried over: 16000 against 15000 leaves 0. The next target
  // and payment are worked out by the following Reset.
  values.rewardDistance = 0;
  values.disRewardCount += 1;
  Save();
  UpdateData();
}

void Counter::AddNewBall() {
  values.newBallCount += 1;
  Store(Keys().newBallCount, values.newBallCount);
}

// Clears the whole count rather than taking one off.
void Counter::SubNewBall() {
  values.newBallCount = 0;
  Store(Keys().newBallCount, values.newBallCount);
}

// ---------------------------------------------------------------- word collection

void Counter::SetWord(int index) {
  // Callers must size `wordStatus` to the new letters right after this, because the two are read
  // by the same index.
  values.word = LevelData::GetBallWord(index);
  letters.assign(values.word.begin(), values.word.end());
}

void Counter::LoadWord() {
  // Word 0 is the placeholder record; an index outside the ball words comes from a damaged save.
  values.wordIndex = std::clamp(Load(Keys().wordIndex, 1), 1, kBallWordCount - 1);
  values.wordStatusText = Quib::Storage::GetString(Keys().wordStatus);
  SetWord(values.wordIndex);
  remainingLetters.clear();
  wordStatus.assign(letters.size(), false);
  // A one-character status is what a fresh word was once stored as: nothing collected.
  if (values.wordStatusText.size() > 1) {
    // A status shorter than the word leaves the other letters uncollected, and extra characters
    // are ignored.
    for (size_t i = 0; i < letters.size() && i < values.wordStatusText.size(); ++i)
      wordStatus[i] = values.wordStatusText[i] == '1';
  }
  // A letter that is missing twice is listed twice, one entry for each open place.
  for (size_t i = 0; i < letters.size(); ++i)
    if (!wordStatus[i]) remainingLetters.push_back(letters[i]);
}

void Counter::NewWord(int i) {
  int limit = kBallWordCount;
  const Screens::Store* store = controller ? controller->screens.store : nullptr;
  // Words go no further than the balls in the store; without a store the limit is 0 and the
  // current word stays.
  limit = std::min(limit, store ? static_cast<int>(store->references.size()) : 0);
  if (i < 0 || i >= limit) return;
  values.wordIndex = i;
  SetWord(i);
  wordStatus.assign(letters.size(), false);
  remainingLetters = letters;
  SaveWord(true);
}

void Counter::SaveWord(bool flush) {
  values.wordStatusText.clear();
  for (bool collected : wordStatus) values.wordStatusText.push_back(collected ? '1' : '0');
  Store(Keys().wordIndex, values.wordIndex);
  Quib::Storage::SetString(Keys().wordStatus, values.wordStatusText);
  // A flush goes through the full Save, so coins not yet stored are written along with the word.
  if (flush) Save();
}

int Counter::CollectLetter(char c) {
  // Takes the first open place of the letter. In "BALL" the first L returns 2, the second 3, and a
  // further one 3 again without a change; a letter not in the word returns -1.
  int lastCollected = -1;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (letters[i] != c) continue;
    if (wordStatus[i]) {
      lastCollected = static_cast<int>(i);
      continue;
    }
    wordStatus[i] = true;
    // Removes one entry only, so a repeated letter can still be drawn for its other place.
    auto it = std::find(remainingLetters.begin(), remainingLetters.end(), c);
    if (it != remainingLetters.end()) remainingLetters.erase(it);
    SaveWord(true);
    return static_cast<int>(i);
  }
  return lastCollected;
}

int Counter::GetNewLetter() {
  char c = GetNewLetterCh();
  return c == '\0' ? -1 : LetterToLetterId(c);
}

char Counter::GetNewLetterCh() {
  // A finished word is replaced by the next one here. If NewWord refuses, the list stays empty and
  // the null character tells the caller that no letter is left.
  if (remainingLetters.empty()) NewWord(values.wordIndex + 1);
  if (remainingLetters.empty()) return '\0';
  // Drawing does not use the letter up; it leaves the list only when CollectLetter takes it.
  const int pick = Quib::Math::Random(0, static_cast<int>(remainingLetters.size()) - 1);
  return remainingLetters[static_cast<size_t>(pick)];
}

bool Counter::CheckCollectCompleted() const {
  // An empty word counts as completed, as all_of is true for an empty range.
  return std::all_of(wordStatus.begin(), wordStatus.end(), [](bool b) { return b; });
}

}  // namespace Quib::Application
