/*
 * Builds the list of track sections for a level and hands them out one at a time. OnMenu settles
 * the level and mode, then ResetGameLv fills scenarious from a row of ScenarioCounts;
 * getNextScenario afterwards picks from that list without removing entries, so a section can come
 * up again.
 */
#include "core/LevelData.hpp"

#include <algorithm>
#include <cctype>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/Math.hpp"
#include "racers/Character.hpp"
#include "track/generators/Scenario.hpp"

namespace Quib::Application {

const std::array<const char*, 28> LevelData::BallWords = {
    "x",       "Volta",   "Gkotta",   "Blush",  "Sillage",  "Verdure",  "Serein",
    "Crush",   "Halcyon", "Polaris",  "Olivine", "Aurora",  "Eureka",   "Viraha",
    "Akihi",   "Confetti", "Kilig",   "Jayus",  "Cafune",   "llunga",   "Sunburst",
    "Ethereal", "Fairy",  "Echo",     "Amireux", "Abandon", "Eternity", "Arrebol",
};

// clang-format off
const std::array<std::array<int, LevelData::kScenarioKinds>, LevelData::kRows> LevelData::ScenarioCounts = {{
    {8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 2, 0, 0},
    {5, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 2, 0, 0},
    {0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0},
    {3, 0, 6, 0, 3, 0, 0, 0, 0, 0, 1, 0, 1, 2, 0, 0},
    {0, 3, 0, 6, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0},
    {4, 0, 4, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 2, 0, 0},
    {0, 4, 0, 4, 0, 0, 0, 1, 0, 0, 1, 0, 0, 2, 4, 0},
    {3, 2, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 2, 4, 0},
    {3, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 1, 2, 4, 0},
    {3, 2, 1, 2, 0, 0, 0, 0, 1, 0, 1, 0, 1, 2, 6, 0},
    {3, 1, 2, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 2, 6, 0},
    {3, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 2, 6, 0},
    {3, 2, 2, 2, 0, 0, 0, 1, 0, 4, 2, 0, 1, 4, 6, 6},
    {3, 1, 1, 1, 0, 0, 0, 2, 2, 0, 1, 0, 1, 2, 8, 6},
    {3, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0, 1, 2, 8, 6},
    {3, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0, 1, 2, 8, 6},
    {3, 1, 2, 1, 1, 1, 1, 0, 1, 2, 2, 0, 1, 2, 8, 8},
    {3, 1, 2, 1, 1, 1, 1, 1, 1, 2, 2, 0, 1, 2, 8, 8},
}};
// clang-format on

std::string LevelData::GetBallWord(int i) {
  if (i < 0 || i >= static_cast<int>(BallWords.size())) return {};
  std::string word = BallWords[static_cast<size_t>(i)];
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  // Index 1 gives "VOLTA".
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

void LevelData::OnMenu() {
  lv = controller && controller->counter ? controller->counter->values.track.current : 0;
  if (controller && controller->gameType == GameType::ENDLESS) {
    lv = kEndlessLevel;
    endless = true;
  } else {
    endless = false;
  }
  ResetGameLv();
}

void LevelData::ResetGameLv() {
  beginFly = false;
  scenarious.clear();
  pickCount = 0;
  // A kind past the end of allScenarios comes back as null, and add drops nulls, so a scene with
  // fewer kinds gets a shorter list, not empty entries.
  auto kind = [this](size_t i) -> Scenario* { return i < allScenarios.size() ? allScenarios[i] : nullptr; };
  auto add = [this](Scenario* s) {
    if (s) scenarious.push_back(s);
  };
  if (endless) {
    // A fixed opening, then the endless row (its last column left out), not shuffled.
    add(kind(0));
    add(kind(0));
    add(scenarioCoin);
    add(kind(10));
    add(kind(0));
    add(kind(13));
    // With every kind present, the opening gives 6 entries, this row 26 and the closing coin
    // section 1, so 33 in all.
    for (size_t i = 0; i < kScenarioKinds - 1; ++i)
      for (int n = 0; n < ScenarioCounts[kEndlessRow][i]; ++n) add(kind(i));
    add(scenarioCoin);
    inTutorial = false;
  } else {
    inTutorial = false;
    if (!allScenarios.empty()) {
      // The row is capped by the number of kinds: with 16 of them, level 40 uses row 15. A
      // negative level is raised to 0 before the cast, which would turn it into a huge number, and
      // the empty test above keeps size() - 1 from wrapping.
      const size_t row = std::min<size_t>(static_cast<size_t>(std::max(lv, 0)), allScenarios.size() - 1);
      for (size_t i = 0; i < allScenarios.size() && i < kScenarioKinds; ++i)
        for (int n = 0; n < ScenarioCounts[row][i]; ++n) add(kind(i));
    }
    add(scenarioBlank);
    add(scenarioBlank);
    // Fisher-Yates: every order equally likely, from the game's one generator.
    for (int i = static_cast<int>(scenarious.size()) - 1; i > 0; --i)
      std::swap(scenarious[static_cast<size_t>(i)], scenarious[static_cast<size_t>(Quib::Math::Random(0, i))]);
  }
  if (controller) controller->elements.curDecoration = controller->elements.decoration;
}

Scenario* LevelData::getNextScenario(int) {
  pickCount += 1;
  // Drawn on each call, whichever section is then returned, so the lane changes even when no coin
  // section comes.
  coinPosX = static_cast<float>(Quib::Math::Random(-4, 4));
  if (scenarious.empty()) return nullptr;
  const int count = static_cast<int>(scenarious.size());
  auto any = [&] { return scenarious[static_cast<size_t>(Quib::Math::Random(0, count - 1))]; };
  if (endless) {
    // An endless call adds two to pickCount in all. From 0, the first nine calls bring it to 2, 4
    // and so on up to 18, which in the 33-entry list picks 2, 4, 6, 1, 3, 5, 0, 2, 4; the tenth
    // reaches 20 and picks at random.
    pickCount += 1;
    if (pickCount > 19) return any();
    return scenarious[static_cast<size_t>(pickCount % 7 % count)];
  }
  Character* character = controller ? controller->character : nullptr;
  const bool flying = character && character->IsInFly();
  if (flying) {
    // Leaves the last entries out while flying; a one-entry list still only has entry 0.
    const int high = std::min(std::max(1, count - 2), count - 1);
    // With 14 entries high is min(12, 13) = 12, so index 13 is never drawn. With two entries it is
    // 1, so both can come.
    return scenarious[static_cast<size_t>(Quib::Math::Random(0, high))];
  }
  const bool special = character && character->IsSpecBall();
  // The special sections are tried in turn, each roll made only if the earlier ones gave nothing,
  // so reordering these lines would change how often each appears.
  if (special && scenarioFly && scenarioFly->State() && Quib::Math::Probably(50)) return scenarioFly;
  if (scenarioWord && scenarioWord->State() && Quib::Math::Probably(50)) return scenarioWord;
  if (scenarioCoin && scenarioCoin->State() && Quib::Math::Probably(20)) return scenarioCoin;
  return any();
}

}  // namespace Quib::Application
