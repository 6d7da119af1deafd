/*
 * Turns a game state into fixed text for logs, with no allocation.
 */
#include "core/GameState.hpp"

namespace Quib::Application {

const char* GameStateName(GameState state) {
  switch (state) {
    case GameState::NONE: return "NONE";
    case GameState::MENU: return "MENU";
    case GameState::GAME: return "GAME";
    case GameState::FINISH: return "FINISH";
    case GameState::REVIVE: return "REVIVE";
    case GameState::STORE: return "STORE";
    case GameState::PROMOTION: return "PROMOTION";
    case GameState::SETTING: return "SETTING";
    case GameState::NEWBALL: return "NEWBALL";
  }
  // Reached only by a number cast to GameState that matches no enumerator, so the caller still
  // gets a printable string.
  return "?";
}

}  // namespace Quib::Application
