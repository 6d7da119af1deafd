/*
 * Wires the racers into the hub in one pass: collision rules first, then the player's ball, then
 * one pool per slot, each built from a template given the same hub.
 */
#include "content/racers/RacersScene.hpp"

#include "content/SceneBuild.hpp"
#include "content/racers/RacerTemplates.hpp"
#include "content/racers/RacerTuning.hpp"
#include "core/Controller.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "racers/Character.hpp"

namespace Quib::Application::Content {

namespace T = Tuning;

void SetUpVisionLayer(engine::PhysicsWorld* world) {
  using engine::LayerMask;
  LayerMask::SetLayerName(T::kVisionLayer, "VISION");
  if (!world) return;
  // The last argument means ignore: kShape gets false and still collides, every other layer gets
  // true. Both values are written, so a repeated call ends in the same state.
  for (int layer = 0; layer < LayerMask::kCount; ++layer)
    world->IgnoreLayerCollision(T::kVisionLayer, layer, layer != LayerMask::kShape);
}

void BuildRacers(SceneBuild& build) {
  SetUpVisionLayer(engine::PhysicsWorld::Current());
  Controller* hub = build.hub;
  Character* ch = BuildCharacter(hub);
  // The ball is built even without a hub; everything below writes into the hub, so it ends here.
  if (!hub) return;
  hub->character = ch;
  Elements& e = hub->elements;
  e.bot = build.MakePool("Bots", BotTemplate(hub), T::kBotPrepare);
  e.trampoline = build.MakePool("Trampolines", TrampolineTemplate(hub));
  e.ball.trail = build.MakePool("BallTrails", TrailTemplate(hub), T::kTrailPrepare);
  e.ball.info = build.MakePool("BallInfos", InfoTemplate(hub), T::kInfoPrepare);
  e.ball.destroyDecoration1 = build.MakePool("BallBursts", BurstTemplate(hub), T::kBurstPrepare);
  e.ball.destroyDecoration2 = build.MakePool("BallShards", ShardTemplate(hub), T::kShardPrepare);
  e.boost.elements = build.MakePool("Boosts", BoostPadTemplate(hub), T::kBoostPadPrepare);
  // Shares the ball bursts' template but has its own pool, with no prepare count passed.
  e.boost.destroyDecoration1 = build.MakePool("BoostBursts", BurstTemplate(hub));
  e.plane.finish = build.MakePool("FinishPlanes", FinishLineTemplate(hub), 1);
}

}  // namespace Quib::Application::Content
