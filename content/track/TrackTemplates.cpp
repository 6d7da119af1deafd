#include "content/track/TrackTemplates.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "content/track/TrackParts.hpp"
#include "content/track/TrackTemplatesMoving.hpp"
#include "content/track/TrackTuning.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "track/pieces/BlockCell.hpp"
#include "track/pieces/Coin.hpp"
#include "track/pieces/DoorBlock.hpp"
#include "track/pieces/Figure.hpp"
#include "track/pieces/HollowBlock.hpp"
#include "track/pieces/HollowJumpBlock.hpp"
#include "track/pieces/JumpBlock.hpp"
#include "track/pieces/LandscapeBlock.hpp"
#include "track/pieces/Plane.hpp"
#include "track/pieces/PooledEffect.hpp"
#include "track/pieces/Shape.hpp"
#include "track/pieces/ShortBlock.hpp"

namespace Quib::Application::Content {

namespace T = TrackTuning;

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

/// Clone names carry a serial, so no two objects of the track share a name.
std::string Unique(const std::string& base) {
  static int serial = 0;
  return base + "#" + std::to_string(++serial);
}

const std::shared_ptr<engine::Mesh>& UnitBox() {
  static const std::shared_ptr<engine::Mesh> mesh = engine::Primitives::Box({1, 1, 1});
  return mesh;
}

std::shared_ptr<engine::Material> Lit(const std::string& name, const Color& color) {
  auto m = engine::Material::Create(name);
  m->SetColor(color);
  return m;
}

// Obstacle bodies are painted through their vertex colours (white material), cells through
// their own copy of the cell material; both take the theme colour when enabled.
const std::shared_ptr<engine::Material>& ShapeMaterial() {
  static const auto m = Lit("TrackShape", {1, 1, 1, 1});
  return m;
}
const std::shared_ptr<engine::Material>& CellMaterial() {
  static const auto m = Lit("TrackCell", {1, 1, 1, 1});
  return m;
}
// The environment hands the road its theme materials; this grey shows until it does.
const std::shared_ptr<engine::Material>& RoadMaterial() {
  static const auto m = Lit("TrackRoad", {0.92f, 0.92f, 0.94f, 1});
  return m;
}
// Ramps are yellow whatever the theme: the one thing the player must aim at.
const std::shared_ptr<engine::Material>& RampMaterial() {
  static const auto m = Lit("TrackRamp", {1.0f, 0.82f, 0.15f, 1});
  return m;
}
const std::shared_ptr<engine::Material>& CoinMaterial() {
  static const auto m = Lit("TrackCoin", {1.0f, 0.78f, 0.1f, 1});
  return m;
}
const std::shared_ptr<engine::Material>& PickupMaterial() {
  static const auto m = [] {
    auto p = Lit("TrackCoinPickup", {1.0f, 0.88f, 0.35f, 1});
    p->renderMode = engine::RenderMode::Transparent;
    p->cull = engine::CullMode::Off;
    return p;
  }();
  return m;
}

void AddMesh(GameObject* go, std::shared_ptr<engine::Mesh> mesh, const std::shared_ptr<engine::Material>& material) {
  go->AddComponent<engine::MeshFilter>(std::move(mesh));
  go->AddComponent<engine::MeshRenderer>(material);
}

/// A solid box and a trigger of the same size: racers hit the first, the bots' vision and the
/// generators' overlap tests see the second.
void AddObstacleColliders(GameObject* go) {
  go->AddComponent<engine::BoxCollider>();
  go->AddComponent<engine::BoxCollider>()->SetTrigger(true);
}

template <class N>
N* AddNode(GameObject* go, Controller* hub) {
  N* node = go->AddComponent<N>();
  node->controller = hub;
  // Nested nodes are not created by their pool: without this the first-frame rule would switch
  // them off.
  node->autocreate = true;
  return node;
}

/// An obstacle body: a unit box scaled to `size`, centred at `at`, tagged "SHAPE" on the
/// obstacle layer.
GameObject* Body(Transform* parent, Controller* hub, const Vec3& size, const Vec3& at) {
  auto* go = GameObject::Create(Unique("Body"), parent);
  go->SetTag("SHAPE");
  go->SetLayer(engine::LayerMask::kShape);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalScale(size);
  AddMesh(go, UnitBox(), ShapeMaterial());
  AddObstacleColliders(go);
  AddNode<Shape>(go, hub);
  return go;
}

/// A block cell: a unit box sized and placed by its piece, tagged "BLOCK" on the obstacle layer.
BlockCell* Cell(Transform* parent, Controller* hub, const Vec3& size = {1, 1, 1}, const Vec3& at = {4, 0.5f, 0}) {
  auto* go = GameObject::Create(Unique("Cell"), parent);
  go->SetTag("BLOCK");
  go->SetLayer(engine::LayerMask::kShape);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalScale(size);
  AddMesh(go, UnitBox(), CellMaterial());
  AddObstacleColliders(go);
  return AddNode<BlockCell>(go, hub);
}

/// A ramp rising `angle` degrees towards +z: a slab `width` wide whose top face runs from
/// (z0, y0) to (z1, y1), tagged "JUMP" (racers take it as a jump ramp). Placed relative to
/// `parent`'s origin.
GameObject* Ramp(Transform* parent, float width, float z0, float z1, float rise, float x = 0, float y0 = 0) {
  constexpr float kThickness = 0.3f;
  const float run = z1 - z0;
  const float slope = std::sqrt(run * run + rise * rise);
  const float angle = std::atan2(rise, run);
  auto* go = GameObject::Create(Unique("Ramp"), parent);
  go->SetTag("JUMP");
  // Centre of the slab: the middle of the top face, half a thickness below it.
  const float cz = (z0 + z1) / 2 + std::sin(angle) * kThickness / 2;
  const float cy = y0 + rise / 2 - std::cos(angle) * kThickness / 2;
  go->transform().SetLocalPosition({x, cy, cz});
  go->transform().SetLocalEulerAngles({-angle * engine::kRad2Deg, 0, 0});
  go->transform().SetLocalScale({width, kThickness, slope});
  AddMesh(go, UnitBox(), RampMaterial());
  go->AddComponent<engine::BoxCollider>();
  return go;
}

/// A trigger on the obstacle layer, untagged, over a stretch with no road: the boost pads
/// (which look for free road on that layer) are never laid in a gap.
void GapGuard(Transform* parent, float z0, float z1) {
  auto* go = GameObject::Create(Unique("GapGuard"), parent);
  go->SetLayer(engine::LayerMask::kShape);
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetTrigger(true);
  box->SetCenter({4, 1.5f, (z0 + z1) / 2});
  box->SetSize({10, 4, z1 - z0});
}

template <class F>
GameObject* FigureRoot(const std::string& base, Controller* hub, Transform* parent, std::vector<Figure::Position> positions,
                       int space, float length) {
  auto* go = GameObject::Create(Unique(base), parent);
  F* f = go->AddComponent<F>();
  f->controller = hub;
  f->positions = std::move(positions);
  f->space = space;
  f->length = length;
  return go;
}

using Builder = std::function<GameObject*(Controller* hub, Transform* parent)>;

// --- road ---------------------------------------------------------------------------------

GameObject* Road(Controller* hub, Transform* parent) {
  static const auto mesh = [] {
    auto m = engine::Mesh::Create("TrackRoadSlab");
    m->Append(*engine::Primitives::Box({T::kRoadWidth, T::kRoadThickness, T::kRoadPieceLength}),
              glm::translate(engine::Mat4(1.0f), Vec3(0, -T::kRoadThickness / 2, 0)));
    m->RecalculateBounds();
    return m;
  }();
  auto* go = GameObject::Create(Unique("Road"), parent);
  go->SetTag("PLANE");
  go->SetLayer(engine::LayerMask::kPlane);
  AddMesh(go, mesh, RoadMaterial());
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetCenter({0, -T::kRoadThickness / 2, 0});
  box->SetSize({T::kRoadWidth, T::kRoadThickness, T::kRoadPieceLength});
  go->AddComponent<Entities::Plane>()->controller = hub;
  return go;
}

// --- coins --------------------------------------------------------------------------------

GameObject* CoinPiece(Controller* hub, Transform* parent) {
  static const auto mesh = [] {
    auto m = engine::Mesh::Create("TrackCoinDisc");
    // A cylinder turned to stand on its rim, facing along the track; the coin spins about y.
    m->Append(*engine::Primitives::Cylinder(T::kCoinRadius, T::kCoinThickness, 20),
              glm::rotate(engine::Mat4(1.0f), engine::kPi / 2, Vec3(1, 0, 0)));
    m->RecalculateBounds();
    return m;
  }();
  auto* go = GameObject::Create(Unique("Coin"), parent);
  go->SetTag("COIN");
  AddMesh(go, mesh, CoinMaterial());
  auto* trigger = go->AddComponent<engine::SphereCollider>();
  trigger->SetRadius(T::kCoinPickRadius);
  trigger->SetTrigger(true);
  auto* coin = go->AddComponent<Coin>();
  coin->controller = hub;
  coin->collision = go->AddComponent<engine::AudioSource>(engine::ClipLibrary::Get("coin"));
  return go;
}

GameObject* CoinBurst(Controller* hub, Transform* parent) {
  auto* go = GameObject::Create(Unique("CoinBurst"), parent);
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->loop = false;
  ps->playOnAwake = false;
  ps->duration = 0.2f;
  ps->rateOverTime = 0;
  ps->bursts = {{0.0f, 14}};
  ps->startLifetime = {0.35f, 0.6f};
  ps->startSpeed = {3.0f, 6.0f};
  ps->startSize = {0.15f, 0.3f};
  ps->startColor = {1.0f, 0.85f, 0.2f, 1};
  ps->shape = engine::ParticleSystem::Shape::Sphere;
  ps->shapeRadius = 0.3f;
  ps->gravityModifier = 1.0f;
  ps->colorOverLifetimeEnd = {1, 1, 1, 0};
  ps->sizeOverLifetimeEnd = 0.3f;
  auto* effect = go->AddComponent<PooledEffect>();
  effect->lifetime = T::kCoinBurstLifetime;
  (void)hub;
  return go;
}

GameObject* CoinPickup(Controller* hub, Transform* parent) {
  static const auto mesh = engine::Primitives::Quad(0.6f, 0.6f);
  auto* go = GameObject::Create(Unique("CoinPickup"), parent);
  AddMesh(go, mesh, PickupMaterial());
  // Each pick-up fades on its own: its copy of the material is made here, with the pool, rather
  // than at its first fade in the race.
  go->GetComponent<engine::MeshRenderer>()->material();
  go->AddComponent<Quib::Node>();
  (void)hub;
  return go;
}

// --- gaps ---------------------------------------------------------------------------------
// Both are laid with their origin at x = -4 (the road's centre at local x 4): the fall gap 10
// before the end of the road, the jump gap 5 before it. The road ends 2.5 before the point the
// generator hands over (the last slab is centred 5 before it) and starts again 40 further on.

GameObject* FallGap(Controller* hub, Transform* parent) {
  auto* go = FigureRoot<Figure>("FallGap", hub, parent, {}, 0, 60.0f);
  // Leaving this volume at the road's end is what makes a ball fall.
  auto* fall = GameObject::Create(Unique("Fall"), &go->transform());
  fall->SetTag("FALL");
  auto* box = fall->AddComponent<engine::BoxCollider>();
  box->SetTrigger(true);
  box->SetCenter({4, 1.5f, 3.75f});
  box->SetSize({10, 4, 7.5f});
  GapGuard(&go->transform(), 7.5f, 47.5f);
  return go;
}

GameObject* JumpGap(Controller* hub, Transform* parent) {
  auto* go = FigureRoot<Figure>("JumpGap", hub, parent, {}, 0, 50.0f);
  const float rise = 5.0f * std::tan(T::kRampAngle * engine::kDeg2Rad);
  Ramp(&go->transform(), 10, -2.5f, 2.5f, rise, 4);
  GapGuard(&go->transform(), 2.5f, 42.5f);
  return go;
}

// --- obstacle figures (centred on their own origin) ---------------------------------------

using Ranges = std::vector<Figure::Position>;

GameObject* Pillar(Controller* hub, Transform* parent) {
  auto* go = FigureRoot<Figure>("Pillar", hub, parent, {}, 5, 5.0f);
  Body(&go->transform(), hub, {1, T::kPillarHeight, 1}, {0, T::kPillarHeight / 2, 0});
  return go;
}

GameObject* Block(Controller* hub, Transform* parent) {
  auto* go = FigureRoot<Figure>("Block", hub, parent, Ranges{{-4, 4}}, 5, 5.0f);
  Body(&go->transform(), hub, {2, T::kWallHeight, 2}, {0, T::kWallHeight / 2, 0});
  return go;
}

GameObject* Cube(Controller* hub, Transform* parent) {
  auto* go = FigureRoot<Figure>("Cube", hub, parent, {}, 5, 5.0f);
  Body(&go->transform(), hub, {1.5f, 1.5f, 1.5f}, {0, 0.75f, 0});
  return go;
}

GameObject* WideWall(Controller* hub, Transform* parent) {
  auto* go = FigureRoot<Figure>("WideWall", hub, parent, Ranges{{-3, 3}}, 5, 5.0f);
  Body(&go->transform(), hub, {4, T::kWallHeight, 1}, {0, T::kWallHeight / 2, 0});
  return go;
}

GameObject* EdgeTower(Controller* hub, Transform* parent) {
  auto* go = FigureRoot<Figure>("EdgeTower", hub, parent, Ranges{{-4, -2}, {2, 4}}, 5, 5.0f);
  Body(&go->transform(), hub, {2, T::kTowerHeight, 2}, {0, T::kTowerHeight / 2, 0});
  return go;
}

// Two pillars 4 apart (at the figure's x and 4 to its right): laid at -4, -2 or 0 they leave
// three lanes free.
GameObject* PillarPair(Controller* hub, Transform* parent) {
  auto* go = FigureRoot<Figure>("PillarPair", hub, parent, Ranges{{-4, 0}}, 5, 5.0f);
  Body(&go->transform(), hub, {1, T::kPillarHeight, 1}, {0, T::kPillarHeight / 2, 0});
  Body(&go->transform(), hub, {1, T::kPillarHeight, 1}, {4, T::kPillarHeight / 2, 0});
  return go;
}

// Two walls with a 3-wide gate between them.
GameObject* Gate(Controller* hub, Transform* parent) {
  auto* go = FigureRoot<Figure>("Gate", hub, parent, Ranges{{-1, 1}}, 5, 5.0f);
  Body(&go->transform(), hub, {2.5f, T::kWallHeight, 1}, {-2.75f, T::kWallHeight / 2, 0});
  Body(&go->transform(), hub, {2.5f, T::kWallHeight, 1}, {2.75f, T::kWallHeight / 2, 0});
  return go;
}

// --- block pieces ---------------------------------------------------------------------------
// Road-wide pieces in the layout frame stand at -4, or at 4 turned half a turn. The turn also
// reverses them along the track, so a piece with a front and a back (a ramp before a wall)
// stands only at -4.

const Ranges kEdgePlaces{{-4, -4}, {4, 4}};
const Ranges kLeftEdge{{-4, -4}};

/// A jump pad cell: the ramp is its child, `offsetX` to the right of the cell, so the pieces can
/// move the cell as they move the pad's anchor. The ramp keeps its yellow: it is not painted.
BlockCell* PadCell(Transform* parent, Controller* hub, float width, float z0, float z1, float rise, const Vec3& at,
                   float offsetX) {
  auto* go = GameObject::Create(Unique("Pad"), parent);
  go->transform().SetLocalPosition(at);
  auto* cell = AddNode<BlockCell>(go, hub);
  // The cell stands at height at.y; the ramp's foot is on the road.
  Ramp(&go->transform(), width, z0 - at.z, z1 - at.z, rise, offsetX, -at.y);
  return cell;
}

Transform* Marker(Transform* parent, const Vec3& at) {
  static const auto ring = engine::Primitives::Ring(0.7f, 1.0f, 24);
  auto* go = GameObject::Create(Unique("Marker"), parent);
  go->transform().SetLocalPosition(at);
  AddMesh(go, ring, RampMaterial());
  return &go->transform();
}

// A low wall across the road with a ramp in one of seven lanes in front of it.
GameObject* JumpBlockPiece(Controller* hub, Transform* parent) {
  auto* go = FigureRoot<JumpBlock>("JumpBlock", hub, parent, kLeftEdge, 6, 10.0f);
  auto* piece = go->GetComponent<JumpBlock>();
  constexpr float kWall = 1.2f;
  piece->blockCell = Cell(&go->transform(), hub, {10, kWall, 1}, {4, kWall / 2, 8});
  const float rise = 4.4f * std::tan(T::kRampAngle * engine::kDeg2Rad);
  piece->jumpCell = PadCell(&go->transform(), hub, 2.5f, 3.0f, 7.4f, rise, {4, 0, 5.2f}, 0);
  piece->jumpCircle = Marker(&go->transform(), {4, 0.05f, 1.8f});
  return go;
}

GameObject* ShortBlockPiece(Controller* hub, Transform* parent) {
  auto* go = FigureRoot<ShortBlock>("ShortBlock", hub, parent, kEdgePlaces, 5, 5.0f);
  go->GetComponent<ShortBlock>()->cells = {Cell(&go->transform(), hub)};
  return go;
}

GameObject* DoorBlockPiece(Controller* hub, Transform* parent) {
  auto* go = FigureRoot<DoorBlock>("DoorBlock", hub, parent, kEdgePlaces, 5, 5.0f);
  auto* piece = go->GetComponent<DoorBlock>();
  for (int i = 0; i < 3; ++i) piece->cells.push_back(Cell(&go->transform(), hub));
  return go;
}

// A full-width low wall at z 10 with high walls on it that leave an opening; the pad's ramp
// rises to just above the low wall in front of the opening.
GameObject* HollowJumpBlockPiece(Controller* hub, Transform* parent) {
  auto* go = FigureRoot<HollowJumpBlock>("HollowJumpBlock", hub, parent, kLeftEdge, 8, 12.0f);
  auto* piece = go->GetComponent<HollowJumpBlock>();
  for (int i = 0; i < 3; ++i) piece->blockCells.push_back(Cell(&go->transform(), hub));
  constexpr float kTop = 2.2f;
  const float run = kTop / std::tan(T::kRampAngle * engine::kDeg2Rad);
  constexpr float kEnd = 9.4f;
  // The piece puts the pad's cell at height 0.9, one unit left of the opening's middle.
  piece->jumpCell = PadCell(&go->transform(), hub, 2.2f, kEnd - run, kEnd, kTop, {3, 0.9f, kEnd - run / 2}, 1);
  piece->spRender = Marker(&go->transform(), {4, 0.6f, kEnd - run - 1.2f});
  return go;
}

GameObject* HollowBlockPiece(Controller* hub, Transform* parent) {
  auto* go = FigureRoot<HollowBlock>("HollowBlock", hub, parent, Ranges{{0, 0}}, 5, 5.0f);
  auto* piece = go->GetComponent<HollowBlock>();
  for (int i = 0; i < 2; ++i) piece->cells.push_back(Cell(&go->transform(), hub));
  return go;
}

GameObject* LandscapeBlockPiece(Controller* hub, Transform* parent) {
  auto* go = FigureRoot<LandscapeBlock>("LandscapeBlock", hub, parent, Ranges{{0, 0}}, 5, 5.0f);
  auto* piece = go->GetComponent<LandscapeBlock>();
  for (int i = 0; i < 3; ++i) piece->cells.push_back(Cell(&go->transform(), hub, {1, 2, 1}, {0, 1, 0}));
  return go;
}

const std::map<std::string, Builder>& Builders() {
  static const std::map<std::string, Builder> builders = [] {
    std::map<std::string, Builder> all = {
        {"Road", Road},
        {"Coin", CoinPiece},
        {"CoinBurst", CoinBurst},
        {"CoinPickup", CoinPickup},
        {"FallGap", FallGap},
        {"JumpGap", JumpGap},
        {"Pillar", Pillar},
        {"Block", Block},
        {"Cube", Cube},
        {"WideWall", WideWall},
        {"EdgeTower", EdgeTower},
        {"PillarPair", PillarPair},
        {"Gate", Gate},
        {"JumpBlock", JumpBlockPiece},
        {"ShortBlock", ShortBlockPiece},
        {"DoorBlock", DoorBlockPiece},
        {"HollowJumpBlock", HollowJumpBlockPiece},
        {"HollowBlock", HollowBlockPiece},
        {"LandscapeBlock", LandscapeBlockPiece},
    };
    for (const auto& [name, build] : MovingBlockBuilders()) all.emplace(name, build);
    return all;
  }();
  return builders;
}

}  // namespace

