#pragma once

namespace Quib::Application {

enum class GameState : int {
  NONE = 0,
  MENU = 1,
  GAME = 2,
  FINISH = 3,
  REVIVE = 4,
  STORE = 5,
  PROMOTION = 6,
  SETTING = 7,
  NEWBALL = 8,
};

enum class GameType : int {
  NORMAL = 0,
  ENDLESS = 1,
};

/// "MENU", "GAME", ...: for logs and test output.
const char* GameStateName(GameState state);

}  // namespace Quib::Application
