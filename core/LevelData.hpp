#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/Entity.hpp"

namespace Quib::Application {

class Scenario;

/// Decides which track sections a level is made of and in which order they come, and holds the
/// ball words and the figure spacing.
class LevelData : public Entity {
 public:
  static constexpr int kScenarioKinds = 16;
  static constexpr int kRows = 18;
  /// Row of the endless game.
  static constexpr int kEndlessRow = 16;
  /// The level the endless game counts as.
  static constexpr int kEndlessLevel = 241;
  static constexpr int kRoadLength = 600;
  static constexpr int FigureSmallSpace = 100;
  static constexpr int FigureBigSpace = 140;
  /// Word i belongs to store ball i; index 0 is a placeholder.
  static const std::array<const char*, 28> BallWords;
  /// [row][kind]: copies of allScenarios[kind] in the list of that row.
  static const std::array<std::array<int, kScenarioKinds>, kRows> ScenarioCounts;

  // Set by the scene builder.
  /// Scenario kinds in the column order of ScenarioCounts (at most 16).
  std::vector<Scenario*> allScenarios;
  Scenario* scenarioBlank = nullptr;
  Scenario* scenarioCoin = nullptr;
  Scenario* scenarioFly = nullptr;
  Scenario* scenarioWord = nullptr;
  Scenario* scenarioTest = nullptr;
  bool inTutorial = false;
  bool beginFly = false;

  int lv = 0;
  std::vector<Scenario*> scenarious;
  /// Lane of the next coin section, a whole number from -4 to 4.
  float coinPosX = 0;
  int pickCount = 0;
  bool endless = false;

  virtual void OnGame() {}
  virtual void OnMenu();
  /// Rebuilds the level's list of sections.
  void ResetGameLv();
  /// The next section (null only when the list is empty).
  Scenario* getNextScenario(int unused = 0);
  int GetNextRoadLength(int roadType = 0, int z = 0) const { return kRoadLength; }
  /// Ball word i in capitals, empty outside the list.
  static std::string GetBallWord(int i);
  static int GetSmallSpace() { return FigureSmallSpace; }
};

}  // namespace Quib::Application
