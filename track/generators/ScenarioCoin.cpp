/*
 * Lays one coin per step at the cursor, then moves the cursor and the remaining length by the same
 * 20.
 */
#include "track/generators/ScenarioCoin.hpp"

#include "core/Controller.hpp"
#include "core/LevelData.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Pool.hpp"

namespace Quib::Application {

void ScenarioCoin::Create() {
  if (!State()) return;
  Quib::Pool* coins = controller ? controller->elements.coin.elements : nullptr;
  if (Quib::Node* coin = coins ? coins->Create() : nullptr) {
    const float lane = controller->levelData ? controller->levelData->coinPosX : 0.0f;
    Quib::SetPosition(coin, lane, position.y + kHeight, position.z);
  }
  // Runs even when no coin was made, so an empty pool leaves a hole in the line instead of holding
  // up the section.
  position.z += kStep;
  remaining -= kStep;
  Scenario::Create();
}

}  // namespace Quib::Application
