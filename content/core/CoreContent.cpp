/*
 * Builds the core of the game scene in steps that share one SceneBuild: they create objects, fill
 * components from the tuning constants and leave pointers on the hub or in the build for later
 * steps. BeginHub comes first because the other steps link to b.hub or read through it.
 * BuildThemes copies the camera made by BuildCoreParts, and BuildOpening copies hub.character, so
 * both depend on earlier steps. ValidateCore reads the linked result and adds messages to the
 * error list without stopping the build. EndHub comes last, as the object it creates wakes the
 * hub.
 */
#include "content/core/CoreContent.hpp"

#include <memory>
#include <string>

#include "content/SceneBuild.hpp"
#include "content/core/CoreTuning.hpp"
#include "content/core/Scenery.hpp"
#include "core/ColorManager.hpp"
#include "core/Control.hpp"
#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/Curvature.hpp"
#include "core/Environment.hpp"
#include "core/Event.hpp"
#include "core/KaiChang.hpp"
#include "core/LevelData.hpp"
#include "core/Race.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "framework/Button.hpp"
#include "framework/Grayscale.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Pool.hpp"
#include "framework/Settings.hpp"

namespace Quib::Application::Content {

namespace T = Tuning;

namespace {

/// An entity on a new root object, linked to the hub; scene parts create themselves.
template <class E>
E* MakePart(SceneBuild& b, const std::string& name) {
  auto* go = engine::GameObject::Create(name);
  auto* e = go->AddComponent<E>();
  // The hub's object is still switched off at this point, but its pointer is already valid, so
  // parts can link to it before it starts.
  e->controller = b.hub;
  e->autocreate = true;
  return e;
}

/// A plain node that creates itself, so nothing switches it off at its first frame.
Quib::Node* MakeNode(const std::string& name, engine::Transform* parent = nullptr) {
  auto* go = engine::GameObject::Create(name, parent);
  auto* n = go->AddComponent<Quib::Node>();
  n->autocreate = true;
  return n;
}

}  // namespace

// ---------------------------------------------------------------- hub

void BeginHub(SceneBuild& b) {
  auto* go = engine::GameObject::Create("Controller");
  // Off until EndHub: its start hook creates the character and resets the store, which must
  // have run their own start hooks by then.
  go->SetActive(false);
  b.hub = go->AddComponent<Controller>();
  // The hub is its own controller, so code that goes through the controller link works on the hub
  // as on the other parts.
  b.hub->controller = b.hub;
  b.hub->autocreate = true;
}

namespace {

// Switches an object on from its own start hook: the last object of a build wakes last, so the
// object it switches on starts after everything built before it.
class SwitchOnWhenBuilt : public engine::Behaviour {
 public:
  // Assigned after AddComponent returns, so it relies on Awake running later, when the build's
  // objects wake. With null, Awake only removes its own object.
  engine::GameObject* target = nullptr;

