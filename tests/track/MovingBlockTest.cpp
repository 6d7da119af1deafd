// Pieces that move after they are laid: pillars brought into place one by one, walls that rise,
// a block sliding between the edges, a barrier that falls across the road, blocks that spin or
// rock, doors that slide away.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "tests/track/TrackScene.hpp"
#include "track/pieces/BlockCell.hpp"
#include "track/pieces/FallLandscape.hpp"
#include "track/pieces/MoveDoorClose.hpp"
#include "track/pieces/MoveDownVerticalBlock.hpp"
#include "track/pieces/MoveSingleBlock.hpp"
#include "track/pieces/MoveUpLandscapeBlock.hpp"
#include "track/pieces/PieceMotion.hpp"
#include "track/pieces/RotateBlock.hpp"

namespace Quib::Application::test {
namespace {

// Lays moving pieces, runs game time with Step and Seconds, and compares the cells' local places
// with values worked out from their drawn sizes. Waiting pieces are set off by moving the ball
// near them; sliding, spinning and rocking blocks and doors move with no ball near. Local x runs
// across the road from -1 to 9 with the middle at 4, so x and 8 - x are mirror images. Loops
// destroy each drawn piece before laying the next, and sets record which variants turned up.
constexpr float kEps = 1e-3f;

engine::Vec3 Local(const Quib::Node* n) { return n->transform().localPosition(); }
// The local scale is read as the size in road units, so a cell's sides lie half its Size either
// side of its x: 3 wide at 0.5 reaches from -1 to 2.
engine::Vec3 Size(const Quib::Node* n) { return n->transform().localScale(); }

class MovingBlocks : public TrackScene {};

// ---- pillar rows ---------------------------------------------------------------------------

struct RowCase {
  // Both kinds are laid as the one class MoveDownVerticalBlock, so the template name is what tells
  // them apart. It also becomes the test's name suffix, which GoogleTest limits to letters, digits
  // and underscores.
  const char* piece;
  bool hidden;           // the pillars wait out of sight
  float travel;          // seconds a pillar takes to come into place
};

class PillarRows : public MovingBlocks, public ::testing::WithParamInterface<RowCase> {};

TEST_P(PillarRows, EachPillarComesIntoPlaceWhenTheBallReachesIt) {
  const RowCase& c = GetParam();
  Character* ball = Player({0, 0.5f, 100});
  // Laid with its first two pillars (at -30 and +30 from the ball) already within reach.
  auto* row = Lay<MoveDownVerticalBlock>(c.piece, 70);
  // Fatal on failure, because the loops below index cells and targets up to 2 without checking.
  ASSERT_EQ(row->cells.size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    const engine::Vec3 p = Local(row->cells[k]), t = row->targets[k];
    EXPECT_FLOAT_EQ(p.z, 60.0f * static_cast<float>(k));
    EXPECT_FLOAT_EQ(t.x, p.x);
    EXPECT_FLOAT_EQ(t.y, Size(row->cells[k]).y / 2) << "resting on the road";
    EXPECT_GE(p.x, -0.5f - kEps) << "at most half a pillar over the edge";
    EXPECT_LE(p.x, 8.5f + kEps);
    // A hidden pillar of height 4 has its target at 2 and waits with its centre at 10. The other
    // kind stays active and waits with its top, centre plus half height, under road level.
    if (c.hidden)
      EXPECT_FLOAT_EQ(p.y, t.y * 2 + 6) << "h + 6 above the road";
    else
      EXPECT_LT(p.y + Size(row->cells[k]).y / 2, 0) << "below the road";
    EXPECT_EQ(row->cells[k]->gameObject().activeSelf(), !c.hidden);
  }
  Step();
  EXPECT_TRUE(row->activated);
  // nextCell is the index of the first pillar not yet set off, so 2 means pillars 0 and 1 are
  // moving and pillar 2 still waits.
  EXPECT_EQ(row->nextCell, 2) << "both pillars within reach, in the first frame";
  // The extra 0.05 s leaves room for whole frames, so the move has ended when the places are
  // compared.
  Seconds(c.travel + 0.05);
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_NEAR(Local(row->cells[k]).y, row->targets[k].y, kEps) << k;
    EXPECT_TRUE(row->cells[k]->gameObject().activeSelf());
  }
  EXPECT_GT(std::abs(Local(row->cells[2]).y - row->targets[2].y), 1.0f) << "the far pillar waits";
  EXPECT_EQ(row->cells[2]->gameObject().activeSelf(), !c.hidden);

