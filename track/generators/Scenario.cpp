#include "track/generators/Scenario.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

#include "core/LevelData.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Pool.hpp"
#include "track/generators/Generator.hpp"
#include "track/generators/Scenarious.hpp"
#include "track/pieces/Figure.hpp"

namespace Quib::Application {

namespace {

/// A scenario does not start a piece with this little of the segment left before a gap.
constexpr float kGapRoomNeeded = 100.0f;

/// Room for the pools allowed at one x (a pool once per range that holds it): more than the
/// longest list of any kind, so a step never grows it.
constexpr size_t kCandidateRoom = 64;

// Shared by every kind and kept across calls, so that a step allocates nothing.
std::vector<Quib::Pool*>& Candidates() {
  static thread_local std::vector<Quib::Pool*> candidates;
  return candidates;
}

}  // namespace

void Scenario::Start() {
  Components::Start();
  Candidates().reserve(kCandidateRoom);
}

void Scenario::Reset() {
  if (scenarious) {
    position.z = scenarious->position.z;
    position.y = scenarious->position.y;
  }
  remaining = Math::Random(distanceMin, distanceMax);
}

bool Scenario::State() const {
  if (!Components::State()) return false;
  const Generator* g = GetGenerator();
  return !(g && g->breakRoad && g->GetCurRoadLength() <= kGapRoomNeeded);
}

void Scenario::Create() {
  if (remaining <= 0) {
    Complete();
    return;
  }
  if (scenarious && position.z > scenarious->position.z) scenarious->position.z = position.z;
}

void Scenario::Complete() {
  if (!scenarious) return;
  if (position.z > scenarious->position.z) scenarious->position.z = position.z;
  scenarious->Reset();
}

void Scenario::SkipDistance(float d) {
  position.z += d;
  remaining -= d;
}

bool Scenario::Allows(const Quib::Pool* pool, double x) {
  const Figure* f = Figure::TemplateOf(const_cast<Quib::Pool*>(pool));
  return f && f->Allows(x);
}

Figure* Scenario::PickFigure(const std::vector<Quib::Pool*>& pools, double x) {
  std::vector<Quib::Pool*>& candidates = Candidates();
  candidates.clear();
  for (Quib::Pool* pool : pools) {
    const Figure* f = Figure::TemplateOf(pool);
    if (!f) continue;
    if (f->positions.empty()) {
      candidates.push_back(pool);
      continue;
    }
    // A template with two ranges that hold x is twice as likely.
    for (const Figure::Position& range : f->positions)
      if (range.min <= x && x <= range.max) candidates.push_back(pool);
  }
  if (candidates.empty()) return nullptr;
  Quib::Pool* pool = Quib::ListExtensions::Random(candidates);
  return pool->Create<Figure>();
}

Figure* Scenario::PickUniform(const std::vector<Quib::Pool*>& pools) {
  if (pools.empty()) return nullptr;
  Quib::Pool* pool = pools.size() == 1 ? pools[0] : Quib::ListExtensions::Random(pools);
  return pool ? pool->Create<Figure>() : nullptr;
}

Figure* Scenario::LayFigure(const std::vector<Quib::Pool*>& pools, double x, bool turn, bool uniform) {
  Figure* figure = uniform ? PickUniform(pools) : PickFigure(pools, x);
  if (!figure) return nullptr;
  // A pooled figure may come back from a kind that turned it: kinds without a turn face it
  // forwards again rather than keep a stale half turn.
  Quib::SetRotation(figure, 0, turn && x >= 0 ? 180 : 0, 0);
  Quib::SetPosition(figure, x, position.y, position.z + figure->space);
  const double advance = 2.0 * figure->space + LevelData::FigureSmallSpace;
  position.z += static_cast<float>(advance);
  remaining -= advance;
  Scenario::Create();
  return figure;
}

void Scenario::Validate(std::vector<std::string>& errors) const {
  if (distanceMin > distanceMax)
    errors.push_back(gameObject().name() + ": distanceMin " + std::to_string(distanceMin) + " is above distanceMax " +
                     std::to_string(distanceMax));
}

}  // namespace Quib::Application
