/*
 * Lays one large formation per step: a pool is drawn from those whose template fits before the
 * next road gap, its figure is set down past a free stretch, and the cursor and the remaining
 * length advance by equal amounts. Start sizes the working list that PickFigure clears and refills
 * on each call. Reset and Complete frame the section with event markers at the cursor.
 */
#include "track/generators/ScenarioGroup.hpp"

#include <algorithm>

#include "core/LevelData.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Pool.hpp"
#include "track/generators/Generator.hpp"
#include "track/generators/SlidingScenario.hpp"
#include "track/pieces/Figure.hpp"

namespace Quib::Application {

void ScenarioGroup::Start() {
  Scenario::Start();
  // Each pool once, or the one fallback: the list never outgrows this.
  candidates.reserve(elements.size() + 1);
}

// The base reset runs first because the marker is placed from the cursor.
void ScenarioGroup::Reset() {
  Scenario::Reset();
  OnReset();
}

void ScenarioGroup::OnReset() { PlaceEventMarker(*this, EventType::SCENARIO_6_START); }

void ScenarioGroup::Complete() {
  PlaceEventMarker(*this, EventType::SCENARIO_6_FINISH);
  Scenario::Complete();
}

Figure* ScenarioGroup::PickFigure(const std::vector<Quib::Pool*>& pools, double) {
  candidates.clear();
  const Generator* g = GetGenerator();
  for (Quib::Pool* pool : pools) {
    if (!pool) continue;
    const Figure* f = Figure::TemplateOf(pool);
    bool allowed = true;
    // Only a template with positions is measured, and only while breakRoad is set. With preSpace
    // 20, a formation 50 long needs more than 50 + 60 = 110 of road left.
    if (f && !f->positions.empty() && g && g->breakRoad)
      allowed = g->GetCurRoadLength() > f->length + 3.0f * static_cast<float>(preSpace);
    // A pool listed twice enters once, so repeats in the list do not raise its odds.
    if (allowed && std::find(candidates.begin(), candidates.end(), pool) == candidates.end()) candidates.push_back(pool);
  }
  // The fallback is taken without the length test, so a step can still get a figure when nothing
  // fits.
  if (candidates.empty()) {
    if (placeholderElement)
      candidates.push_back(placeholderElement);
    else if (!pools.empty() && pools.front())
      candidates.push_back(pools.front());
  }
  if (candidates.empty()) return nullptr;
  Quib::Pool* pool = Quib::ListExtensions::Random(candidates);
  return pool->Create<Figure>();
}

void ScenarioGroup::Create() {
  if (!State()) return;
  Figure* figure = PickFigure(elements, -4);
  if (!figure) return;
  Quib::SetRotation(figure, 0, 0, 0);
  Quib::SetPosition(figure, -4, position.y, position.z + static_cast<float>(preSpace));
  // With length 50, space 10 and preSpace 20 the cursor moves 80, and the wide gap comes on top.
  const double advance = figure->length + figure->space + preSpace;
  position.z += static_cast<float>(advance);
  remaining -= advance;
  position.z += LevelData::FigureBigSpace;
  remaining -= LevelData::FigureBigSpace;
  Scenario::Create();
  figure->OnActive();
}

void ScenarioGroup::Validate(std::vector<std::string>& errors) const {
  Scenario::Validate(errors);
  const std::string& name = gameObject().name();
  if (elements.empty()) errors.push_back(name + ": no formation pool");
  for (Quib::Pool* pool : elements)
    if (!Figure::TemplateOf(pool)) errors.push_back(name + ": a pool of its list has no figure template");
  if (preSpace < 0) errors.push_back(name + ": preSpace " + std::to_string(preSpace) + " is below 0");
}

}  // namespace Quib::Application