  // The third pillar stands at 70 + 120 = 190, so it is now 30 ahead of the ball, the distance at
  // which the second one was set off.
  ball->transform().SetPosition({0, 0.5f, 160});
  Seconds(c.travel + 0.05);
  EXPECT_EQ(row->nextCell, 3);
  EXPECT_NEAR(Local(row->cells[2]).y, row->targets[2].y, kEps);

  // A new life starts again with every pillar out of place, at new spots.
  row->Destroy(true);
  auto* again = Lay<MoveDownVerticalBlock>(c.piece, 2000);
  EXPECT_EQ(again, row);
  EXPECT_EQ(again->nextCell, 0);
  EXPECT_FALSE(again->activated);
  // The ball is still near 160, far from a row at 2000, so an offset above 1 shows that the
  // pillars brought in by the first life were put back.
  for (size_t k = 0; k < 3; ++k) EXPECT_GT(std::abs(Local(again->cells[k]).y - again->targets[k].y), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PillarRows,
                         ::testing::Values(RowCase{"MoveDownVerticalBlock", true, 0.2f},
                                           RowCase{"MoveUpVerticalBlock", false, 0.3f}),
                         [](const ::testing::TestParamInfo<RowCase>& p) { return std::string(p.param.piece); });

TEST_F(MovingBlocks, PillarHeightsAndPlacesStayInTheirRanges) {
  for (const char* piece : {"MoveDownVerticalBlock", "MoveUpVerticalBlock"}) {
    const bool down = std::string(piece) == "MoveDownVerticalBlock";
    // The sets are compared for equality, so a height outside the range fails and so does one that
    // is missing after 200 rows.
    std::set<int> heights;
    for (int i = 0; i < 200; ++i) {
      auto* row = Lay<MoveDownVerticalBlock>(piece, 5000);
      for (size_t k = 0; k < row->cells.size(); ++k) {
        const float h = Size(row->cells[k]).y;
        heights.insert(static_cast<int>(h));
        // The cast above cuts off fractions, so a height of 3.7 would count as 3; this check
        // catches it.
        EXPECT_FLOAT_EQ(h, std::round(h));
        // Measured from the middle of the road: 4.5 allows x from -0.5 to 8.5, and 4 allows 0 to
        // 8.
        const float dx = row->targets[k].x - 4;
        EXPECT_LE(std::abs(dx), down ? 4.5f : 4.0f) << piece;
      }
      row->Destroy(true);
    }
    EXPECT_EQ(heights, down ? std::set<int>({3, 4, 5, 6}) : std::set<int>({3, 4, 5, 6, 7, 8})) << piece;
  }
}

// ---- rising walls --------------------------------------------------------------------------

TEST_F(MovingBlocks, ThreePartRisingWallCoversBothEdgesAndLeavesAnOpening) {
  // Both flags must be set by the end, so that neither branch of the width rule goes untested.
  bool clamped = false, plain = false;
  for (int i = 0; i < 300; ++i) {
    auto* wall = Lay<MoveUpLandscapeBlock>("MoveUpLandscapeBlock3", 5000);
    const float a = Size(wall->cells[0]).x, b = Size(wall->cells[1]).x, c = Size(wall->cells[2]).x;
    EXPECT_FLOAT_EQ(b, 2);
    // The exact comparison separates the cases, since a plain width ends at 2.5; a value between
    // 2.5 and 3 would fall to the other branch and fail there.
    if (a == 3.0f) {
      // A draw above 2.5 leaves the right part too narrow: it becomes 3, 2 and 2.5.
      EXPECT_FLOAT_EQ(c, 2.5f);
      clamped = true;
    } else {
      EXPECT_GE(a, 2.0f);
      EXPECT_LE(a, 2.5f + kEps);
      EXPECT_NEAR(a + c, 5, kEps);
      plain = true;
    }
    EXPECT_NEAR(Local(wall->cells[0]).x - a / 2, -1, kEps) << "flush left";
    EXPECT_NEAR(Local(wall->cells[1]).x - b / 2, Local(wall->cells[0]).x + a / 2, kEps) << "next to the left part";
    EXPECT_NEAR(Local(wall->cells[2]).x + c / 2, 9, kEps) << "flush right";
    // The left and middle parts end at a + b - 1 and the right one begins at 9 - c. Widths 2.2, 2
    // and 2.8 leave 3.2 to 6.2, an opening of 3; the clamped 3, 2 and 2.5 leave exactly 2.5.
    EXPECT_GE((9 - c) - (a + b - 1), 2.5f - kEps) << "an opening the ball passes";
    EXPECT_EQ(wall->cells[1]->GetColorType(), BlockColorType::BlockColorBall);
    for (BlockCell* cell : wall->cells) EXPECT_FLOAT_EQ(Local(cell).y, MoveUpLandscapeBlock::sunkY);
    wall->Destroy(true);
  }
  EXPECT_TRUE(clamped);
  EXPECT_TRUE(plain);
}

TEST_F(MovingBlocks, TwoPartRisingWallPutsTheBallsPartAtAnEdge) {
  std::set<int> sides;
  for (int i = 0; i < 200; ++i) {
    auto* wall = Lay<MoveUpLandscapeBlock>("MoveUpLandscapeBlock2", 5000);
    // The ball-coloured part is found by colour, so the test does not depend on which cell holds
    // it.
    BlockCell* own = wall->cells[0]->GetColorType() == BlockColorType::BlockColorBall ? wall->cells[0] : wall->cells[1];
    BlockCell* other = own == wall->cells[0] ? wall->cells[1] : wall->cells[0];
    EXPECT_EQ(other->GetColorType(), BlockColorType::BlockColorOther);
    const float w = Size(own).x, u = Size(other).x;
    EXPECT_GE(w, 2.5f);
    EXPECT_LE(w, 4.0f);
    EXPECT_GE(u, 2.0f);
    EXPECT_LE(u, 3.0f);
    const bool left = std::abs(Local(own).x - w / 2 + 1) < kEps;
    const bool right = std::abs(Local(own).x + w / 2 - 9) < kEps;
    // Exactly one edge must match. A part 3 wide sits at 0.5 on the left or at 7.5 on the right.
    EXPECT_TRUE(left != right);
    sides.insert(left ? 0 : 1);
    EXPECT_GE(Local(other).x - u / 2, -1 - kEps);
    EXPECT_LE(Local(other).x + u / 2, 9 + kEps);
    wall->Destroy(true);
  }
  EXPECT_EQ(sides.size(), 2u);
}

TEST_F(MovingBlocks, ARisingWallComesUpOnceTheBallIsNear) {
  Player({0, 0.5f, 0});
  auto* wall = Lay<MoveUpLandscapeBlock>("MoveUpLandscapeBlock1", 60);
  const float x = Local(wall->cells[0]).x;
  EXPECT_GE(x, 2.0f);
  EXPECT_LE(x, 6.0f);
  EXPECT_FLOAT_EQ(Size(wall->cells[0]).x, 3) << "the template's size";
  Seconds(0.5);
  EXPECT_FALSE(wall->activated) << "60 away is out of reach";
  EXPECT_FLOAT_EQ(Local(wall->cells[0]).y, MoveUpLandscapeBlock::sunkY);
  // The wall is now 35 ahead of the ball instead of 60, which is near enough to set it off.
  hub->character->transform().SetPosition({0, 0.5f, 25});
  Seconds(0.25);
  EXPECT_NEAR(Local(wall->cells[0]).y, 1, kEps);
  EXPECT_FLOAT_EQ(Local(wall->cells[0]).x, x);
}

// ---- sliding block -------------------------------------------------------------------------

TEST_F(MovingBlocks, ASlidingBlockCrossesToItsMirrorImageAndBack) {
  Player({0, 0.5f, 0});
  std::set<std::pair<int, bool>> seen;
  for (int i = 0; i < 60; ++i) {
    auto* block = Lay<MoveSingleBlock>("MoveSingleBlock", 5000);
    BlockCell* cell = block->cells[0];
    const float w = Size(cell).x, x = Local(cell).x;
    const bool left = std::abs(x - (w / 2 - 1)) < kEps;
    EXPECT_TRUE(left || std::abs(x - (9 - w / 2)) < kEps) << "flush with an edge";
    EXPECT_FLOAT_EQ(block->farPosition.x, 8 - x);
    EXPECT_FLOAT_EQ(block->farPosition.y, 1);
    if (w == 3 && left) {
      EXPECT_FLOAT_EQ(x, 0.5f);
      EXPECT_FLOAT_EQ(block->farPosition.x, 7.5f);
    }
    // Width and side are recorded together, so three widths on two sides must give six different
    // pairs.
    seen.insert({static_cast<int>(w), left});
    block->Destroy(true);
  }
  EXPECT_EQ(seen.size(), 6u) << "widths 1 to 3 from either edge";

  auto* block = Lay<MoveSingleBlock>("MoveSingleBlock", 5000);
  BlockCell* cell = block->cells[0];
  const float start = Local(cell).x;
  // A crossing takes two seconds each way and starts with the ball 5000 away. The checks fall at
  // 1, 2, 4 and 6 seconds: middle, far side, start, far side.
  Seconds(1);
  EXPECT_NEAR(Local(cell).x, (start + block->farPosition.x) / 2, 0.05f) << "halfway after one second";
  Seconds(1);
  EXPECT_NEAR(Local(cell).x, block->farPosition.x, 0.01f);
  Seconds(2);
  EXPECT_NEAR(Local(cell).x, start, 0.01f);
  Seconds(2);
  EXPECT_NEAR(Local(cell).x, block->farPosition.x, 0.01f) << "and again, without end";
}

// ---- falling barrier -----------------------------------------------------------------------

TEST_F(MovingBlocks, ABarrierStandsAtAnEdgeAndFallsAcrossTheRoad) {
  std::set<bool> sides;
  for (int i = 0; i < 40 && sides.size() < 2; ++i) {
    // Each round needs the ball back at the start, because the previous one left it at 155, where
    // the new barrier would already be within reach.
    Player({0, 0.5f, 0});
    auto* barrier = Lay<FallLandscape>("FallLandscape", 200);
    BlockCell* cell = barrier->cells[0];
    const float w = Size(cell).x;
    EXPECT_GE(w, 4.0f);
    EXPECT_LE(w, 5.5f);
    EXPECT_EQ(cell->GetColorType(), BlockColorType::BlockColorOther);
    // The cell hangs under a parent inside the piece, so its place is taken as the difference of
    // world positions; its local position would not show the fall.
    Step();
    // Upright: the barrier's centre at an edge, half its width up.
    engine::Vec3 p = cell->transform().position() - barrier->transform().position();
    EXPECT_NEAR(p.x, barrier->fromLeft ? -1 : 9, kEps);
    EXPECT_NEAR(p.y, w / 2, kEps);
    EXPECT_TRUE(cell->gameObject().activeInHierarchy()) << "a nested cell is created with the piece";
    hub->character->transform().SetPosition({0, 0.5f, 200 - 45});
    Seconds(0.65);
    p = cell->transform().position() - barrier->transform().position();
    // The places fit a quarter turn about road level at x 0 or 8. With w 5 on the left, the centre
    // goes from (-1, 2.5) to (2.5, 1); on the right, from (9, 2.5) to (5.5, 1).
    EXPECT_NEAR(p.x, barrier->fromLeft ? w / 2 : 8 - w / 2, kEps) << "flat across the road from its edge";
    EXPECT_NEAR(p.y, 1, kEps);
    sides.insert(barrier->fromLeft);
    barrier->Destroy(true);
  }
  EXPECT_EQ(sides.size(), 2u);
}

// ---- spinning and rocking ------------------------------------------------------------------

TEST_F(MovingBlocks, ASpinningBlockTurnsAHundredDegreesASecondFromTheStart) {
  Player({0, 0.5f, 0});
  std::set<float> speeds;
  for (int i = 0; i < 30 && speeds.size() < 2; ++i) {
    auto* block = Lay<RotateBlock>("RotateBlock", 5000);
    std::multiset<BlockColorType> colours{block->cells[0]->GetColorType(), block->cells[1]->GetColorType()};
    EXPECT_EQ(colours, (std::multiset<BlockColorType>{BlockColorType::BlockColorBall, BlockColorType::BlockColorOther}));
    const engine::Quat before = block->rotateTrans->transform().localRotation();
    Seconds(0.5);
    // The turn since the first reading, so the block may start at any angle. The sense of rotation
    // shows in the sign of the axis, hence the absolute value below; turnSpeed tells the two
    // senses apart.
    const engine::Quat turn = glm::inverse(before) * block->rotateTrans->transform().localRotation();
    const float degrees = glm::degrees(glm::angle(turn));
    const engine::Vec3 axis = glm::axis(turn);
    EXPECT_NEAR(degrees, 50, 0.5f) << "no player within reach is needed";
    EXPECT_NEAR(std::abs(axis.y), 1, kEps);
    speeds.insert(block->turnSpeed);
    block->Destroy(true);
  }
  EXPECT_EQ(speeds, (std::set<float>{-100, 100}));
}

TEST_F(MovingBlocks, ARockingBlockSwingsBetweenAboutMinusAndPlusThirty) {
  Player({0, 0.5f, 0});
  auto* block = Lay<RotateBlockVertical>("RotateBlockVertical", 5000);
  EXPECT_EQ(block->cells[0]->GetColorType(), BlockColorType::BlockColorOther);
  float high = 0, low = 0;
  int flips = 0;
  bool sense = block->swingPositive;
  for (int i = 0; i < 600; ++i) {
    Step();
    float a = Motion::AngleZ(block->rotateTrans);
    // The angle is brought from 0 to 360 into -180 to 180, so that 350 counts as -10 and the low
    // end can be measured.
    if (a > 180) a -= 360;
    high = std::max(high, a);
    low = std::min(low, a);
    if (block->swingPositive != sense) ++flips;
    sense = block->swingPositive;
  }
  EXPECT_NEAR(high, 30, 1.5f);
  EXPECT_NEAR(low, -30, 1.5f);
  // One swing from -30 to 30 takes a second; asking for 8 instead of 10 allows for the starting
  // angle.
  EXPECT_GE(flips, 8) << "ten seconds at 60 degrees a second: about ten turns";
}

TEST_F(MovingBlocks, ALongFrameCanStepOverTheTurningWindow) {
  auto* block = Lay<RotateBlockVertical>("RotateBlockVertical", 5000);
  block->rotateTrans->transform().SetLocalEulerAngles({0, 0, 20});
  block->swingPositive = true;
  engine::Time& time = engine::Time::Get();
  // Time is shared by all tests, so the old deltaTime must be put back afterwards.
  const double saved = time.deltaTime;
  time.deltaTime = 0.7;  // 42 degrees: from 20 to 62, past the window at 30 to 60
  // Called directly instead of through Step, so that the block turns by exactly the deltaTime set
  // above.
  block->UpdateDistance(0);
  EXPECT_NEAR(Motion::AngleZ(block->rotateTrans), 62, 0.01f);
  EXPECT_TRUE(block->swingPositive) << "stepped over: keeps turning the same way";
  int steps = 0;
  // The angles run 104, 146, 188, 230, 272, 314, 356 and 398. The limit of 20 ends the loop if the
  // sense never changes.
  while (block->swingPositive && steps < 20) {
    block->UpdateDistance(0);
    ++steps;
  }
  time.deltaTime = saved;
  EXPECT_EQ(steps, 8) << "62 + 8 x 42 = 398, the first landing in the window (at 38)";
  EXPECT_NEAR(Motion::AngleZ(block->rotateTrans), 38, 0.05f);
}

// ---- doors ---------------------------------------------------------------------------------

TEST_F(MovingBlocks, DoorsSlideOffTheRoadOnceWhenLaid) {
  auto* doors = Lay<MoveDoorClose>("MoveDoorClose", 5000);
  EXPECT_TRUE(doors->activated) << "nothing waits for the ball";
  Seconds(0.2);
  // The doors stay mirror images on the way: -5 + 13 and -9 + 17 both make 8.
  EXPECT_NEAR(Local(doors->leftCell).x, -5, 0.01f);
  EXPECT_NEAR(Local(doors->rightCell).x, 13, 0.01f);
  Seconds(0.25);
  EXPECT_NEAR(Local(doors->leftCell).x, -9, kEps);
  EXPECT_NEAR(Local(doors->rightCell).x, 17, kEps);
  EXPECT_NEAR(Local(doors->leftCell).y, 5, kEps);
  Seconds(2);
  EXPECT_NEAR(Local(doors->leftCell).x, -9, kEps) << "they do not come back";
  EXPECT_FALSE(doors->GetTweens().empty()) << "the piece keeps its own beat";
  doors->Destroy(true);
  // A sequence still active after the piece is destroyed could move the cells in its next life.
  for (engine::Sequence& s : doors->GetTweens()) EXPECT_FALSE(s.IsActive());
  // A new life starts from the template's places again.
  auto* again = Lay<MoveDoorClose>("MoveDoorClose", 6000);
  EXPECT_EQ(again, doors);
  EXPECT_NEAR(Local(doors->leftCell).x, 1.5f, kEps);
  EXPECT_NEAR(Local(doors->rightCell).x, 6.5f, kEps);
  Seconds(0.45);
  EXPECT_NEAR(Local(doors->leftCell).x, -9, kEps);
}

}  // namespace
}  // namespace Quib::Application::test
