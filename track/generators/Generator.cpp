/*
 * Grows the track ahead of the camera frame by frame. UpdateComponents runs the road plane first,
 * then the items along it, and closes the segment once the plane's cursor passes nextChangePos.
 * ChangeSegment moves `position` across a gap if there is one; NextRoad then hands it to the item
 * generators and extends nextChangePos. The scenario sequencer keeps its own cursor, which may be
 * ahead of the road's.
 */
#include "track/generators/Generator.hpp"

#include <algorithm>
#include <limits>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/LevelData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Text.hpp"
#include "racers/Character.hpp"
#include "track/generators/Boost.hpp"
#include "track/generators/Bot.hpp"
#include "track/generators/Plane.hpp"
#include "track/generators/Scenario.hpp"
#include "track/generators/Scenarious.hpp"

namespace Quib::Application {

// The first Create runs without asking State(), so a generator has to test it itself. The step
// that did not move is counted too: the result is 0 only for null.
int Generator::Run(Application::Components* generator) {
  if (!generator) return 0;
  int steps = 0;
  do {
    const float before = generator->position.z;
    generator->Create();
    ++steps;
    // A step that laid nothing or did not move the cursor would repeat forever: the next frame
    // tries again.
    if (!(generator->position.z > before)) break;
  } while (steps < kMaxStepsPerFrame && generator->State());
  return steps;
}

void Generator::OnMenu() {
  // Drawn before Reset, which takes roadLength for the end of the first segment and for the size
  // of its collider.
  if (levelData) roadLength = levelData->GetNextRoadLength(static_cast<int>(GenRoadType::Race), 0);
  Reset();
  if (!controller || !controller->character) return;
  Character* character = controller->character;
  character->Create(true);
  Quib::SetPosition(character, 0, 0.5, 10);
  character->OnGame();
}

void Generator::UpdateComponents() {
  Generators::Plane* plane = raceItems.plane;
  if (!plane) return;
  Run(plane);
  Run(raceItems.decoration);
  Run(raceItems.dust);
  // Comes after the plane has moved and before the scenarios run, because both RunScenarios and
  // Scenario::State read breakRoad.
  DecideBreakRoad();
  if (!plane->finish) {
    Run(raceItems.boost);
    RunScenarios();
  }
  Run(raceItems.bot);
  // Closes at most one segment per frame.
  if (plane->position.z > nextChangePos) ChangeSegment();
}

void Generator::DecideBreakRoad() {
  const Generators::Plane* plane = raceItems.plane;
  const Scenarious* scenarious = raceItems.scenarious;
  // Tested in this order; the roll is made only when the tests before it pass.
  breakRoad = plane && scenarious && plane->position.z >= nextChangePos && !plane->finish &&
              scenarious->position.z - LevelData::FigureSmallSpace < nextChangePos && levelData &&
              levelData->lv > kGapMinLevel && Math::Probably(kGapChance) &&
              position.z < FinishDistance() - kGapFinishMargin &&
              !(controller && controller->character && controller->character->IsInFly());
}

// Like Run, but progress of the sequencer can show in three places: another current section, its
// own cursor or the section's cursor.
void Generator::RunScenarios() {
  Scenarious* s = raceItems.scenarious;
  if (!s) return;
  int steps = 0;
  do {
    // With the segment ending at 1000 and the sequencer at 920, 80 is left and the loop stops.
    if (breakRoad && GetCurRoadLength() <= kGapStopLength) break;
    const Scenario* before = s->current;
    const float z = s->position.z;
    const float sectionZ = s->GetCurScenarioPosition().z;
    s->Create();
    // Nothing laid and no cursor moved: the data has no figure for this step (rejected at
    // load) or the section waits for the camera.
    if (s->current == before && s->position.z == z && s->GetCurScenarioPosition().z == sectionZ) break;
  } while (++steps < kMaxStepsPerFrame && s->State());
}

void Generator::ChangeSegment() {
  Generators::Plane* plane = raceItems.plane;
  // Past the finish piece a segment ends without mile text or gap.
  if (plane->finish) {
    position = plane->position;
    NextRoad();
    return;
  }
  if (Quib::Entities::Text* mileText = controller ? controller->elements.mileText : nullptr) {
    Quib::SetPosition(mileText, plane->position + engine::Vec3(0, 7.5f, -10));
    const float characterZ =
        controller->character ? controller->character->transform().position().z : 0.0f;
    // Rounds to the nearest step: 3100 / 2000 = 1.55 shows 4000, while 2900 shows 2000.
    mileText->SetData({static_cast<int>(Math::Round(characterZ / kMileStep) * kMileStep)});
  }
  position = plane->position;
  if (breakRoad && raceItems.scenarious) {
    // 1 to 5 out of 1 to 10: a fall and a jump are equally likely.
    if (Math::Random(1, 10) < 6) {
      raceItems.scenarious->CreateFall(position);
      // From y 0, z 1005 the road goes on at y -80, z 1045. The height is kept by later segments,
      // so falls add up.
      position += engine::Vec3(0, -kFallDrop, kGapLength);
    } else {
      raceItems.scenarious->CreateJump(position);
      position.z += kGapLength;
    }
  }
  NextRoad();
}

void Generator::NextRoad() {
  const float z = position.z;
  position.x = 0;
  colliderIndex = 1 - colliderIndex;
  if (raceItems.plane) raceItems.plane->position = {0, position.y, z};
  Application::Components* anchored[] = {raceItems.dust, raceItems.decoration, raceItems.boost, raceItems.coin};
  for (Application::Components* c : anchored)
    if (c) c->position = position;
  if (Scenarious* s = raceItems.scenarious) {
    // The next section never starts behind what the current one has laid. With the road at 1045
    // and the section at 1100, it starts at 1100, or at 1300 after a gap.
    const float sectionZ = std::max(s->GetCurScenarioPosition().z, z) + (breakRoad ? kGapSectionOffset : 0.0f);
    s->position = {0, position.y, sectionZ};
    // The cursor must be set first, since a section copies it when it starts.
    s->Reset();
  }
  if (raceItems.bot) raceItems.bot->position = {0, position.y + 1, z + 50};
  planePosition = position;
  if (levelData) roadLength = levelData->GetNextRoadLength(static_cast<int>(GenRoadType::Race), static_cast<int>(z));
  // Counted from the old end, not from the cursor: with 1000 as the old end, the cursor at 1045
  // and a length of 1000, the segment ends at 2000 and holds 955 of road.
  nextChangePos += static_cast<float>(roadLength);
  // Needs the flipped colliderIndex and the new planePosition, roadLength and nextChangePos, so it
  // comes last.
  PlaceRaceCollider();
}

void Generator::Reset() {
  breakRoad = false;
  position = planePosition = {0, 0, 0};
  if (Generators::Plane* plane = raceItems.plane) {
    plane->Reset();
    // Set after plane->Reset(), which puts the cursor at 0; the road then starts 15 behind the
    // origin.
    plane->position = {0, 0, -15};
  }
  Application::Components* restarted[] = {raceItems.dust, raceItems.decoration, raceItems.boost, raceItems.bot};
  for (Application::Components* c : restarted)
    if (c) c->Reset();
  if (Scenario* coin = raceItems.coin) {
    coin->Reset();
    // A section's Reset copies the sequencer's cursor, so the fixed start has to follow it here
    // and for the two below.
    coin->position = {0, 0, 350};
  }
  if (Scenario* fly = raceItems.scenarioFly) {
    fly->Reset();
    fly->position = {0, 0, 300};
  }
  if (Scenario* word = raceItems.scenarioWord) {
    word->Reset();
    word->position = {0, 0, 300};
  }
  if (Scenarious* s = raceItems.scenarious) {
    // Every race starts from the menu; a reset elsewhere (a revive) restarts close behind.
    const bool menu = controller && controller->state == GameState::MENU;
    s->position = {0, 0, menu ? 400.0f : 40.0f};
    s->Reset();
  }
  // After a revive this is the length drawn for the latest segment, as Reset draws none itself.
  nextChangePos = static_cast<float>(roadLength);
  // Parks the second box beside the track until NextRoad switches to it.
  if (raceColliderTrans2) raceColliderTrans2->SetPosition({-100, 0, -20});
  colliderIndex = 0;
  PlaceRaceCollider();
}

// Negative once the sequencer is past the end. With the segment ending at 3000, the finish at 2500
// and the sequencer at 2000, the result is min(1000, 400) = 400.
float Generator::GetCurRoadLength() const {
  const float sectionZ = raceItems.scenarious ? raceItems.scenarious->position.z : 0.0f;
  return std::min(nextChangePos - sectionZ, FinishDistance() - sectionZ - 100);
}

// The transform stands at the segment's end and the box reaches back from it. For length 1000 the
// centre is at -500 and the size 1010, so it covers the segment and 5 more at both ends; its top
// is level with the road. Without a transform, curRaceColliderTrans keeps its old value.
void Generator::PlaceRaceCollider() {
  engine::BoxCollider* collider = colliderIndex == 0 ? raceCollider1 : raceCollider2;
  engine::Transform* trans = colliderIndex == 0 ? raceColliderTrans1 : raceColliderTrans2;
  if (!trans) return;
  if (collider) {
    collider->SetCenter({0, -0.05f, -static_cast<float>(roadLength / 2)});
    collider->SetSize({10, 0.1f, static_cast<float>(roadLength + 10)});
  }
  trans->SetPosition({planePosition.x, planePosition.y, nextChangePos});
  curRaceColliderTrans = trans;
}

float Generator::FinishDistance() const {
  // Without a counter there is no finish, so limits built on this value never apply.
  if (!controller || !controller->counter) return std::numeric_limits<float>::max();
  return static_cast<float>(controller->counter->values.finishDistance);
}

std::vector<std::string> Generator::Validate() const {
  std::vector<std::string> errors;
  // Written as a negation so that NaN is reported as well.
  if (!(raceDistance > 0)) errors.push_back("generator: raceDistance must be above 0, is " + std::to_string(raceDistance));
  if (!raceItems.plane) errors.push_back("generator: no road-plane generator");
  if (!raceItems.scenarious) errors.push_back("generator: no scenario sequencer");
  const Application::Components* items[] = {raceItems.plane, raceItems.boost, raceItems.bot, raceItems.dust,
                                           raceItems.decoration, raceItems.scenarious, raceItems.coin,
                                           raceItems.scenarioFly, raceItems.scenarioWord};
  for (const Application::Components* c : items)
    if (c) c->Validate(errors);
  if (levelData) {
    for (const Scenario* s : levelData->allScenarios)
      if (s) s->Validate(errors);
    for (const Scenario* s : {levelData->scenarioBlank, levelData->scenarioCoin})
      if (s) s->Validate(errors);
  }
  return errors;
}

}  // namespace Quib::Application
