/*
 * Switches the game between its screens and states, feeds the active state's frame step to the
 * hub's parts, and dresses the world for the current level. An entry action shows or hides screens
 * and passes the event on; starting play and reviving put the next step in a screen's Hide
 * callback, so it can run after the action has returned. Parts reached through controller may be
 * null and are tested before use. UpdateEnvironment repaints the scenery only when the counter's
 * level differs from the one applied last. The hue is this node's own z: NewHue sets it,
 * StartDrift tweens it and GetColorH reads it.
 */
#include "core/Environment.hpp"

#include <algorithm>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/Curvature.hpp"
#include "core/LevelData.hpp"
#include "core/Race.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "framework/Grayscale.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Pool.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "racers/Character.hpp"
#include "services/AdsManager.hpp"
#include "track/generators/Generator.hpp"
#include "track/generators/Plane.hpp"
#include "ui/popups/NewBall.hpp"
#include "ui/popups/Setting.hpp"
#include "ui/screens/Finish.hpp"
#include "ui/screens/Game.hpp"
#include "ui/screens/Menu.hpp"
#include "ui/screens/Promotion.hpp"
#include "ui/screens/Revive.hpp"
#include "ui/screens/Store.hpp"
#include "ui/screens/Task.hpp"

namespace Quib::Application {

namespace {

// A template because the screens are of separate classes; a null screen is skipped, so callers
// need no test of their own.
template <class S>
void Show(S* screen) {
  if (screen) screen->Show();
}

template <class S>
void Hide(S* screen) {
  if (screen) screen->Hide();
}

void ShowBanner() {
  if (AdsManager* ads = AdsManager::Ins()) ads->ShowBanner();
}

}  // namespace

// ---------------------------------------------------------------- entry actions

void Environment::OnMenu(int onlyScreens) {
  Controller* hub = controller;
  if (!hub) return;
  ScreenRefs& s = hub->screens;
  // A nonzero flag only brings the three screens back: nothing is reset, no part hears OnMenu, and
  // the camera and hue stay as they are.
  if (onlyScreens != 0) {
    Show(s.menu);
    Show(s.game);
    Show(s.task);
    return;
  }
  // Comes before the OnMenu calls below, so the plane materials of a new level are already set
  // when the generator gets its own.
  Reset();
  Cameras& cams = hub->cameras;
  if (cams.camera) cams.camera->fieldOfView = 60;
  // Update never lowers the camera's z, so it has to be put back here: left at 500 from the last
  // run, it would stay there while the ball started again near 0.
  Quib::SetPosition(cams.main, 0, kCameraHeight, 0);
  Quib::SetRotation(cams.main, -2, 0, 0);
  Quib::SetPosition(cams.mainParent, 0, 0, 0);
  if (parent) Quib::SetPosition(parent, Quib::GetPositionX(parent), Quib::GetPositionY(parent), 0);
  Show(s.menu);
  Show(s.game);
  Show(s.task);
  if (s.game) s.game->OnMenu();
  if (hub->counter) hub->counter->OnMenu();
  // LevelData reads the counter's current level and rebuilds the section list, so it runs after
  // the counter and before the generator, which then finds the new list.
  if (hub->levelData) hub->levelData->OnMenu();
  if (hub->generator) hub->generator->OnMenu();
  if (hub->curvature) hub->curvature->OnMenu();
  if (hub->race) hub->race->OnMenu();
  if (hub->character) {
    hub->character->OnMenu();
    hub->character->CreateCharacterTrail();
  }
  if (cams.grayscale) cams.grayscale->Animate(0, 0);
  // The drift has to stop before the new hue is set, or its running move would go on writing over
  // the node's z.
  StopTweens();
  NewHue();
}

void Environment::OnGame() {
  ShowBanner();
  if (controller && controller->screens.menu)
    controller->screens.menu->Hide([this] { BeginGame(); });
  else
    BeginGame();
  // Outside the callback, so the hue starts to drift at once, even while the menu is still hiding.
  StartDrift();
}

void Environment::BeginGame() {
  // Fetched again rather than handed over by OnGame, since this can run later, from the menu's
  // Hide callback.
  Controller* hub = controller;
  if (!hub) return;
  Show(hub->screens.game);
  if (hub->screens.game) hub->screens.game->OnGame();
  Show(hub->screens.task);
  if (hub->levelData) hub->levelData->OnGame();
  if (hub->generator) hub->generator->OnGame();
  if (hub->counter) hub->counter->OnGame();
  if (hub->curvature) hub->curvature->OnGame();
  if (hub->race) hub->race->OnGame();
}

void Environment::OnFinish(int result) {
  Controller* hub = controller;
  if (!hub) return;
  // Set before ReturnToFinish shows the screen, so the result is known by then. Only 1 counts as a
  // win; other values give false.
  if (hub->screens.finish) hub->screens.finish->resultWin = result == 1;
  if (hub->generator) hub->generator->OnFinish();
  if (hub->counter) hub->counter->OnFinish();
  if (hub->curvature) hub->curvature->OnFinish();
  if (hub->race) hub->race->OnFinish();
  if (hub->character) hub->character->OnFinish();
  ReturnToFinish();
  // Ends the drift without picking a new hue, so the result screen keeps the colour the run ended
  // with.
  StopTweens();
}

void Environment::ReturnToFinish() {
  if (!controller) return;
  Show(controller->screens.finish);
  Show(controller->screens.task);
}

void Environment::OnRevive() {
  Controller* hub = controller;
  if (!hub) return;
  StopTweens();
  ShowBanner();
  if (hub->screens.game)
    hub->screens.game->Hide([this] { ShowReviveScreen(); });
  else
    ShowReviveScreen();
  // These run at once, before the game screen has finished hiding.
  if (hub->counter) hub->counter->OnRevive();
  if (hub->curvature) hub->curvature->OnRevive();
  if (hub->race) hub->race->OnRevive();
}

void Environment::ShowReviveScreen() {
  if (controller) Show(controller->screens.revive);
}

void Environment::OnStore() {
  if (!controller) return;
  Show(controller->screens.task);
  Show(controller->screens.store);
  if (controller->counter) controller->counter->OnStore();
}

void Environment::OnItem() {
  if (!controller) return;
  // Switches the store to its items without calling its Show; the counter gets the same OnStore as
  // for the store itself.
  if (controller->screens.store) controller->screens.store->ShowItems();
  if (controller->counter) controller->counter->OnStore();
}

void Environment::OnPromotion() {
  if (controller) Show(controller->screens.promotion);
}

void Environment::OnSetting() {
  if (!controller) return;
  Hide(controller->screens.task);
  Hide(controller->screens.menu);
  Hide(controller->screens.game);
  if (controller->popups.setting) controller->popups.setting->Show();
}

void Environment::OnNewBall(int ballIndex) {
  if (controller && controller->popups.newBall) controller->popups.newBall->Show(ballIndex);
}

void Environment::ChangeGameType() {
  Controller* hub = controller;
  if (!hub) return;
  // A smaller OnMenu for a switch between normal and endless play: no hub Reset, no camera move,
  // and no call to the counter or curvature. LevelData goes first because its OnMenu reads
  // gameType and rebuilds the section list for it.
  if (hub->levelData) hub->levelData->OnMenu();
  if (hub->generator) hub->generator->OnMenu();
  if (hub->race) hub->race->OnMenu();
  if (hub->screens.game) hub->screens.game->OnMenu();
  if (hub->character) hub->character->CreateCharacterTrail();
  if (hub->cameras.grayscale) hub->cameras.grayscale->Animate(0, 0);
  StopTweens();
  NewHue();
}

// ---------------------------------------------------------------- frame steps

// Generator first (it lays what the others count), then counter, curvature and race.
void Environment::UpdateMenu() {
  if (!controller) return;
  if (controller->generator) controller->generator->UpdateMenu();
  if (controller->counter) controller->counter->UpdateMenu();
  if (controller->curvature) controller->curvature->UpdateMenu();
  if (controller->race) controller->race->UpdateMenu();
}

void Environment::UpdateGame() {
  if (!controller) return;
  if (controller->generator) controller->generator->UpdateGame();
  if (controller->counter) controller->counter->UpdateGame();
  if (controller->curvature) controller->curvature->UpdateGame();
  if (controller->race) controller->race->UpdateGame();
}

void Environment::UpdateFinish() {
  if (!controller) return;
  if (controller->generator) controller->generator->UpdateFinish();
  if (controller->counter) controller->counter->UpdateFinish();
  if (controller->curvature) controller->curvature->UpdateFinish();
  if (controller->race) controller->race->UpdateFinish();
}

void Environment::UpdateRevive() {
  if (!controller) return;
  if (controller->generator) controller->generator->UpdateRevive();
  if (controller->counter) controller->counter->UpdateRevive();
  if (controller->curvature) controller->curvature->UpdateRevive();
  if (controller->race) controller->race->UpdateRevive();
}

void Environment::Update() {
  if (!controller) return;
  Character* character = controller->character;
  Quib::Node* camera = controller->cameras.main;
  // KaiChang sets pauseFallow while it holds the ball for the opening and clears it at launch, so
  // the camera stands still until then.
  if (!character || !camera || !character->states.create || controller->cameras.pauseFallow) return;
  const engine::Vec3 local = Quib::GetPosition(camera);
  // With the camera at z 35 and the ball at 50, the result is max(35, 40) = 40. If the ball then
  // drops back to 45, max(40, 35) leaves the camera at 40. x is kept as it is.
  const float characterZ = character->transform().position().z;
  // Never backwards along the track, and never more than kCameraMaxLag behind the ball.
  Quib::SetPosition(camera, local.x, character->GetCameraFollowY() + kCameraHeight,
                    std::max(local.z, characterZ - kCameraMaxLag));
}

// ---------------------------------------------------------------- theme

float Environment::GetColorH() const { return transform().localPosition().z; }

std::string Environment::PositionIndex(int place) {
  // The tens digit is tested first, as 11, 12 and 13 take "th" in spite of their last digit: 112
  // gives 11 % 10 = 1, so "th", while 22 gives 2 and goes on to "nd". A negative place ends in
  // "th" too.
  if ((place / 10) % 10 == 1) return "th";
  switch (place % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

void Environment::Reset() {
  if (controller) controller->Reset();
  UpdateEnvironment();
}

void Environment::UpdateEnvironment() {
  if (!controller || !controller->counter) return;
  const int32_t level = controller->counter->values.track.current;
  // Makes repeated calls cheap. The level is recorded before the checks below, so one that returns
  // early there is not tried again until another level has been applied.
  if (level == appliedLevel) return;
  appliedLevel = level;

  // Static, so that set0 and set1 can refer to it for the whole call when a scenery set is absent;
  // its lists are empty and count as zero variants.
  static const Screen kEmpty;
  const Screen& set0 = screens.size() > 0 ? screens[0] : kEmpty;
  const Screen& set1 = screens.size() > 1 ? screens[1] : kEmpty;
  const int a = static_cast<int>(set0.buildMat.size());
  const int b = static_cast<int>(set1.buildMat.size());
  if (a + b == 0) return;  // refused when the scene loads
  // Levels cycle through the variants of set 0, then those of set 1. With a = 3 and b = 2, level 9
  // gives k = 4, which is variant 4 - 3 = 1 of set 1. The remainder of a negative level is
  // negative, so it is lifted back into range: -1 becomes 4.
  int k = level % (a + b);
  if (k < 0) k += a + b;
  const Screen& s = k < a ? set0 : set1;
  const size_t i = static_cast<size_t>(k < a ? k : k - a);
  // k already bounds i for buildMat; the other lists are separate and could be shorter, so each is
  // checked before it is indexed.
  if (i >= s.planeMatF.size() || i >= s.planeMatB.size() || i >= s.shapeColor.size() || i >= s.fogColor.size())
    return;  // refused when the scene loads

  Generators::Plane* planes =
      controller->generator ? controller->generator->raceItems.plane : nullptr;
  if (planes) {
    planes->material1 = s.planeMatF[i];
    planes->material2 = s.planeMatB[i];
  }
  if (buildRenderer) buildRenderer->SetSharedMaterial(s.buildMat[i]);
  if (buildFilter) buildFilter->SetSharedMesh(s.buildMesh);
  currentColor = s.shapeColor[i];

  // Nodes already in the pool carry the old level's look, so each one is repainted here.
  if (Quib::Pool* decorations = controller->elements.decoration) {
    for (Quib::Node* node : decorations->GetElements()) {
      if (!node) continue;
      const Quib::Base::Components& c = node->GetComponents();
      if (c.meshRenderer) c.meshRenderer->SetSharedMaterial(s.buildMat[i]);
      if (c.meshFilter) c.meshFilter->SetSharedMesh(s.buildMesh);
    }
  }
  if (Quib::Pool* roads = controller->elements.plane.current) {
    std::vector<Quib::Node*>& list = roads->GetElements();
    for (size_t n = 0; n < list.size(); ++n) {
      const Quib::Base::Components& c = list[n]->GetComponents();
      // Alternates the two road materials by place in the pool's list: entries 0, 2, 4 get
      // planeMatF and 1, 3, 5 get planeMatB.
      if (c.renderer) c.renderer->SetMaterial(n % 2 == 0 ? s.planeMatF[i] : s.planeMatB[i]);
    }
  }
  // Fog and camera background share one colour, so distant track fades into the backdrop without a
  // visible edge.
  engine::RenderSettings::Get().fogColor = s.fogColor[i];
  if (controller->cameras.camera) controller->cameras.camera->backgroundColor = s.fogColor[i];
}

// ---------------------------------------------------------------- hue drift

void Environment::NewHue() { Quib::SetPosition(this, 0, 0, Quib::Math::Random(kHueMin, kHueMax)); }

void Environment::StartDrift() {
  // Keeps to one drift at a time; two moves on this node would both write its z.
  StopTweens();
  const float hue = Quib::Math::Random(kHueMin, kHueMax);
  const float duration = Quib::Math::Random(10.0f, 20.0f);
  // When the move ends, DriftDone leads back here for a new target and duration, so the drift
  // repeats until StopTweens. From 0.3 to 0.7 in 16 seconds, the hue changes by 0.025 a second on
  // average.
  Sequence({Move(this, duration, 0, 0, hue), Finish(this, [this] { DriftDone(); })});
}

// Goes through the virtual RestartDrift, so a subclass can change what follows a finished drift.
void Environment::DriftDone() { RestartDrift(); }
void Environment::RestartDrift() { StartDrift(); }

}  // namespace Quib::Application
