// Figures and blocks: activation once within reach, their own recycle rule, the shapes the
// static pieces draw, their children's new lives and their colours.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "tests/track/TrackScene.hpp"
#include "track/pieces/BlockCell.hpp"
#include "track/pieces/DoorBlock.hpp"
#include "track/pieces/HollowBlock.hpp"
#include "track/pieces/HollowJumpBlock.hpp"
#include "track/pieces/JumpBlock.hpp"
#include "track/pieces/LandscapeBlock.hpp"
#include "track/pieces/Shape.hpp"
#include "track/pieces/ShortBlock.hpp"

namespace Quib::Application::test {
namespace {

// Replaces the block's own activation with a count, so a test can tell one call from several.
class CountingBlock : public BlockBase {
 public:
  int activations = 0;
  void Activate() override { ++activations; }
};

// Counts the lives of one object. The count is not reset on recycling, so it adds up over every
// time the pool hands the object out.
class CountingNode : public Quib::Node {
 public:
  int lives = 0;
  void OnCreate() override {
    // The base call keeps the node's own start of life working; the count only adds to it.
    Quib::Node::OnCreate();
    ++lives;
  }
};

class BlockTest : public TrackScene {
 protected:
  // Makes a pool whose template builds a block of type B, linked to the hub and with the given
  // length. The length is captured by value because the builder is kept in the template after this
  // call returns.
  template <class B>
  Quib::Pool* PoolOf(float length) {
    return Pool("Blocks", {"TestBlock", [this, length](engine::Transform* parent) {
                             auto* go = engine::GameObject::Create("TestBlock", parent);
                             auto* b = go->AddComponent<B>();
                             b->controller = hub;
                             b->length = length;
                             return go;
                           }});
  }
  template <class B>
  B* Lay(Quib::Pool* pool, float z) {
    auto* b = pool->Create<B>();
    // The place is set after Create but before any frame runs, so the first frame already judges
    // the block by its real z.
    b->transform().SetPosition({-4, 0, z});
    return b;
  }
};

// One starting layout; `activates` speaks of the first frame only, since every row ends up
// activated later in the test.
struct ReachCase {
  const char* name;
  float ballZ;
  float blockZ;
  bool activates;
};

class Reach : public BlockTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(Reach, ABlockActivatesOnceWhenTheBallComesWithinReach) {
  const ReachCase& c = GetParam();
  Character* ball = Player({0, 0.5f, c.ballZ});
  auto* block = Lay<CountingBlock>(PoolOf<CountingBlock>(5), c.blockZ);
  Step();
  // No activation may happen before this frame in the far rows, and exactly one in the near rows.
  EXPECT_EQ(block->activations, c.activates ? 1 : 0);
  // Coming closer, or passing it, does not activate it again in this life.
  ball->transform().SetPosition({0, 0.5f, c.blockZ + 10});
  Step(3);
  // In the far rows this is the first activation (0 to 1); in the others the count has to stay at
  // 1 over three more frames.
  EXPECT_EQ(block->activations, 1);
  // A new life arms it again.
  block->Destroy(true);
  // The count is read from the same object, so this relies on the pool handing out the block it
  // has just taken back.
  block->pool->Create();
  Step();
  EXPECT_EQ(block->activations, 2);
}

// Reach is 100 and includes the limit: 150 - 50 = 100 activates, 150 - 49.5 = 100.5 does not.
// There is no lower limit in these rows: a block 50 behind the ball still activates.
INSTANTIATE_TEST_SUITE_P(Distances, Reach,
                         ::testing::Values(ReachCase{"FarAhead", 0, 150, false},
                                           ReachCase{"AtTheTriggerDistance", 50, 150, true},
                                           ReachCase{"JustBeyondIt", 49.5f, 150, false},
                                           ReachCase{"LaidBehindTheBall", 200, 150, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BlockTest, ABlockGoesOnlyByItsOwnLength) {
  Player({0, 0.5f, 0});
  // The short block goes once the camera is past 100 + 20 = 120, the long one only past 0 + 150. A
  // camera at exactly 120 keeps the short one and 120.5 drops it, so the comparison is strict.
  auto* shortOne = Lay<CountingBlock>(PoolOf<CountingBlock>(20), 100);
  auto* longOne = Lay<CountingBlock>(PoolOf<CountingBlock>(150), 0);
  MoveCamera(120);
  Step();
  EXPECT_TRUE(shortOne->states.create);
  EXPECT_TRUE(longOne->states.create) << "120 behind the camera, yet within its length: the 100 rule is not a block's";
  MoveCamera(120.5f);
  Step();
  EXPECT_FALSE(shortOne->states.create);
  EXPECT_TRUE(longOne->states.create);
}

TEST_F(BlockTest, AFigureOfLengthZeroGoesAsSoonAsItIsBehind) {
  Quib::Pool* pool = Pool("Figures", {"F", [this](engine::Transform* parent) {
                                        auto* go = engine::GameObject::Create("F", parent);
                                        auto* f = go->AddComponent<Figure>();
                                        f->controller = hub;
                                        f->length = 0;
                                        return go;
                                      }});
  auto* f = pool->Create<Figure>();
  f->transform().SetPosition({0, 0, 50});
  MoveCamera(50);
  // With length 0 the limit is the figure's own z: level with the camera at 50 it stays, and at
  // 50.01 it goes.
  Step();
  EXPECT_TRUE(f->states.create);
  MoveCamera(50.01f);
  Step();
  EXPECT_FALSE(f->states.create);
}

// Checks that a figure restarts its child nodes whenever it is handed out, whether it came back
// through Clear or through Destroy.
TEST_F(BlockTest, EveryNewLifeOfAFigureIsANewLifeForItsChildren) {
  Quib::Pool* pool = Pool("Figures", {"F", [this](engine::Transform* parent) {
                                        auto* go = engine::GameObject::Create("F", parent);
                                        go->AddComponent<Figure>()->controller = hub;
                                        // Created before the plain object, so it is child 0, which
                                        // the lookup below depends on.
                                        auto* child = engine::GameObject::Create("Child", &go->transform());
                                        child->AddComponent<CountingNode>();
                                        // Plain objects among the children are left alone.
                                        engine::GameObject::Create("Plain", &go->transform());
                                        return go;
                                      }});
  auto* f = pool->Create<Figure>();
  auto* child = f->transform().GetChild(0)->gameObject().GetComponent<CountingNode>();
  Step();
  // Still 1 after a frame: the life begun by Create must not be begun again by the first frame.
  EXPECT_EQ(child->lives, 1);
  EXPECT_TRUE(child->gameObject().activeInHierarchy()) << "the first-frame rule must not switch it off";
  // The menu's pool clear takes back only the figure; its next life still makes a new child.
  pool->Clear();
  // Getting the same figure back is what makes the child's count comparable between lives.
  EXPECT_EQ(pool->Create<Figure>(), f);
  EXPECT_EQ(child->lives, 2);
  f->Destroy(true);
  pool->Create();
  EXPECT_EQ(child->lives, 3);
}

// ---- static pieces --------------------------------------------------------------------------

struct Extent {
  // Edges in the parent's units; depth is left out because the checks concern only width and
  // height.
  float left, right, bottom, top;
};
// Turns a cell's centre and size into edges, taking the scale as the size, which holds for a body
// one unit wide around its own centre. A cell at x 1 with scale 4 reaches from -1 to 3.
Extent Of(const BlockCell* c) {
  const engine::Vec3 p = c->transform().localPosition();
  const engine::Vec3 s = c->transform().localScale();
  return {p.x - s.x / 2, p.x + s.x / 2, p.y - s.y / 2, p.y + s.y / 2};
}
// Slack for float rounding, added on the outer side of each limit so that a value exactly on it
// passes.
constexpr float kEps = 1e-4f;

// Tests the shapes as Create leaves them: no frame runs between handing a piece out and checking
// it.
class StaticPieces : public BlockTest {
 protected:
  /// Hands the piece out `n` times, checking each shape.
  template <class P, class F>
  void Check(const std::string& piece, F&& check, int n = 300) {
    Quib::Pool* pool = TrackPool(piece);
    // Shapes differ from one life to the next, so a single piece would show little. Each is given
    // back before the next is taken, which also tests shapes laid over the remains of an earlier
    // life.
    for (int i = 0; i < n; ++i) {
      auto* p = pool->Create<P>();
      // A failed ASSERT leaves only the function it stands in: here it ends Check, while one
      // inside `check` ends that call and the loop goes on.
      ASSERT_NE(p, nullptr);
      check(*p);
      p->Destroy(true);
    }
  }
};

TEST_F(StaticPieces, ADoorLeavesItsOpeningUnderAFullWidthLintel) {
  Check<DoorBlock>("DoorBlock", [](DoorBlock& d) {
    // The order of the cells is part of what is tested: left side, right side, then lintel.
    const Extent left = Of(d.cells[0]), right = Of(d.cells[1]), lintel = Of(d.cells[2]);
    EXPECT_NEAR(left.left, -1, kEps);
    EXPECT_NEAR(right.right, 9, kEps);
    // The opening is the gap between the inner edges: a left side ending at 3 and a right side
    // starting at 6 leave 3, within the allowed 2.5 to 4.
    const float door = right.left - left.right;
    EXPECT_GE(door, 2.5f - kEps);
    EXPECT_LE(door, 4 + kEps);
    EXPECT_NEAR(lintel.left, -1, kEps);
    EXPECT_NEAR(lintel.right, 9, kEps);
    // The lintel rests on the sides, so their shared height, 3 to 4, is also the height of the
    // opening.
    EXPECT_NEAR(lintel.bottom, left.top, kEps);
    EXPECT_NEAR(left.top, right.top, kEps);
    EXPECT_GE(left.top, 3 - kEps);
    EXPECT_LE(left.top, 4 + kEps);
    EXPECT_NEAR(left.bottom, 0, kEps);
  });
}

TEST_F(StaticPieces, AHollowBlockLeavesFourAndAHalfToFive) {
  Check<HollowBlock>("HollowBlock", [](HollowBlock& h) {
    const Extent left = Of(h.cells[0]), right = Of(h.cells[1]);
    // This piece is centred on its origin, -5 to 5, unlike the door, which spans -1 to 9; both are
    // 10 wide.
    EXPECT_NEAR(left.left, -5, kEps);
    EXPECT_NEAR(right.right, 5, kEps);
    const float wall = left.right - left.left;
    // Only the left wall has fixed widths; the right one takes what remains. A left wall of 2 and
    // an opening of 4.5 leave 10 - 6.5 = 3.5.
    EXPECT_TRUE(std::abs(wall - 2) < kEps || std::abs(wall - 3) < kEps || std::abs(wall - 4) < kEps) << wall;
    const float opening = right.left - left.right;
    EXPECT_GE(opening, 4.5f - kEps);
    EXPECT_LE(opening, 5 + kEps);
    EXPECT_TRUE(h.cells[0]->states.create && h.cells[1]->states.create);
    // A piece must come out of the pool not yet activated, or it would miss its activation in the
    // new life.
    EXPECT_FALSE(h.activated);
  });
}

TEST_F(StaticPieces, AHollowJumpBlockPutsItsPadBeforeTheOpening) {
  Check<HollowJumpBlock>("HollowJumpBlock", [](HollowJumpBlock& h) {
    const Extent left = Of(h.blockCells[0]), right = Of(h.blockCells[1]), low = Of(h.blockCells[2]);
    EXPECT_NEAR(left.left, -1, kEps);
    EXPECT_NEAR(right.right, 9, kEps);
    EXPECT_NEAR(low.left, -1, kEps);
    EXPECT_NEAR(low.right, 9, kEps);
    // The low cell fills the full width up to 2 and the side walls start there, so the opening
    // lies above a sill and has to be jumped into.
    EXPECT_NEAR(low.top, 2, kEps);
    EXPECT_NEAR(left.bottom, 2, kEps);
    const float opening = right.left - left.right;
    EXPECT_GE(opening, 2.5f - kEps);
    EXPECT_LE(opening, 4 + kEps);
    // The ramp (the pad's child) is centred on the opening, as is its marker.
    const float middle = (left.right + right.left) / 2;
    // The ramp hangs under the pad, so its own local position would lack the pad's offset. Taking
    // the piece's position from the world position gives an x that compares with the cells' edges.
    const engine::Vec3 ramp = h.jumpCell->transform().GetChild(0)->position() - h.transform().position();
    EXPECT_NEAR(ramp.x, middle, 1e-3f);
    EXPECT_NEAR(h.spRender->localPosition().x, middle, 1e-3f);
  });
}

TEST_F(StaticPieces, AJumpBlockPadTakesOneOfSevenLanes) {
  std::set<int> lanes;
  Check<JumpBlock>("JumpBlock", [&](JumpBlock& j) {
    const float x = j.jumpCell->transform().localPosition().x;
    // Lanes are whole numbers, so this and the marker's x are compared exactly, without slack.
    EXPECT_EQ(x, std::round(x));
    EXPECT_GE(x, 1);
    EXPECT_LE(x, 7);
    EXPECT_EQ(j.jumpCircle->localPosition().x, x);
    lanes.insert(static_cast<int>(x));
  });
  // With every x a whole number from 1 to 7, seven different values mean that each lane came up at
  // least once.
  EXPECT_EQ(lanes.size(), 7u);
}

TEST_F(StaticPieces, AShortBlockStandsOnTheRoad) {
  Check<ShortBlock>("ShortBlock", [](ShortBlock& s) {
    const Extent e = Of(s.cells[0]);
    // The edges must stay within the road, -1 to 9, wherever the block lands; its width is free
    // between 1 and 3.
    EXPECT_GE(e.left, -1 - kEps);
    EXPECT_LE(e.right, 9 + kEps);
    EXPECT_GE(e.right - e.left, 1 - kEps);
    EXPECT_LE(e.right - e.left, 3 + kEps);
    EXPECT_NEAR(e.bottom, 0, kEps);
    EXPECT_TRUE(s.cells[0]->states.create);
  });
}

TEST_F(StaticPieces, AThreePartLandscapeWallCoversTheRoadInPartsOfAtLeastTwoAndAHalf) {
  Check<LandscapeBlock>("LandscapeBlock", [](LandscapeBlock& l) {
    // Must be fatal, as the next line indexes three cells.
    ASSERT_EQ(l.cells.size(), 3u);
    const Extent a = Of(l.cells[0]), b = Of(l.cells[1]), c = Of(l.cells[2]);
    EXPECT_NEAR(a.left, -5, kEps);
    EXPECT_NEAR(a.right, b.left, kEps);
    EXPECT_NEAR(b.right, c.left, kEps);
    EXPECT_NEAR(c.right, 5, kEps);
    // The parts share a width of 10, so a minimum of 2.5 also caps each one: 10 - 2 * 2.5 = 5.
    for (const Extent& e : {a, b, c}) EXPECT_GE(e.right - e.left, LandscapeBlock::kMinPart - kEps);
    // The middle part is the one checked for the ball's colour type.
    EXPECT_EQ(l.cells[1]->GetColorType(), BlockColorType::BlockColorBall);
  });
}

// ---- colours --------------------------------------------------------------------------------

TEST_F(BlockTest, PiecesTakeTheThemeColourWheneverTheyAreEnabled) {
  auto* environment = Entity<Environment>("Environment");
  // Set before any piece is created, because pieces take their colour when they are enabled.
  hub->environment = environment;
  const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  environment->currentColor = red;

  Quib::Pool* doors = TrackPool("DoorBlock");
  Quib::Pool* pillars = TrackPool("Pillar");
  auto* door = doors->Create<DoorBlock>();
  auto* pillar = pillars->Create<Figure>();
  auto* body = pillar->transform().GetChild(0)->gameObject().GetComponent<Shape>();
  Step();
  // Cells carry their colour in the material and figure bodies in the mesh's vertex colours, so
  // each needs its own reader. The second looks at the first vertex only.
  auto cellColour = [](BlockCell* c) { return c->gameObject().GetComponent<engine::MeshRenderer>()->drawMaterial()->color(); };
  auto bodyColour = [](Shape* s) { return s->gameObject().GetComponent<engine::MeshFilter>()->drawMesh()->colors().front(); };
  for (BlockCell* c : door->cells) EXPECT_EQ(cellColour(c), red);
  EXPECT_EQ(bodyColour(body), red);

  // A theme change shows on the next enable, not on what stays out.
  environment->currentColor = blue;
  Step();
  EXPECT_EQ(cellColour(door->cells[0]), red);
  door->Destroy(true);
  pillar->Destroy(true);
  // The same objects must come back, or `body` would point at a piece that was never enabled again
  // and the blue checks would prove nothing.
  EXPECT_EQ(doors->Create<DoorBlock>(), door);
  EXPECT_EQ(pillars->Create<Figure>(), pillar);
  for (BlockCell* c : door->cells) EXPECT_EQ(cellColour(c), blue);
  EXPECT_EQ(bodyColour(body), blue);
}

TEST_F(BlockTest, EveryObstacleBodyIsSolidAndSeenOnTheObstacleLayer) {
  for (const char* name : {"Pillar", "Block", "Cube", "WideWall", "EdgeTower", "PillarPair", "Gate", "DoorBlock",
                                  "ShortBlock", "HollowBlock", "HollowJumpBlock", "JumpBlock"}) {
    auto* piece = TrackPool(name)->Create<Figure>();
    // Collects every shape of the piece, since some pieces have several bodies and each has to
    // pass.
    std::vector<Shape*> shapes;
    piece->gameObject().GetComponentsInChildren(shapes, true);
    int bodies = 0;
    for (Shape* s : shapes) {
      std::vector<engine::BoxCollider*> boxes;
      s->gameObject().GetComponents(boxes);
      if (boxes.empty()) continue;  // a pad's cell carries its ramp as a child
      ++bodies;
      const std::string& tag = s->gameObject().tag();
      EXPECT_TRUE(tag == "SHAPE" || tag == "BLOCK") << name;
      EXPECT_EQ(s->gameObject().layer(), engine::LayerMask::kShape) << name;
      // Fatal, because the lines after it read boxes[1]; a failure here ends the test for the
      // remaining names too.
      ASSERT_EQ(boxes.size(), 2u) << name;
      EXPECT_NE(boxes[0]->isTrigger(), boxes[1]->isTrigger()) << name << ": one solid, one trigger";
      // The solid and the trigger must be equal in size, so that neither reaches further than the
      // other.
      EXPECT_EQ(boxes[0]->size(), boxes[1]->size()) << name;
    }
    // Without this, a piece whose shapes had no box colliders would pass with nothing checked.
    EXPECT_GT(bodies, 0) << name;
  }
}

}  // namespace
}  // namespace Quib::Application::test
