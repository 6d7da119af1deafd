#include "content/track/TrackDressing.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "content/SceneBuild.hpp"
#include "content/track/DressingTuning.hpp"
#include "content/track/TrackParts.hpp"
#include "content/track/TrackTemplates.hpp"
#include "core/Controller.hpp"
#include "core/Environment.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/TextMesh.hpp"
#include "framework/Pool.hpp"
#include "framework/Text.hpp"
#include "track/generators/Decoration.hpp"
#include "track/generators/Dust.hpp"
#include "track/generators/Generator.hpp"
#include "track/generators/SignGen.hpp"
#include "track/pieces/Decoration.hpp"
#include "track/pieces/Dust.hpp"
#include "track/pieces/Figure.hpp"
#include "track/pieces/MileSign.hpp"
#include "track/pieces/Word.hpp"

namespace Quib::Application::Content {

namespace D = DressingTuning;

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

// One serial for every track clone name, shared with the other template files.
using TrackParts::Unique;

std::shared_ptr<engine::Material> Lit(const std::string& name, const Color& color) {
  auto m = engine::Material::Create(name);
  m->SetColor(color);
  return m;
}

const std::shared_ptr<engine::Mesh>& UnitBox() {
  static const std::shared_ptr<engine::Mesh> mesh = engine::Primitives::Box({1, 1, 1});
  return mesh;
}

void AddMesh(GameObject* go, std::shared_ptr<engine::Mesh> mesh, const std::shared_ptr<engine::Material>& material) {
  go->AddComponent<engine::MeshFilter>(std::move(mesh));
  go->AddComponent<engine::MeshRenderer>(material);
}

/// A unit box scaled to `size`, centred at `at`: looks only, no collider.
GameObject* Box(Transform* parent, const std::string& name, const Vec3& size, const Vec3& at,
                const std::shared_ptr<engine::Material>& material) {
  auto* go = GameObject::Create(Unique(name), parent);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalScale(size);
  AddMesh(go, UnitBox(), material);
  return go;
}

template <class E>
E* Link(GameObject* go, Controller* hub) {
  E* e = go->AddComponent<E>();
  e->controller = hub;
  return e;
}

using Builder = std::function<GameObject*(Controller* hub, Transform* parent)>;

// --- letters ------------------------------------------------------------------------------

// Violet, so a letter never reads as a coin.
const std::shared_ptr<engine::Material>& LetterMaterial() {
  static const auto m = Lit("TrackLetter", {0.55f, 0.3f, 0.95f, 1});
  return m;
}

GameObject* Letter(int index, Controller* hub, Transform* parent) {
  static const auto disc = [] {
    auto m = engine::Mesh::Create("TrackLetterDisc");
    // A disc facing along the track; the letter rolls about this face's axis.
    m->Append(*engine::Primitives::Cylinder(D::kLetterRadius, D::kLetterThickness, 24),
              glm::rotate(engine::Mat4(1.0f), engine::kPi / 2, Vec3(1, 0, 0)));
    m->RecalculateBounds();
    return m;
  }();
  const char c = static_cast<char>('A' + index);
  auto* go = GameObject::Create(Unique(std::string("Letter") + c), parent);
  go->SetTag("WORD");
  AddMesh(go, disc, LetterMaterial());
  auto* trigger = go->AddComponent<engine::SphereCollider>();
  trigger->SetRadius(D::kLetterPickRadius);
  trigger->SetTrigger(true);
  // A kinematic body, so the trigger also meets the bodiless obstacles it may land in.
  auto* body = go->AddComponent<engine::Rigidbody>();
  body->SetKinematic(true);
  body->SetUseGravity(false);
  auto* word = Link<Word>(go, hub);
  word->index = index;
  word->collision = go->AddComponent<engine::AudioSource>(engine::ClipLibrary::Get("letter"));
  // The piece is turned half a turn when handed out; the glyph is turned back, so it reads
  // the right way round from the camera, just in front of the disc.
  auto* glyph = GameObject::Create(Unique("Glyph"), &go->transform());
  glyph->transform().SetLocalPosition({0, 0, D::kLetterThickness / 2 + 0.02f});
  glyph->transform().SetLocalEulerAngles({0, 180, 0});
  auto* text = glyph->AddComponent<engine::TextMesh>(std::string(1, c));
  text->SetSize(D::kLetterTextSize);
  text->color = {1, 1, 1, 1};
  return go;
}

GameObject* LetterSparkle(Controller* hub, Transform* parent) {
  auto* go = GameObject::Create(Unique("LetterSparkle"), parent);
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->loop = true;
  ps->playOnAwake = true;
  ps->duration = 1.0f;
  ps->rateOverTime = 12;
  ps->startLifetime = {0.5f, 0.9f};
  ps->startSpeed = {0.3f, 0.8f};
  ps->startSize = {0.1f, 0.22f};
  ps->startColor = {1.0f, 0.95f, 0.6f, 1};
  ps->shape = engine::ParticleSystem::Shape::Sphere;
  ps->shapeRadius = 0.9f;
  ps->gravityModifier = -0.1f;
  ps->colorOverLifetimeEnd = {1, 1, 1, 0};
  ps->sizeOverLifetimeEnd = 0.2f;
  // Stays with its letter and goes back behind the camera like it.
  Link<Element>(go, hub);
  return go;
}

// --- flight ramp --------------------------------------------------------------------------

const std::shared_ptr<engine::Material>& FlyMaterial() {
  static const auto m = Lit("TrackFlyRamp", {0.2f, 0.85f, 1.0f, 1});
  return m;
}

GameObject* FlyRamp(Controller* hub, Transform* parent) {
  auto* go = GameObject::Create(Unique("FlyRamp"), parent);
  auto* figure = Link<Figure>(go, hub);
  figure->space = 0;
  figure->length = D::kFlyRampRun;
  // The flying figure takes a lane of its own at every hand-out (x 1 to 7 of the layout frame,
  // 1 above it); the ramp inside it is set back into the frame, so it rests on the road in one
  // of the lanes -3 to 3.
  auto* lane = GameObject::Create(Unique("FlyLane"), &go->transform());
  auto* fly = Link<FigureFly>(lane, hub);
  fly->autocreate = true;
  fly->length = D::kFlyRampRun;
  constexpr float kThickness = 0.3f;
  const float run = D::kFlyRampRun, rise = D::kFlyRampRise;
  const float angle = std::atan2(rise, run);
  auto* ramp = GameObject::Create(Unique("Fly"), &lane->transform());
  ramp->SetTag("FLY");
  ramp->transform().SetLocalPosition(
      {-4, -1 + rise / 2 - std::cos(angle) * kThickness / 2, std::sin(angle) * kThickness / 2});
  ramp->transform().SetLocalEulerAngles({-angle * engine::kRad2Deg, 0, 0});
  ramp->transform().SetLocalScale({D::kFlyRampWidth, kThickness, std::sqrt(run * run + rise * rise)});
  AddMesh(ramp, UnitBox(), FlyMaterial());
  ramp->AddComponent<engine::BoxCollider>();
  return go;
}

// --- mile signs ---------------------------------------------------------------------------

GameObject* MileSignPiece(Controller* hub, Transform* parent) {
  static const auto board = Lit("TrackSignBoard", {1.0f, 0.55f, 0.15f, 1});
  static const auto post = Lit("TrackSignPost", {0.35f, 0.35f, 0.4f, 1});
  auto* go = GameObject::Create(Unique("MileSign"), parent);
  // Centre 1 above the road: the board from 0.4 to 1.6, the posts down to the road.
  Box(&go->transform(), "Board", {D::kSignWidth, D::kSignHeight, D::kSignThickness}, {0, 0, 0}, board);
  for (float side : {-1.0f, 1.0f})
    Box(&go->transform(), "Post", {0.1f, 1.0f, 0.1f}, {side * (D::kSignWidth / 2 - 0.15f), -0.5f, 0}, post);
  auto* label = GameObject::Create(Unique("SignLabel"), &go->transform());
  label->transform().SetLocalPosition({0, 0, -D::kSignThickness / 2 - 0.02f});
  auto* text = label->AddComponent<engine::TextMesh>("+5");
  text->SetSize(0.8f);
  auto* trigger = go->AddComponent<engine::BoxCollider>();
  trigger->SetTrigger(true);
  trigger->SetCenter({0, -0.2f, 0});
  trigger->SetSize({D::kSignWidth, 1.6f, 0.6f});
  auto* sign = Link<MileSign>(go, hub);
  sign->collision = go->AddComponent<engine::AudioSource>(engine::ClipLibrary::Get("smash"));
  return go;
}

// --- scenery ------------------------------------------------------------------------------

// Muted city colours until a level's scenery is known; BuildingTint replaces them with shades
// of that scenery's skyline.
const std::vector<std::shared_ptr<engine::Material>>& BuildingMaterials() {
  static const std::vector<std::shared_ptr<engine::Material>> m = {
      Lit("TrackBuilding0", {0.78f, 0.80f, 0.86f, 1}), Lit("TrackBuilding1", {0.70f, 0.76f, 0.84f, 1}),
      Lit("TrackBuilding2", {0.86f, 0.80f, 0.74f, 1}), Lit("TrackBuilding3", {0.74f, 0.82f, 0.78f, 1})};
  return m;
}
const std::shared_ptr<engine::Material>& WindowMaterial() {
  static const auto m = Lit("TrackWindows", {0.45f, 0.55f, 0.7f, 1});
  return m;
}

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Keeps the street in the palette of the level's scenery: the buildings are shades between the
// skyline and the sky (the skyline is one shade deeper than the sky, so nearer towers stay
// between the two and read as the same city), their windows a deeper shade of the skyline. All
// buildings share five materials, so recolouring them once per scenery change does every tower,
// those already standing included; each building only compares two colours per frame.
class BuildingTint : public engine::Behaviour {
 public:
  Controller* hub = nullptr;

  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh() const {
    const Environment* env = hub ? hub->environment : nullptr;
    const engine::Material* skyline =
        env && env->buildRenderer ? env->buildRenderer->sharedMaterial().get() : nullptr;
    if (!skyline) return;
    const Color base = skyline->color();
    const Color sky = engine::RenderSettings::Get().fogColor;
    static Color appliedBase(-1, -1, -1, -1), appliedSky(-1, -1, -1, -1);
    if (base == appliedBase && sky == appliedSky) return;
    appliedBase = base;
    appliedSky = sky;
    const Color white(1, 1, 1, 1);
    // Four bodies from the skyline's own shade to nearly the sky, one paler; the lit faces of the
    // near towers come out darker than their colour, so none goes deeper than the skyline.
    const Color bodies[] = {base, Mix(base, sky, 0.3f), Mix(base, sky, 0.6f), Mix(Mix(base, sky, 0.5f), white, 0.3f)};
    const auto& materials = BuildingMaterials();
    for (size_t i = 0; i < materials.size(); ++i) materials[i]->SetColor(bodies[i % 4]);
    WindowMaterial()->SetColor(Mix(base, Color(0.08f, 0.1f, 0.2f, 1), 0.45f));
  }
};

// The looks sit on child objects: the environment hands the level's building mesh (a whole
// skyline) to whatever mesh the root of a decoration carries, which would bury the road.
GameObject* Building(Controller* hub, Transform* parent) {
  static int variant = 0;
  const int v = variant++;
  // Spread the clones over widths, heights and colours by a fixed pattern: a race shows a
  // varied street, the same every time.
  const float width = D::kBuildingMinWidth + std::fmod(v * 1.7f, D::kBuildingMaxWidth - D::kBuildingMinWidth);
  const float height = D::kBuildingMinHeight + std::fmod(v * 11.3f, D::kBuildingMaxHeight - D::kBuildingMinHeight);
  const auto& materials = BuildingMaterials();
  const auto& body = materials[static_cast<size_t>(v) % materials.size()];
  auto* go = GameObject::Create(Unique("Building"), parent);
  Link<Decoration>(go, hub);
  go->AddComponent<BuildingTint>()->hub = hub;
  const float total = height + D::kBuildingFoot;
  Box(&go->transform(), "Tower", {width, total, width}, {0, height - total / 2, 0}, body);
  // Bands of windows on the faces towards the road and the camera.
  for (float y = 3; y < height - 1; y += 4) {
    Box(&go->transform(), "Windows", {width + 0.1f, 1.2f, width * 0.8f}, {0, y, 0}, WindowMaterial());
  }
  if (v % 3 == 0) Box(&go->transform(), "Roof", {width * 0.5f, 3, width * 0.5f}, {0, height + 1.5f, 0}, body);
  return go;
}

const std::shared_ptr<engine::Material>& DustMaterial() {
  static const auto m = [] {
    auto d = Lit("TrackDust", {1, 1, 1, 0.7f});
    d->renderMode = engine::RenderMode::Transparent;
    return d;
  }();
  return m;
}

GameObject* DustSpeck(Controller* hub, Transform* parent) {
  auto* go = GameObject::Create(Unique("Dust"), parent);
  go->transform().SetLocalScale({D::kDustSize, D::kDustSize, D::kDustSize * 4});
  AddMesh(go, UnitBox(), DustMaterial());
  auto* dust = Link<Dust>(go, hub);
  dust->speedMin = D::kDustSpeedMin;
  dust->speedMax = D::kDustSpeedMax;
  return go;
}

const std::map<std::string, Builder>& Builders() {
  static const std::map<std::string, Builder> builders = [] {
    std::map<std::string, Builder> b = {
        {"LetterSparkle", LetterSparkle}, {"FlyRamp", FlyRamp}, {"MileSign", MileSignPiece},
        {"Building", Building},           {"Dust", DustSpeck},
    };
    for (int i = 0; i < Elements::kWordPools; ++i)
      b["Letter." + std::to_string(i)] = [i](Controller* hub, Transform* parent) { return Letter(i, hub, parent); };
    return b;
  }();
  return builders;
}

}  // namespace

