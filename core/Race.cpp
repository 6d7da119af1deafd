#include "core/Race.hpp"

#include <algorithm>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/Math.hpp"
#include "framework/Pool.hpp"
#include "racers/Ball.hpp"
#include "racers/Character.hpp"

namespace Quib::Application {

void Race::OnMenu() {
  const bool endless = controller && controller->gameType == GameType::ENDLESS;
  const Counter* counter = controller ? controller->counter : nullptr;
  track = (counter ? counter->values.track.current : 0) + 1;
  if (endless) {
    track = kEndlessTrack;
    count = kEndlessCount;
  } else {
    count = 2 * track + 14;
  }
  createCount = destroyCount = updateTick = rankCount = 0;
  trackDistance = endless ? count * 1000 + 2500 : (counter ? counter->values.finishDistance : 1800);
  ranking.fill(nullptr);
  ranking[3] = controller ? controller->character : nullptr;
  // The player and at most every bot of the race, so placing them never grows the list mid-race.
  balls.reserve(static_cast<size_t>(std::max(count, 0)) + 1);
}

void Race::UpdateGame() {
  updateTick += 1;
  if (updateTick > 9) {
    UpdatePositions();
    updateTick = 0;
  }
}

void Race::OnBallDestroy(bool passed) {
  if (passed) {
    if (destroyCount != count) destroyCount += 1;
  } else {
    createCount -= 1;
  }
}

void Race::UpdatePositions() {
  if (!controller) return;
  Character* player = controller->character;
  if (controller->gameType == GameType::ENDLESS || !player || !player->states.create ||
      controller->state == GameState::FINISH)
    return;
  balls.clear();
  balls.push_back(player);
  const float playerZ = player->transform().position().z;
  if (Quib::Pool* bots = controller->elements.bot) {
    for (Quib::Node* node : bots->GetElements()) {
      auto* bot = dynamic_cast<Ball*>(node);
      if (bot && bot->states.create && bot->transform().position().z > playerZ - kRankRange) balls.push_back(bot);
    }
  }
  // Stable, so equal z keep pool order and runs repeat exactly. An insertion sort: the list is
  // a handful of balls, mostly in order already, and std::stable_sort takes a heap buffer on
  // every call.
  for (size_t i = 1; i < balls.size(); ++i) {
    Ball* ball = balls[i];
    const float z = ball->transform().position().z;
    size_t j = i;
    for (; j > 0 && z < balls[j - 1]->transform().position().z; --j) balls[j] = balls[j - 1];
    balls[j] = ball;
  }
  // Every passed bot counts as behind the rearmost ball in the list.
  int place = count - destroyCount + 1;
  for (Ball* ball : balls) {
    ball->UpdateInfo(place);
    ball->CheckFinish();
    --place;
  }
  if (rankCount == 0 && balls.size() >= 4) {
    const size_t n = balls.size();
    ranking[0] = balls[n - 1];
    ranking[1] = balls[n - 2];
    ranking[2] = balls[n - 3];
  }
}

void Race::CheckRanking() {
  // Empty slots (fewer than four balls were ever ranked) sort last and get no time.
  auto later = [](const Ball* a, const Ball* b) {
    if (!b) return false;
    if (!a) return true;
    return b->GetRacePosition() < a->GetRacePosition();
  };
  auto order = [&](size_t i, size_t j) {
    if (later(ranking[i], ranking[j])) std::swap(ranking[i], ranking[j]);
  };
  order(1, 2);
  order(0, 1);
  order(1, 2);
  rankCount = 3;

  const Ball* player = ranking[3];
  if (!player) return;
  const int p = player->GetRacePosition();
  const int t = player->raceEndTime;
  int ahead = t;
  for (int j = std::min(p - 2, 2); j >= 0; --j) {
    ahead -= Quib::Math::Random(0, 10);
    if (ranking[static_cast<size_t>(j)]) ranking[static_cast<size_t>(j)]->FinishRace(ahead);
  }
  int behind = t;
  for (int i = std::max(p, 0); i <= 2; ++i) {
    behind += Quib::Math::Random(0, 10);
    if (ranking[static_cast<size_t>(i)]) ranking[static_cast<size_t>(i)]->FinishRace(behind);
  }
}

}  // namespace Quib::Application
