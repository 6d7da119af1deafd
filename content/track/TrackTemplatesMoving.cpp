#include "content/track/TrackTemplatesMoving.hpp"

#include <vector>

#include "content/track/TrackTemplates.hpp"
#include "content/track/TrackTuning.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "track/pieces/BlockCell.hpp"
#include "track/pieces/FallLandscape.hpp"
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
  p->triggerDis = triggerDis;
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
GameObject* MoveUpLandscapePiece(Controller* hub, Transform* parent, int parts) {
  auto* p = Piece<MoveUpLandscapeBlock>("MoveUpLandscapeBlock", hub, parent, kEdgePlaces, 5, 5.0f, T::kMovingTriggerDis);
  for (int i = 0; i < parts; ++i)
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

}  // namespace

const std::map<std::string, TrackParts::Builder>& MovingBlockBuilders() {
  static const std::map<std::string, TrackParts::Builder> builders = {
      {"MoveDoorClose", MoveDoorClosePiece},
      {"MoveDownVerticalBlock", MoveDownVerticalPiece},
      {"MoveUpVerticalBlock", MoveUpVerticalPiece},
      {"MoveUpLandscapeBlock1", [](Controller* hub, Transform* parent) { return MoveUpLandscapePiece(hub, parent, 1); }},
      {"MoveUpLandscapeBlock2", [](Controller* hub, Transform* parent) { return MoveUpLandscapePiece(hub, parent, 2); }},
      {"MoveUpLandscapeBlock3", [](Controller* hub, Transform* parent) { return MoveUpLandscapePiece(hub, parent, 3); }},
      {"MoveSingleBlock", MoveSinglePiece},
      {"FallLandscape", FallLandscapePiece},
      {"RotateBlock", RotateBlockPiece},
      {"RotateBlockVertical", RotateBlockVerticalPiece},
  };
  return builders;
}

}  // namespace Quib::Application::Content