namespace TrackParts {

std::string Unique(const std::string& base) { return Content::Unique(base); }
BlockCell* Cell(Transform* parent, Controller* hub, const Vec3& size, const Vec3& at) {
  return Content::Cell(parent, hub, size, at);
}
GameObject* Body(Transform* parent, Controller* hub, const Vec3& size, const Vec3& at) {
  return Content::Body(parent, hub, size, at);
}
GameObject* Ramp(Transform* parent, float width, float z0, float z1, float rise, float x, float y0) {
  return Content::Ramp(parent, width, z0, z1, rise, x, y0);
}
BlockCell* PadCell(Transform* parent, Controller* hub, float width, float z0, float z1, float rise, const Vec3& at,
                   float offsetX) {
  return Content::PadCell(parent, hub, width, z0, z1, rise, at, offsetX);
}
Transform* Marker(Transform* parent, const Vec3& at) { return Content::Marker(parent, at); }

}  // namespace TrackParts

engine::Template TrackTemplate(const std::string& name, Controller* hub) {
  auto it = Builders().find(name);
  if (it == Builders().end()) return {};
  Builder build = it->second;
  return {name, [build, hub](Transform* parent) { return build(hub, parent); }};
}

const std::vector<std::string>& TrackTemplateNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, builder] : Builders()) out.push_back(name);
    return out;
  }();
  return names;
}

}  // namespace Quib::Application::Content