 protected:
  void Awake() override {
    if (target) target->SetActive(true);
    // The helper has done its one job, so its object leaves the scene.
    gameObject().scene().Destroy(&gameObject());
  }
};

}  // namespace

// Call this after the other builders: an object created after HubSwitch would wake after the hub,
// and the hub's start hook would then run before that object was ready.
void EndHub(SceneBuild& b) {
  auto* go = engine::GameObject::Create("HubSwitch");
  go->AddComponent<SwitchOnWhenBuilt>()->target = &b.hub->gameObject();
}

// ---------------------------------------------------------------- parts

void BuildCoreParts(SceneBuild& b) {
  Controller& hub = *b.hub;

  // Camera rig: the parent dips for some sections, the camera follows the ball.
  Cameras& cams = hub.cameras;
  cams.mainParent = MakeNode("CameraRig");
  // The camera is a child of the rig, so a dip of the parent adds to the camera's own movement
  // instead of competing with it for one position.
  cams.main = MakeNode("MainCamera", &cams.mainParent->transform());
  cams.main->gameObject().SetTag("MainCamera");
  cams.camera = cams.main->gameObject().AddComponent<engine::Camera>();
  cams.camera->fieldOfView = 60;
  cams.camera->nearClip = 0.3f;
  // Far enough for the generator's look-ahead, with the fog closing in before it.
  cams.camera->farClip = 600;
  cams.grayscale = cams.main->gameObject().AddComponent<Quib::Post::Grayscale>();
  // The height comes from Environment, so the starting pose and the class that owns the constant
  // cannot drift apart.
  Quib::SetPosition(cams.main, 0, Environment::kCameraHeight, 0);
  Quib::SetRotation(cams.main, -2, 0, 0);
  // The interface is drawn over the picture by the canvases; this node only marks its camera.
  cams.ui = MakeNode("UICamera");

  engine::RenderSettings& render = engine::RenderSettings::Get();
  render.fog = true;
  // The fog ends at 320 and the far plane is at 600, which leaves 280 units of margin. With fogEnd
  // beyond the far plane, geometry would be cut off while it could still be seen.
  render.fogStart = 80;
  render.fogEnd = 320;

  // Environment: the hue lives in its own z, so it stays a childless root.
  Environment* env = MakePart<Environment>(b, "Environment");
  env->saturation = T::kThemeSaturation;
  env->value = T::kThemeValue;
  env->screens = MakeScenery();
  env->parent = MakeNode("Scenery");
  auto* building = engine::GameObject::Create("Building", &env->parent->transform());
  // The distance is local to the Scenery node, so it holds if that node moves. At 420 the skyline
  // is inside the camera's far plane of 600; a value above that would clip it away.
  building->transform().SetLocalPosition({0, 0, 420});
  // The filter and renderer get no mesh or material here; the candidates are in env->screens,
  // which ValidateScenery checks.
  env->buildFilter = building->AddComponent<engine::MeshFilter>();
  env->buildRenderer = building->AddComponent<engine::MeshRenderer>();
  auto* music = engine::GameObject::Create("Music");
  auto* source = music->AddComponent<engine::AudioSource>(engine::ClipLibrary::Get("music"));
  source->loop = true;
  env->audio.music = source;
  hub.environment = env;

  hub.counter = MakePart<Counter>(b, "Counter");
  hub.levelData = MakePart<LevelData>(b, "LevelData");

  // Curvature: the bend lives in its own x and y, so it stays a childless root too.
  Curvature* curve = MakePart<Curvature>(b, "Curvature");
  curve->active = T::kCurvatureActive;
  curve->speed = T::kCurvatureSpeed;
  curve->factorMinX = T::kCurvatureMinX;
  curve->factorMaxX = T::kCurvatureMaxX;
  curve->factorMinY = T::kCurvatureMinY;
  curve->factorMaxY = T::kCurvatureMaxY;
  hub.curvature = curve;

  hub.race = MakePart<Race>(b, "Race");
  // Makes one null slot per letter, so that a later step can assign the word pools by index.
  // ValidatePools checks that the size is still kWordPools.
  hub.elements.words.word.resize(Elements::kWordPools, nullptr);
}

// ---------------------------------------------------------------- opening scene and markers

void BuildOpening(SceneBuild& b) {
  Controller& hub = *b.hub;
  // The closure holds a copy of the hub pointer, not a reference to the build, because the pool
  // can clone markers long after the build has ended.
  engine::Template marker{"Event", [hub = b.hub](engine::Transform* parent) {
                            auto* go = engine::GameObject::Create("Event", parent);
                            go->SetTag("EVENT");
                            auto* box = go->AddComponent<engine::BoxCollider>();
                            box->SetTrigger(true);
                            // Across the whole road and high enough for a jumping ball.
                            box->SetSize({10, 8, 1});
                            // The centre is at half the height of 8, so the box stands on y = 0
                            // and reaches y = 8. Across the road it spans -5 to 5, a little wider
                            // than the ball's reach of 4.5 either side.
                            box->SetCenter({0, 4, 0});
                            auto* e = go->AddComponent<Event>();
                            e->controller = hub;
                            return go;
                          }};
  hub.elements.events = b.MakePool("Events", marker, T::kEventPoolPrepare);

  auto* go = engine::GameObject::Create("KaiChang");
  auto* anchor = engine::GameObject::Create("Anchor", &go->transform());
  // The hold offset is taken off so that the ball, not the anchor, rests at the start: the anchor
  // is at z = 10 - 0.5 = 9.5 and the ball at 10. Pulled back by 2.5, the anchor is at 7 and the
  // ball at 7.5.
  const engine::Vec3 rest(0, T::kStartY, T::kStartZ - T::kHoldOffsetZ);
  const engine::Vec3 pulled = rest - engine::Vec3(0, 0, T::kOpeningPull);
  anchor->transform().SetLocalPosition(rest);

  auto controller = std::make_shared<engine::AnimatorController>();
  // An empty looping clip that moves nothing. The opening state goes here when it ends, so the
  // opening does not play again.
  controller->AddState("idle", engine::AnimClip(1.0, true));
  engine::AnimClip opening(T::kOpeningReady);
  // The track finds its object by the name "Anchor", so it must match the child created above. The
  // anchor goes back 2.5 units in 0.5 s and returns in 0.2 s, a slow pull and a quick release.
  opening.Position("Anchor", {{0, rest}, {T::kOpeningPulled, pulled}, {T::kOpeningShoot, rest}});
  // The launch and the removal are the animation's to call: without them the race never starts.
  opening.Event(T::kOpeningShoot, "Shoot");
  // This event falls exactly at the clip's end, since both use kOpeningReady. ValidateOpening
  // looks for the same two event names, so a rename has to be made there as well.
  opening.Event(T::kOpeningReady, "Ready");
  controller->AddState(KaiChang::kOpeningState, opening).OnEnd("idle");
  auto* animator = go->AddComponent<engine::Animator>(controller);

  auto* k = go->AddComponent<KaiChang>();
  k->controller = b.hub;
  // The pointer is copied now, so a character set on the hub later would not reach the opening
  // scene. ValidateOpening reports it when it is null.
  k->character = hub.character;
  k->bindingTarget = &anchor->transform();
  k->ani = animator;
  k->holdOffset = {0, 0, T::kHoldOffsetZ};
  k->launchForce = {0, T::kLaunchUp, T::kLaunchForward};
  b.kaichang = k;
}

// ---------------------------------------------------------------- touch surface

void BuildControl(SceneBuild& b) {
  auto* canvasGo = engine::GameObject::CreateUI("TouchCanvas");
  canvasGo->AddComponent<engine::Canvas>();
  auto* touch = engine::GameObject::CreateUI("Touch", &canvasGo->transform());
  touch->rectTransform()->Stretch();
  // Invisible, but it catches every press that no interface control above it takes.
  auto* image = touch->AddComponent<engine::Image>();
  image->color = engine::Color(1, 1, 1, 0);
  image->raycastTarget = true;
  touch->AddComponent<Quib::Entities::Button>();
  auto* control = touch->AddComponent<Control>();
  control->controller = b.hub;
  control->autocreate = true;
  control->scale = T::kControlScale;
  control->factor = T::kControlFactor;
  // At the ball's farthest offset of 4.5 the factor of 0.33 gives 1.485, just inside the limits of
  // 1.5. A larger factor would make the camera stop before the ball does.
  control->cameraPositionFactorX = T::kCameraPositionFactorX;
  control->cameraPositionRangeMinX = T::kCameraPositionRangeMinX;
  control->cameraPositionRangeMaxX = T::kCameraPositionRangeMaxX;
  control->cameraRotationFactor = T::kCameraRotationFactor;
  b.hub->control = control;
}

// Neither this canvas nor the touch canvas sets a sort order here, so only their order of creation
// tells them apart. Keep this call after BuildControl, or the touch surface could take presses
// meant for the interface.
void BuildInterfaceRoot(SceneBuild& b) {
  auto* go = engine::GameObject::CreateUI("Interface");
  go->AddComponent<engine::Canvas>();
  b.interfaceRoot = &go->transform();
}

// ---------------------------------------------------------------- settings and themes

void BuildThemes(SceneBuild& b) {
  // These are shared materials: painting one recolours everything that uses it. They are stored in
  // the build before the track is made, because a builder that ran earlier would copy null
  // pointers.
  auto& m = b.themeMaterials;
  m.road01 = engine::Material::Create("Road01");
  m.road02 = engine::Material::Create("Road02");
  m.ball = engine::Material::Create("Ball");
  m.jumpCircle = engine::Material::Create("JumpCircle");

  auto* go = engine::GameObject::Create("ColorManager");
  auto* colors = go->AddComponent<ColorManager>();
  colors->controller = b.hub;
  colors->colors = MakeColorThemes();
  colors->road01 = m.road01;
  colors->road02 = m.road02;
  colors->ball = m.ball;
  colors->jumpCircle = m.jumpCircle;
  colors->mainCamera = b.hub->cameras.camera;
}

void BuildSettings(SceneBuild& b) {
  auto* settings = engine::GameObject::Create("Settings")->AddComponent<Quib::Settings>();
  settings->controller = b.hub;
}

// ---------------------------------------------------------------- checks

namespace {

// Records a missing link and carries on, so that one run lists them all instead of stopping at the
// first. It takes raw pointers of any type and never reads through them.
template <class P>
void Need(SceneBuild& b, const P* p, const std::string& name) {
  if (!p) b.Error(name + " is not set");
}

// The names in the messages are the field paths on the hub. Run this after the interface and track
// steps, since links they have not filled yet would be reported as missing.
void ValidateHub(SceneBuild& b) {
  const Controller& h = *b.hub;
  Need(b, h.cameras.mainParent, "cameras.mainParent");
  Need(b, h.cameras.main, "cameras.main");
  Need(b, h.cameras.camera, "cameras.camera");
  Need(b, h.cameras.grayscale, "cameras.grayscale");
  Need(b, h.control, "controller.control");
  Need(b, h.counter, "controller.counter");
  Need(b, h.curvature, "controller.curvature");
  Need(b, h.race, "controller.race");
  Need(b, h.generator, "controller.generator");
  Need(b, h.environment, "controller.environment");
  Need(b, h.character, "controller.character");
  Need(b, h.levelData, "controller.levelData");
  Need(b, h.screens.menu, "screens.menu");
  Need(b, h.screens.game, "screens.game");
  Need(b, h.screens.finish, "screens.finish");
  Need(b, h.screens.revive, "screens.revive");
  Need(b, h.screens.store, "screens.store");
  Need(b, h.screens.task, "screens.task");
  Need(b, h.screens.msgUi, "screens.msgUi");
  Need(b, h.screens.promotion, "screens.promotion");
  Need(b, h.popups.newBall, "popups.newBall");
  Need(b, h.popups.setting, "popups.setting");
}

void ValidatePools(SceneBuild& b) {
  Elements& e = b.hub->elements;
  if (e.words.word.size() != static_cast<size_t>(Elements::kWordPools))
    b.Error("elements.words.word has " + std::to_string(e.words.word.size()) + " pools; " +
            std::to_string(Elements::kWordPools) + " are needed, one per letter A to Z");
  // Each entry pairs a field's name with the address of its pool pointer, so *slot is the pool
  // itself. The template is looked at only when the pool exists, which gives one message per
  // field.
  for (auto& [name, slot] : e.Fields()) {
    if (!*slot)
      b.Error("elements." + name + " has no pool");
    else if (!(*slot)->reference)
      b.Error("elements." + name + " has no template");
  }
}

void ValidateControl(SceneBuild& b) {
  const Control* c = b.hub->control;
  // ValidateHub has already reported a missing control, so this returns quietly instead of
  // recording it twice. The curvature, environment and level data checks do the same.
  if (!c) return;
  if (c->scale == 0) b.Error("control.scale is 0 (it divides the finger's travel)");
  if (c->factor == 0) b.Error("control.factor is 0 (it divides the steering step)");
  // Equal limits are accepted; they hold the camera's slide at one value.
  if (c->cameraPositionRangeMinX > c->cameraPositionRangeMaxX)
    b.Error("control.cameraPositionRangeMinX is above control.cameraPositionRangeMaxX");
}

void ValidateCurvature(SceneBuild& b) {
  const Curvature* c = b.hub->curvature;
  if (!c) return;
  // Written as a negated comparison so that NaN is caught along with zero and negative values: NaN
  // <= 0 is false and would pass.
  if (!(c->speed > 0)) b.Error("curvature.speed is " + std::to_string(c->speed) + "; a drift leg needs a length above 0");
  if (c->factorMinX > c->factorMaxX) b.Error("curvature.factorMinX is above curvature.factorMaxX");
  if (c->factorMinY > c->factorMaxY) b.Error("curvature.factorMinY is above curvature.factorMaxY");
}

void ValidateScenery(SceneBuild& b) {
  const Environment* env = b.hub->environment;
  if (!env) return;
  // The loop below indexes sets 0 and 1 directly, so it must not run with fewer. Sets beyond the
  // second are not checked.
  if (env->screens.size() < 2) {
    b.Error("environment.screens has " + std::to_string(env->screens.size()) + " scenery sets; 2 are needed");
    return;
  }
  size_t variants = 0;
  for (size_t s = 0; s < 2; ++s) {
    const Environment::Screen& set = env->screens[s];
    const std::string name = "environment.screens[" + std::to_string(s) + "]";
    const size_t n = set.buildMat.size();
    variants += n;
    // The lists run in parallel with buildMat, whose length is the number of variants. With 3
    // building materials, a fogColor list of 2 is an error, while one of 4 passes because its
    // extra entry is harmless.
    auto longEnough = [&](size_t size, const char* list) {
      if (size < n)
        b.Error(name + "." + list + " has " + std::to_string(size) + " entries; buildMat has " + std::to_string(n));
    };
    longEnough(set.planeMatF.size(), "planeMatF");
    longEnough(set.planeMatB.size(), "planeMatB");
    longEnough(set.fogColor.size(), "fogColor");
    longEnough(set.shapeColor.size(), "shapeColor");
    if (n > 0 && !set.buildMesh) b.Error(name + ".buildMesh is not set");
    // Each length test comes before the access it guards, so a short list is never read past its
    // end. A list of 2 for 3 variants is reported twice, once by longEnough and once as variant 2
    // lacking a material. The loop stops at the first bad variant of a set.
    for (size_t i = 0; i < n; ++i)
      if (!set.buildMat[i] || i >= set.planeMatF.size() || !set.planeMatF[i] || i >= set.planeMatB.size() ||
          !set.planeMatB[i]) {
        b.Error(name + " variant " + std::to_string(i) + " lacks a material");
        break;
      }
  }
  // Only the sum counts, so one set may be empty if the other has variants. The palettes from
  // MakeScenery give 3 + 2 = 5.
  if (variants == 0) b.Error("environment.screens[0] and [1] have no buildMat entries (the level cycles through them)");
  if (env->saturation < 0 || env->saturation > 1) b.Error("environment.saturation is outside 0 to 1");
  if (env->value < 0 || env->value > 1) b.Error("environment.value is outside 0 to 1");
  if (!env->buildRenderer || !env->buildFilter) b.Error("environment.buildRenderer or buildFilter is not set");
}

void ValidateLevelData(SceneBuild& b) {
  const LevelData* l = b.hub->levelData;
  if (!l) return;
  const size_t kinds = l->allScenarios.size();
  if (kinds == 0 || kinds > static_cast<size_t>(LevelData::kScenarioKinds))
    b.Error("levelData.allScenarios has " + std::to_string(kinds) + " kinds; 1 to " +
            std::to_string(LevelData::kScenarioKinds) + " are needed (one per column of the level table)");
  // This uses the list's real length even when that was rejected above, so null entries are still
  // named.
  for (size_t i = 0; i < kinds; ++i)
    if (!l->allScenarios[i]) b.Error("levelData.allScenarios[" + std::to_string(i) + "] is not set");
  Need(b, l->scenarioBlank, "levelData.scenarioBlank");
  Need(b, l->scenarioCoin, "levelData.scenarioCoin");
  Need(b, l->scenarioFly, "levelData.scenarioFly");
  Need(b, l->scenarioWord, "levelData.scenarioWord");
}

void ValidateOpening(SceneBuild& b) {
  const KaiChang* k = b.kaichang;
  if (!k) {
    b.Error("the opening scene (KaiChang) is not built");
    return;
  }
  Need(b, k->character, "kaichang.character");
  Need(b, k->bindingTarget, "kaichang.bindingTarget");
  // The animator is tested before its controller is read, and the return keeps the lookup below
  // from going through a null pointer.
  if (!k->ani || !k->ani->controller()) {
    b.Error("kaichang.ani has no animation");
    return;
  }
  const engine::AnimLayer& layer = k->ani->controller()->layer(0);
  const int state = layer.Find(KaiChang::kOpeningState);
  // A negative index means the state was not found. It must be ruled out before the cast to size_t
  // below, which would turn -1 into a huge index.
  if (state < 0) {
    b.Error(std::string("kaichang.ani has no state \"") + KaiChang::kOpeningState + "\"");
    return;
  }
  // The flags only ever turn on, so the order of the events, repeats and other names make no
  // difference. Their times are not compared.
  bool shoot = false, ready = false;
  for (const auto& e : layer.states[static_cast<size_t>(state)].clip.events()) {
    shoot = shoot || e.function == "Shoot";
    ready = ready || e.function == "Ready";
  }
  if (!shoot || !ready) b.Error("kaichang's opening animation lacks its \"Shoot\" or \"Ready\" event");
}

void ValidateThemes(SceneBuild& b) {
  // The hub holds no link to the colour manager, so it is looked up through the scene. Only the
  // list of a manager that is found is tested.
  const ColorManager* c = b.scene ? b.scene->FindObjectOfType<ColorManager>(true) : nullptr;
  if (c && c->colors.empty()) b.Error("colorManager.colors is empty (theme 0 is applied at start)");
}

}  // namespace

// Call this once the builders have filled the hub. The checks only read the parts and append
// errors, so they can run while the hub is still switched off. ValidateHub reports the missing
// parts that several later checks skip.
void ValidateCore(SceneBuild& b) {
  ValidateHub(b);
  ValidatePools(b);
  ValidateControl(b);
  ValidateCurvature(b);
  ValidateScenery(b);
  ValidateLevelData(b);
  ValidateOpening(b);
  ValidateThemes(b);
}

}  // namespace Quib::Application::Content
