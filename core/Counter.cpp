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

// Every counter value is a count or a distance: a damaged save must not bring back a negative
// one, nor one past 32 bits that would wrap when narrowed.
int32_t Load(const std::string& name, int32_t def = 0) {
  const int64_t v = Quib::Storage::GetInt(Counter::Key(name), def);
  return static_cast<int32_t>(std::clamp<int64_t>(v, 0, INT32_MAX));
}

void Store(const std::string& name, int64_t value) { Quib::Storage::SetInt(Counter::Key(name), value); }

}  // namespace

std::string Counter::Key(const std::string& name) { return "counter.values." + name; }

std::string Counter::GetBallWord(int i) {
  if (i < 0 || i >= kBallWordCount) return {};
  return LevelData::BallWords[static_cast<size_t>(i)];
}

// ---------------------------------------------------------------- state hooks

void Counter::OnMenu() {
  reviveTime = 0;
  reset = true;
  Reset();
}

void Counter::OnGame() {
  values.distance = 0;
  values.games += 1;
  Save();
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
    if (won && playerCreated) values.track.current += 1;
  }
  values.track.max = std::max(values.track.current, values.track.max);
  if (controller && controller->gameType == GameType::ENDLESS) {
    values.lastRewardDistance = values.rewardDistance;
    values.rewardDistance += values.distance;
    if (values.distance > values.maxDistance) {
      values.maxDistance = values.distance;
      Store("maxDistance", values.maxDistance);
      if (AdsManager* ads = AdsManager::Ins()) ads->UploadScore(0, values.maxDistance);
    }
  }
  Save();
}

// ---------------------------------------------------------------- load and save

void Counter::Reset() {
  values.runCoins = 0;
  values.currency = Load("currency");
  values.games = Load("games");
  // Past the last level the level data repeats its last row; the cap keeps the field and the
  // finish distance (100 a level) within their types.
  values.track.current = std::min(Load("track.current"), kMaxLevel);
  values.tutorial = Load("tutorial");
  values.shield = Load("shield");
  values.fly = Load("fly");
  values.maxDistance = Load("maxDistance");
  values.newBallCount = Load("newBallCount");
  LoadWord();
  values.track.passLv = Load("track.passLv");
  values.track.awardLv = Load("track.awardLv");
  values.track.lvRewardCount = Load("track.lvRewardCount");
  if (values.track.awardLv == 0) {
    values.track.awardLv = 3;
    Store("track.awardLv", values.track.awardLv);
    Quib::Storage::Save();
  }
  values.rewardDistance = Load("rewardDistance");
  values.disRewardCount = Load("disRewardCount");
  const int32_t n = values.disRewardCount;
  values.disRewardTarget = n <= 3 ? 15000 : (n <= 7 ? 20000 : 25000);
  values.disReward = std::min(300, 20 * n + 80);
  const bool endless = controller && controller->gameType == GameType::ENDLESS;
  values.finishDistance = values.finishPlaneDistance =
      endless ? kEndlessFinishDistance : values.track.current * 100 + 1800;
  // Shields are no longer sold on their own: what is left becomes fly charges.
  if (values.shield > 0) {
    values.fly += values.shield;
    values.shield = 0;
    Store("fly", values.fly);
    Store("shield", values.shield);
    Quib::Storage::Save();
  }
  UpdateData();
}

void Counter::Save() {
  Store("currency", values.currency);
  Store("games", values.games);
  Store("track.current", values.track.current);
  Store("track.max", values.track.max);
  Store("tutorial", values.tutorial);
  Store("rewardDistance", values.rewardDistance);
  Store("disRewardCount", values.disRewardCount);
  Store("track.passLv", values.track.passLv);
  Store("track.awardLv", values.track.awardLv);
  Store("track.lvRewardCount", values.track.lvRewardCount);
  SaveWord(false);
  Quib::Storage::Save();
}

void Counter::UpdateData() {
  if (texts.currencyGame) texts.currencyGame->SetData(std::vector<int>{values.currency});
}

