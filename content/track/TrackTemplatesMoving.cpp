#include "content/track/TrackTemplatesMoving.hpp"

#include <cmath>
#include <type_traits>
#include <vector>

#include "content/track/TrackTemplates.hpp"
#include "content/track/TrackTuning.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "framework/Pool.hpp"
#include "track/pieces/BlockCell.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "track/pieces/Chi.hpp"
#include "track/pieces/DoorShow.hpp"
#include "track/pieces/FallLandscape.hpp"
#include "track/pieces/GroupCates.hpp"
#include "track/pieces/GroupCi.hpp"
#include "track/pieces/GroupCylinder.hpp"
#include "track/pieces/GroupDiciJump.hpp"
#include "track/pieces/GroupHammers.hpp"
#include "track/pieces/HollowJumpQ.hpp"
#include "track/pieces/MoveInLandscape.hpp"
#include "track/pieces/MoveMidLandscape.hpp"
#include "track/pieces/MoveDoorClose.hpp"
#include "track/pieces/MoveDownVerticalBlock.hpp"
#include "track/pieces/MoveSingleBlock.hpp"
#include "track/pieces/MoveUpLandscapeBlock.hpp"
#include "track/pieces/RotateBlock.hpp"
#include "track/pieces/Shape.hpp"

namespace Quib::Application::Content {

namespace T = TrackTuning;

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using TrackParts::Cell;
using Ranges = std::vector<Figure::Position>;

// Road-wide pieces in the layout frame stand at -4, or at 4 turned half a turn; pieces that
// reach far along the track stand only at -4 (turned, they would reach back over the piece
// laid before them).
const Ranges kEdgePlaces{{-4, -4}, {4, 4}};
const Ranges kLeftEdge{{-4, -4}};

template <class P>
P* Piece(const std::string& base, Controller* hub, Transform* parent, const Ranges& positions, int space, float length,
         float triggerDis) {
  auto* go = GameObject::Create(TrackParts::Unique(base), parent);
  P* p = go->AddComponent<P>();
  p->controller = hub;
  p->positions = positions;
  p->space = space;
  p->length = length;
  if constexpr (std::is_base_of_v<BlockBase, P>) p->triggerDis = triggerDis;
  return p;
}

/// A plain node under the piece that carries moving parts; created with the piece.
Quib::Node* Pivot(Transform* parent, Controller* hub, const Vec3& at) {
  auto* go = GameObject::Create(TrackParts::Unique("Pivot"), parent);
  go->transform().SetLocalPosition(at);
  auto* node = go->AddComponent<Quib::Node>();
  node->autocreate = true;
  (void)hub;
  return node;
}

// --- moving and rotating blocks -------------------------------------------------------------

// Two road-wide doors that slide off the road sideways (up to 17 out) as the piece is laid.
GameObject* MoveDoorClosePiece(Controller* hub, Transform* parent) {
  auto* p = Piece<MoveDoorClose>("MoveDoorClose", hub, parent, kEdgePlaces, 5, 5.0f, T::kMovingTriggerDis);
  constexpr float kDoorHeight = 10;
  auto door = [&](float x) {
    return TrackParts::Body(&p->transform(), hub, {5, kDoorHeight, 1}, {x, kDoorHeight / 2, 0})->GetComponent<Shape>();
  };
  p->leftCell = door(1.5f);
  p->rightCell = door(6.5f);
  return &p->gameObject();
}

template <class P>
GameObject* PillarRowPiece(const std::string& base, Controller* hub, Transform* parent) {
  auto* p = Piece<P>(base, hub, parent, kLeftEdge, T::kPillarRowSpace, T::kPillarRowLength, T::kMovingTriggerDis);
  for (int i = 0; i < T::kPillarRowCount; ++i) p->cells.push_back(Cell(&p->transform(), hub, {2, 4, 2}));
  return &p->gameObject();
}

GameObject* MoveDownVerticalPiece(Controller* hub, Transform* parent) {
  return PillarRowPiece<MoveDownVerticalBlock>("MoveDownVerticalBlock", hub, parent);
}
GameObject* MoveUpVerticalPiece(Controller* hub, Transform* parent) {
  return PillarRowPiece<MoveUpVerticalBlock>("MoveUpVerticalBlock", hub, parent);
}

// The one-part rising wall keeps the template's size: 3 wide.
template <int kParts>
GameObject* MoveUpLandscapePiece(Controller* hub, Transform* parent) {
  auto* p = Piece<MoveUpLandscapeBlock>("MoveUpLandscapeBlock", hub, parent, kEdgePlaces, 5, 5.0f, T::kMovingTriggerDis);
  for (int i = 0; i < kParts; ++i)
    p->cells.push_back(Cell(&p->transform(), hub, {3, 2, 1}, {4, MoveUpLandscapeBlock::sunkY, 0}));
  return &p->gameObject();
}

GameObject* MoveSinglePiece(Controller* hub, Transform* parent) {
  auto* p = Piece<MoveSingleBlock>("MoveSingleBlock", hub, parent, kEdgePlaces, 5, 5.0f, T::kMovingTriggerDis);
  p->cells.push_back(Cell(&p->transform(), hub, {2, 2, 1}, {4, 1, 0}));
  return &p->gameObject();
}

GameObject* FallLandscapePiece(Controller* hub, Transform* parent) {
  auto* p = Piece<FallLandscape>("FallLandscape", hub, parent, kEdgePlaces, 5, 5.0f, T::kFallTriggerDis);
  p->rotateTrans = Pivot(&p->transform(), hub, {0, 0, 0});
  p->cells.push_back(Cell(&p->rotateTrans->transform(), hub, {5, 2, 1}, {2.5f, 1, 0}));
  return &p->gameObject();
}

// A bar 7 long on a post in the road's middle, spinning flat: it leaves 1.5 at either edge
// when it lies across the road.
GameObject* RotateBlockPiece(Controller* hub, Transform* parent) {
  auto* p = Piece<RotateBlock>("RotateBlock", hub, parent, kEdgePlaces, 5, 5.0f, T::kMovingTriggerDis);
  p->rotateTrans = Pivot(&p->transform(), hub, {4, 0, 0});
  p->cells.push_back(Cell(&p->rotateTrans->transform(), hub, {7, 1.5f, 1}, {0, 1.25f, 0}));
  p->cells.push_back(Cell(&p->rotateTrans->transform(), hub, {1.5f, 2.5f, 1.5f}, {0, 1.25f, 0}));
  return &p->gameObject();
}

// A hammer hanging from 7 above the road's middle, rocking across the track: its head sweeps
// about 3 either side of the centre a hair above the road.
GameObject* RotateBlockVerticalPiece(Controller* hub, Transform* parent) {
  auto* p = Piece<RotateBlockVertical>("RotateBlockVertical", hub, parent, kEdgePlaces, 5, 5.0f, T::kMovingTriggerDis);
  p->rotateTrans = Pivot(&p->transform(), hub, {4, 7, 0});
  p->cells.push_back(Cell(&p->rotateTrans->transform(), hub, {3, 2, 1}, {0, -5.9f, 0}));
  auto* arm = Cell(&p->rotateTrans->transform(), hub, {0.5f, 5, 0.5f}, {0, -2.5f, 0});
  arm->SetColorType(BlockColorType::BlockColor2);
  p->cells.push_back(arm);
  return &p->gameObject();
}


// --- obstacle groups ------------------------------------------------------------------------
// Laid by the group sections at x = -4 only: the road's centre at local x 4.

Shape* BodyShape(Transform* parent, Controller* hub, const Vec3& size, const Vec3& at) {
  return TrackParts::Body(parent, hub, size, at)->GetComponent<Shape>();
}

// Six pillars 3 tall, 15 apart, each in one of three lanes.
GameObject* GroupCylinderPiece(Controller* hub, Transform* parent) {
  auto* p = Piece<GroupCylinder>("GroupCylinder", hub, parent, kLeftEdge, 5, 80.0f, T::kMovingTriggerDis);
  const float lanes[] = {1, 7, 4, 1.5f, 6.5f, 4};
  for (int i = 0; i < 6; ++i) p->cell.push_back(BodyShape(&p->transform(), hub, {1.5f, 3, 1.5f}, {lanes[i], 1.5f, 15.0f * i}));
  return &p->gameObject();
}

// Four rows of low spikes 10 apart, each row with a gap 3 wide in another lane.
GameObject* GroupDiciPiece(Controller* hub, Transform* parent) {
  auto* p = Piece<GroupDici>("GroupDici", hub, parent, kLeftEdge, 5, 35.0f, T::kMovingTriggerDis);
  const float gaps[] = {1, 7, 4, 1};
  for (int row = 0; row < 4; ++row)
    for (float x = 0; x <= 8; x += 2)
      if (std::abs(x - gaps[row]) > 1.6f)
        p->cell.push_back(BodyShape(&p->transform(), hub, {2, 1, 1.5f}, {x, 0.5f, 10.0f * row}));
  return &p->gameObject();
}

// Hammers held level 6.5 up; swung down, each head hangs in its lane down to the road.
GameObject* GroupHammersPiece(Controller* hub, Transform* parent) {
  auto* p = Piece<GroupHammers>("GroupHammers", hub, parent, kLeftEdge, 5, 45.0f, T::kMovingTriggerDis);
  const float lanes[] = {1, 7, 4};
  for (int i = 0; i < 3; ++i) {
    Quib::Node* hammer = Pivot(&p->transform(), hub, {lanes[i], 6.5f, 20.0f * i});
    TrackParts::Body(&hammer->transform(), hub, {5, 0.3f, 0.3f}, {-2.5f, 0, 0});
    TrackParts::Body(&hammer->transform(), hub, {2, 2.5f, 1.5f}, {-5.5f, 0, 0});
    p->cell.push_back(hammer);
  }
  return &p->gameObject();
}

// Three turnstile bars 3.5 long, 15 apart, in the left, middle and right lanes.
GameObject* GroupCatesPiece(Controller* hub, Transform* parent) {
  auto* p = Piece<GroupCates>("GroupCates", hub, parent, kLeftEdge, 5, 35.0f, T::kMovingTriggerDis);
  const float lanes[] = {1.5f, 4, 6.5f};
  for (int i = 0; i < 3; ++i) {
    Quib::Node* gate = Pivot(&p->transform(), hub, {lanes[i], 0, 15.0f * i});
    TrackParts::Body(&gate->transform(), hub, {3.5f, 2, 0.5f}, {0, 1, 0});
    p->roateTarget.push_back(gate);
  }
  return &p->gameObject();
}

// Rows of spikes beside the road that slide in, leaving 4.8 in the middle.
GameObject* GroupCiPiece(Controller* hub, Transform* parent) {
  auto* p = Piece<GroupCi>("GroupCi", hub, parent, kLeftEdge, 5, 10.0f, T::kMovingTriggerDis);
  p->leftTarget = Pivot(&p->transform(), hub, p->leftPath[0]);
  p->rightTarget = Pivot(&p->transform(), hub, p->rightPath[0]);
  for (float z : {0.0f, 3.0f, 6.0f}) {
    BodyShape(&p->leftTarget->transform(), hub, {2, 1, 2}, {5, 0.5f, z});
    BodyShape(&p->rightTarget->transform(), hub, {2, 1, 2}, {3, 0.5f, z});
  }
  return &p->gameObject();
}

// Walls waiting beside the road that close in, leaving 3 in the middle.
GameObject* GroupCloseWallPiece(Controller* hub, Transform* parent) {
  auto* p = Piece<GroupCloseWall>("GroupCloseWall", hub, parent, kLeftEdge, 5, 5.0f, T::kMovingTriggerDis);
  p->leftCell = Pivot(&p->transform(), hub, {0, 0, 0});
  p->rightCell = Pivot(&p->transform(), hub, {14, 0, 0});
  BodyShape(&p->leftCell->transform(), hub, {3.5f, 2, 1}, {-2.75f, 1, 0});
  BodyShape(&p->rightCell->transform(), hub, {3.5f, 2, 1}, {-3.25f, 1, 0});
  return &p->gameObject();
}

// Three crosses with arms 5 long in the road's middle, 15 apart: 2.5 free at either edge.
GameObject* GroupCrossPiece(Controller* hub, Transform* parent) {
  auto* p = Piece<GroupCross>("GroupCross", hub, parent, kLeftEdge, 5, 35.0f, T::kMovingTriggerDis);
  for (int i = 0; i < 3; ++i) {
    Quib::Node* cross = Pivot(&p->transform(), hub, {4, 0, 15.0f * i});
    TrackParts::Body(&cross->transform(), hub, {5, 1.5f, 0.5f}, {0, 0.75f, 0});
    TrackParts::Body(&cross->transform(), hub, {0.5f, 1.5f, 5}, {0, 0.75f, 0});
    p->cell.push_back(cross);
  }
  return &p->gameObject();
}

// The pad of the spike field: a road-wide ramp. It outlives its group (a longer length), so
// the group always hands it back before the pad's own rule could.
GameObject* SpikeJumpPadPiece(Controller* hub, Transform* parent) {
  auto* p = Piece<Figure>("SpikeJumpPad", hub, parent, {}, 0, 60.0f, 0);
  const float rise = 5.0f * std::tan(T::kRampAngle * engine::kDeg2Rad);
  TrackParts::Ramp(&p->transform(), 10, -2.5f, 2.5f, rise, 4);
  return &p->gameObject();
}

// A road-wide field of low spikes from 10 to 24 behind the pad.
GameObject* GroupDiciJumpPiece(Controller* hub, Transform* parent, Quib::Pool* pads) {
  auto* p = Piece<GroupDiciJump>("GroupDiciJump", hub, parent, kLeftEdge, 5, 30.0f, T::kMovingTriggerDis);
  if (pads) p->jumpPool.push_back(pads);
  for (float z = 10; z <= 24; z += 3.5f)
    for (float x = 0; x <= 8; x += 2) BodyShape(&p->transform(), hub, {2, 0.8f, 1.5f}, {x, 0.4f, z});
  return &p->gameObject();
}

// --- opening and sliding walls --------------------------------------------------------------
// The pieces size and place their walls every frame; the template only gives the cells.

template <class P, int kCells>
GameObject* WallPiece(Controller* hub, Transform* parent) {
  auto* p = Piece<P>("WallPiece", hub, parent, kEdgePlaces, 5, 5.0f, T::kMovingTriggerDis);
  for (int i = 0; i < kCells; ++i) p->cells.push_back(Cell(&p->transform(), hub, {1, 2, 1}, {4, 1, 0}));
  return &p->gameObject();
}

// The wall on a bar at z 10, like the static hollow jump block: the pad's ramp rises to just
// above the bar in front of the opening once the pad is up at 0.55.
GameObject* HollowJumpQPiece(Controller* hub, Transform* parent) {
  auto* p = Piece<HollowJumpQ>("HollowJumpQ", hub, parent, kLeftEdge, 8, 12.0f, T::kMovingTriggerDis);
  for (int i = 0; i < 3; ++i) p->blockCells.push_back(Cell(&p->transform(), hub));
  constexpr float kTop = 2.2f;
  const float run = kTop / std::tan(T::kRampAngle * engine::kDeg2Rad);
  constexpr float kEnd = 9.4f;
  p->jumpCell = TrackParts::PadCell(&p->transform(), hub, 2.2f, kEnd - run, kEnd, kTop, {3, 0.55f, kEnd - run / 2}, 1);
  p->spRender = TrackParts::Marker(&p->transform(), {4, 0.9f, kEnd - run - 1.2f});
  return &p->gameObject();
}

// --- up-and-down piece and road sign -------------------------------------------------------

const std::shared_ptr<engine::Mesh>& Box() {
  static const std::shared_ptr<engine::Mesh> mesh = engine::Primitives::Box({1, 1, 1});
  return mesh;
}
const std::shared_ptr<engine::Material>& White() {
  static const auto m = [] {
    auto w = engine::Material::Create("TrackPieceWhite");
    w->SetColor({1, 1, 1, 1});
    return w;
  }();
  return m;
}
GameObject* BoxPart(const std::string& base, Transform* parent, const Vec3& size, const Vec3& at) {
  auto* go = GameObject::Create(TrackParts::Unique(base), parent);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalScale(size);
  go->AddComponent<engine::MeshFilter>(Box());
  go->AddComponent<engine::MeshRenderer>(White());
  return go;
}

// A block 2 wide and 2.5 tall that rises out of a plate on the road and sinks back into it
// (sunk, its top is level with the road). Centred on its own origin.
GameObject* ChiPiece(Controller* hub, Transform* parent) {
  auto* p = Piece<Figure>("ChiFigure", hub, parent, Ranges{{-3, 3}}, 5, 5.0f, 0);
  auto* holder = GameObject::Create(TrackParts::Unique("Chi"), &p->transform());
  holder->transform().SetLocalPosition({0, 1.25f, 0});
  auto* chi = holder->AddComponent<Chi>();
  chi->controller = hub;
  chi->autocreate = true;
  GameObject* top = BoxPart("ChiMain", &holder->transform(), {2, 2.5f, 2}, {0, Chi::kRaisedY, 0});
  top->SetTag("SHAPE");
  top->SetLayer(engine::LayerMask::kShape);
  top->AddComponent<engine::BoxCollider>();
  top->AddComponent<engine::BoxCollider>()->SetTrigger(true);
  chi->main = top->AddComponent<ShapeChi>();
  chi->main->controller = hub;
  chi->main->autocreate = true;
  GameObject* base = BoxPart("ChiBase", &holder->transform(), {2.4f, 0.1f, 2.4f}, {0, -1.2f, 0});
  chi->buttom = base->AddComponent<Quib::Node>();
  chi->buttom->autocreate = true;
  return &p->gameObject();
}

// A sign board on a post beside the right road edge, facing the player.
GameObject* RoadSignPiece(Controller* hub, Transform* parent) {
  auto* p = Piece<Figure>("RoadSign", hub, parent, {}, 0, 5.0f, 0);
  BoxPart("SignPost", &p->transform(), {0.2f, 3, 0.2f}, {6.5f, 1.5f, 0});
  GameObject* board = BoxPart("SignBoard", &p->transform(), {2.5f, 1.4f, 0.1f}, {6.5f, 3.2f, 0});
  auto* sign = board->AddComponent<LuPai>();
  sign->controller = hub;
  sign->autocreate = true;
  return &p->gameObject();
}

// --- swaying figures -----------------------------------------------------------------------
// The small centred figures as variant 1: the sliding sections make them sway between the edge
// lanes (at +-4 the 2-wide block still stays on the road).

template <const char* kBase>
GameObject* Swaying(Controller* hub, Transform* parent) {
  GameObject* go = TrackTemplate(kBase, hub).build(parent);
  if (auto* f = go ? go->GetComponent<Figure>() : nullptr) f->index = 1;
  return go;
}
constexpr char kPillar[] = "Pillar";
constexpr char kCube[] = "Cube";
constexpr char kBlock[] = "Block";

}  // namespace