engine::Template DressingTemplate(const std::string& name, Controller* hub) {
  auto it = Builders().find(name);
  if (it == Builders().end()) return {};
  Builder build = it->second;
  return {name, [build, hub](Transform* parent) { return build(hub, parent); }};
}

const std::vector<std::string>& DressingTemplateNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, builder] : Builders()) out.push_back(name);
    return out;
  }();
  return names;
}

void BuildTrackDressing(SceneBuild& b, Generator& generator, Transform* parts) {
  Controller* hub = b.hub;
  Elements& e = hub->elements;
  if (e.words.word.empty()) e.words.word.resize(Elements::kWordPools, nullptr);
  if (e.words.word.size() != static_cast<size_t>(Elements::kWordPools)) {
    b.Error("track: the hub has " + std::to_string(e.words.word.size()) + " letter pool slots; one per letter A to Z is needed");
    return;
  }
  // One letter per race at most: one clone of each.
  for (int i = 0; i < Elements::kWordPools; ++i)
    e.words.word[static_cast<size_t>(i)] =
        b.MakePool("Pool.words.word." + std::to_string(i), DressingTemplate("Letter." + std::to_string(i), hub), 1);
  e.words.destroyDecoration1 = b.MakePool("Pool.words.destroyDecoration1", TrackTemplate("CoinPickup", hub), 1);
  e.words.starlight = b.MakePool("Pool.words.starlight", DressingTemplate("LetterSparkle", hub), 1);
  e.figureFly = b.MakePool("Pool.figureFly", DressingTemplate("FlyRamp", hub), 2);
  e.mileSign = b.MakePool("Pool.mileSign", DressingTemplate("MileSign", hub), D::kSignPrepare);
  e.decoration = b.MakePool("Pool.decoration", DressingTemplate("Building", hub), D::kDecorationPrepare);
  e.curDecoration = e.decoration;
  e.dust = b.MakePool("Pool.dust", DressingTemplate("Dust", hub), D::kDustPrepare);

  if (!e.mileText) {
    auto* go = GameObject::Create("MileText", parts);
    go->transform().SetLocalPosition({0, 7.5f, -1000});
    auto* mesh = go->AddComponent<engine::TextMesh>("");
    mesh->SetSize(D::kMileTextSize);
    auto* text = go->AddComponent<Quib::Entities::Text>();
    text->autocreate = true;
    text->SetText("^1 m");
    text->SetData({0});
    e.mileText = text;
  }

  Generator::RaceItems& items = generator.raceItems;
  auto* decoration = engine::GameObject::Create("DecorationGenerator", parts)->AddComponent<Generators::Decoration>();
  decoration->controller = hub;
  items.decoration = decoration;
  auto* dust = engine::GameObject::Create("DustGenerator", parts)->AddComponent<Generators::Dust>();
  dust->controller = hub;
  dust->countMin = D::kDustCountMin;
  dust->countMax = D::kDustCountMax;
  dust->positionMinX = D::kDustMinX;
  dust->positionMaxX = D::kDustMaxX;
  dust->positionMinY = D::kDustMinY;
  dust->positionMaxY = D::kDustMaxY;
  dust->stepMin = D::kDustStepMin;
  dust->stepMax = D::kDustStepMax;
  items.dust = dust;
  auto* signs = engine::GameObject::Create("SignGenerator", parts)->AddComponent<Generators::SignGen>();
  signs->controller = hub;
  items.signGen = signs;
}

}  // namespace Quib::Application::Content