// ---------------------------------------------------------------- coins and charges

void Counter::OnCoin(int n) {
  values.currency = static_cast<int32_t>(std::clamp<int64_t>(int64_t{values.currency} + n, 0, INT32_MAX));
  if (n > 0) values.runCoins += n;
  UpdateData();
}

bool Counter::OnSubCoin(int n) {
  if (values.currency < n) return false;
  values.currency = std::max(0, values.currency - n);
  UpdateData();
  return true;
}

void Counter::BuyFly(int n) {
  values.fly += n;
  UpdateData();
  Store("fly", values.fly);
  Quib::Storage::Save();
}

void Counter::BuyShield(int n) {
  values.shield += n;
  UpdateData();
  Store("shield", values.shield);
  Quib::Storage::Save();
}

void Counter::UseFly() {
  values.fly = std::max(0, values.fly - 1);
  Store("fly", values.fly);
  Quib::Storage::Save();
}

void Counter::UseShield() {
  values.shield = std::max(0, values.shield - 1);
  Store("shield", values.shield);
  Quib::Storage::Save();
}

void Counter::IncTutorial() {
  values.tutorial += 1;
  Store("tutorial", values.tutorial);
  Quib::Storage::Save();
}

void Counter::addPassLv() {
  values.track.passLv += 1;
  Store("track.passLv", values.track.passLv);
  Quib::Storage::Save();
}

void Counter::RewardDistance() {
  if (values.rewardDistance < values.disRewardTarget) return;
  values.currency += values.disReward;
  values.rewardDistance = 0;
  values.disRewardCount += 1;
  Save();
  UpdateData();
}

void Counter::AddNewBall() {
  values.newBallCount += 1;
  Store("newBallCount", values.newBallCount);
}

void Counter::SubNewBall() {
  values.newBallCount = 0;
  Store("newBallCount", values.newBallCount);
}

// ---------------------------------------------------------------- word collection

void Counter::SetWord(int index) {
  values.word = LevelData::GetBallWord(index);
  letters.assign(values.word.begin(), values.word.end());
}

void Counter::LoadWord() {
  // Word 0 is the placeholder record; an index outside the ball words comes from a damaged save.
  values.wordIndex = std::clamp(Load("wordIndex", 1), 1, kBallWordCount - 1);
  values.wordStatusText = Quib::Storage::GetString(Key("wordStatus"));
  SetWord(values.wordIndex);
  remainingLetters.clear();
  wordStatus.assign(letters.size(), false);
  // A one-character status is what a fresh word was once stored as: nothing collected.
  if (values.wordStatusText.size() > 1) {
    for (size_t i = 0; i < letters.size() && i < values.wordStatusText.size(); ++i)
      wordStatus[i] = values.wordStatusText[i] == '1';
  }
  for (size_t i = 0; i < letters.size(); ++i)
    if (!wordStatus[i]) remainingLetters.push_back(letters[i]);
}

void Counter::NewWord(int i) {
  int limit = kBallWordCount;
  const Screens::Store* store = controller ? controller->screens.store : nullptr;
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
  Store("wordIndex", values.wordIndex);
  Quib::Storage::SetString(Key("wordStatus"), values.wordStatusText);
  if (flush) Save();
}

int Counter::CollectLetter(char c) {
  int lastCollected = -1;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (letters[i] != c) continue;
    if (wordStatus[i]) {
      lastCollected = static_cast<int>(i);
      continue;
    }
    wordStatus[i] = true;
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
  if (remainingLetters.empty()) NewWord(values.wordIndex + 1);
  if (remainingLetters.empty()) return '\0';
  const int pick = Quib::Math::Random(0, static_cast<int>(remainingLetters.size()) - 1);
  return remainingLetters[static_cast<size_t>(pick)];
}

bool Counter::CheckCollectCompleted() const {
  return std::all_of(wordStatus.begin(), wordStatus.end(), [](bool b) { return b; });
}

}  // namespace Quib::Application
