/*
 * Places rival balls at a cursor running ahead of the camera. In the menu each Create call adds
 * one ball to the grid; in the other permitted states it adds a group, checking the race's count
 * before each ball.
 */
#include "track/generators/Bot.hpp"

#include "core/Controller.hpp"
#include "core/Element.hpp"
#include "core/Race.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Pool.hpp"

namespace Quib::Application::Generators {

namespace {

bool RoomInRace(const Controller* c) { return c && c->race && c->race->GetCreate() < c->race->GetCount(); }

}  // namespace

void Bot::Reset() { position = {0, 0, startPositionPadding}; }

bool Bot::State() const {
  if (!active || !controller) return false;
  const GameState s = controller->state;
  if (s != GameState::MENU && s != GameState::GAME && s != GameState::REVIVE) return false;
  return position.z - CameraZ() < kLookAhead && RoomInRace(controller);
}

void Bot::Create() {
  if (!State()) return;
  Quib::Pool* pool = controller->elements.bot;
  if (controller->state == GameState::MENU) {
    if (auto* bot = pool ? pool->Create<Element>() : nullptr) {
      // With the default values the first balls stand at x = -2, z = 20, then x = 2, z = 24, then
      // x = -2, z = 28.
      Quib::SetPosition(bot, startSide ? startBallsPosition : -startBallsPosition, position.y + kHeight, position.z);
      bot->OnActive();
    }
    startSide = !startSide;
    position.z += startBallsPadding;
    return;
  }
  const int repeats = Math::Random(1, 2) + 1;
  for (int i = 0; i < repeats; ++i) {
    // Checked again per ball, because the count may be reached in the middle of a group.
    if (RoomInRace(controller)) {
      if (auto* bot = pool ? pool->Create<Element>() : nullptr) {
        Quib::SetPosition(bot, Math::Random(-kSpawnHalfWidth, kSpawnHalfWidth), position.y + kHeight, position.z);
        bot->OnActive();
      }
    }
    // Moves on even when no ball was placed, so a group of three always takes up 60.
    position.z += kGroupSpacing;
  }
}

void Bot::Validate(std::vector<std::string>& errors) const {
  // A zero step would leave the cursor within reach for good. Written as a negation, the test also
  // rejects NaN.
  if (!(startBallsPadding > 0))
    errors.push_back("bot generator: startBallsPadding must be above 0, is " + std::to_string(startBallsPadding));
}

}  // namespace Quib::Application::Generators