const std::map<std::string, TrackParts::Builder>& MovingBlockBuilders() {
  static const std::map<std::string, TrackParts::Builder> builders = {
      {"MoveDoorClose", MoveDoorClosePiece},
      {"MoveDownVerticalBlock", MoveDownVerticalPiece},
      {"MoveUpVerticalBlock", MoveUpVerticalPiece},
      {"MoveUpLandscapeBlock1", MoveUpLandscapePiece<1>},
      {"MoveUpLandscapeBlock2", MoveUpLandscapePiece<2>},
      {"MoveUpLandscapeBlock3", MoveUpLandscapePiece<3>},
      {"MoveSingleBlock", MoveSinglePiece},
      {"FallLandscape", FallLandscapePiece},
      {"RotateBlock", RotateBlockPiece},
      {"RotateBlockVertical", RotateBlockVerticalPiece},
      {"GroupCylinder", GroupCylinderPiece},
      {"GroupDici", GroupDiciPiece},
      {"GroupHammers", GroupHammersPiece},
      {"GroupCates", GroupCatesPiece},
      {"GroupCi", GroupCiPiece},
      {"GroupCloseWall", GroupCloseWallPiece},
      {"GroupCross", GroupCrossPiece},
      {"SpikeJumpPad", SpikeJumpPadPiece},
      {"MoveInLandscape", WallPiece<MoveInLandscape, 2>},
      {"MoveOutLandscape", WallPiece<MoveOutLandscape, 2>},
      {"MoveMidLandscape", WallPiece<MoveMidLandscape, 2>},
      {"DoorShow", WallPiece<DoorShow, 3>},
      {"HollowJumpQ", HollowJumpQPiece},
      {"ChiFigure", ChiPiece},
      {"RoadSign", RoadSignPiece},
      {"SlidingPillar", Swaying<kPillar>},
      {"SlidingCube", Swaying<kCube>},
      {"SlidingBlock", Swaying<kBlock>},
  };
  return builders;
}

engine::Template GroupDiciJumpTemplate(Controller* hub, Quib::Pool* pads) {
  return {"GroupDiciJump", [hub, pads](Transform* parent) { return GroupDiciJumpPiece(hub, parent, pads); }};
}

}  // namespace Quib::Application::Content
