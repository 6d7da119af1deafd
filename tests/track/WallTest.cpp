// Walls whose widths change frame by frame: walls growing in, a closed wall opening, an
// opening sliding from side to side, a door opening under a lintel, and a wall on a bar opening
// while a jump pad rises.
#include <cmath>

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "tests/track/TrackScene.hpp"
#include "track/pieces/BlockCell.hpp"
#include "track/pieces/DoorShow.hpp"
#include "track/pieces/HollowJumpQ.hpp"
#include "track/pieces/MoveInLandscape.hpp"
#include "track/pieces/MoveMidLandscape.hpp"

namespace Quib::Application::test {
namespace {

constexpr float kEps = 1e-3f;

float Width(const Quib::Node* n) { return n->transform().localScale().x; }
float X(const Quib::Node* n) { return n->transform().localPosition().x; }

/// Both walls flush with their road edges.
void ExpectFlush(const Quib::Node* left, const Quib::Node* right, const std::string& what) {
  // X is a wall's centre, so half the width leads to its outer edge. Pieces are laid at x = -4,
  // which makes the road's -5 to 5 run from -1 to 9 in the piece's own space. A left wall 3 wide
  // must have its centre at 0.5.
  EXPECT_NEAR(X(left) - Width(left) / 2, -1, kEps) << what;
  EXPECT_NEAR(X(right) + Width(right) / 2, 9, kEps) << what;
}

// Several tests share one pattern: lay a piece at 1000 with the ball at 0, read its resting state,
// move the ball to 980 so that the piece starts, then step frames. The road is 10 wide, so an
// opening is 10 minus both wall widths.
class Walls : public TrackScene {
 protected:
  /// One step of the piece with a frame of `dt` seconds.
  template <class P>
  static void LongFrame(P* piece, double dt) {
    engine::Time& time = engine::Time::Get();
    // Time is shared by the whole engine, so the frame length is put back after the step. The
    // piece is stepped directly and no engine frame runs, so nothing else sees the long frame.
    const double saved = time.deltaTime;
    time.deltaTime = dt;
    piece->UpdateDistance(piece->transform().position().z);
    time.deltaTime = saved;
  }
};

// ---- activation ----------------------------------------------------------------------------

struct PhaseProbe {
  const char* piece;
  // Phase is a separate member of each piece class, hence a reader per class. The static_cast
  // checks nothing at run time, so the name and the type in a row must belong together.
  std::function<int(Figure*)> phase;
};

TEST_F(Walls, APieceLaidWithinReachStartsMovingInItsFirstFrame) {
  const std::vector<PhaseProbe> probes = {
      {"MoveInLandscape", [](Figure* f) { return static_cast<MoveInLandscape*>(f)->phase; }},
      {"MoveOutLandscape", [](Figure* f) { return static_cast<MoveInLandscape*>(f)->phase; }},
      {"DoorShow", [](Figure* f) { return static_cast<DoorShow*>(f)->phase; }},
      {"HollowJumpQ", [](Figure* f) { return static_cast<HollowJumpQ*>(f)->phase; }},
  };
  // With the ball at 100, the near piece is 20 ahead and the far one 200.
  Player({0, 0.5f, 100});
  for (const PhaseProbe& probe : probes) {
    auto* far = Lay<BlockBase>(probe.piece, 300);
    auto* near = Lay<BlockBase>(probe.piece, 120);
    EXPECT_EQ(probe.phase(near), 0) << probe.piece;
    Step();
    EXPECT_EQ(probe.phase(near), 1) << probe.piece;
    EXPECT_TRUE(near->activated) << probe.piece;
    EXPECT_EQ(probe.phase(far), 0) << probe.piece << " out of reach waits";
    far->Destroy(true);
    near->Destroy(true);
  }
}

// ---- walls growing in ----------------------------------------------------------------------

TEST_F(Walls, WallsGrowInOvershootAndSettleAroundTheirOpening) {
  Player({0, 0.5f, 0});
  // The widths vary from piece to piece, so many are laid and the limits checked on each.
  for (int i = 0; i < 30; ++i) {
    auto* piece = Lay<MoveInLandscape>("MoveInLandscape", 1000);
    BlockCell* left = piece->cells[0];
    BlockCell* right = piece->cells[1];
    EXPECT_FALSE(left->gameObject().activeSelf()) << "hidden until the ball comes";
    // Read before the ball comes, while the goals still hold the overshoot: a goal of 3.4 means
    // the wall ends at 3. Once settled, the goals equal the final widths.
    const float leftEnd = piece->leftGoal.x - 0.4f, rightEnd = piece->rightGoal.x - 0.4f;
    hub->character->transform().SetPosition({0, 0.5f, 980});
    float widest = 0;
    for (int f = 0; f < 90 && piece->phase != 3; ++f) {
      Step();
      widest = std::max(widest, Width(left));
      // Checked on each frame, since a wall grows about its centre: width and position must change
      // together or the outer edge leaves the road's edge.
      ExpectFlush(left, right, "growing");
    }
    ASSERT_EQ(piece->phase, 3);
    EXPECT_TRUE(left->gameObject().activeSelf());
    // The widest value is sampled once per frame, so it meets the goal this closely only if growth
    // stops on the goal and does not run past it.
    EXPECT_NEAR(widest, leftEnd + 0.4f, kEps) << "0.4 past its end, then back";
    EXPECT_FLOAT_EQ(Width(left), leftEnd);
    EXPECT_FLOAT_EQ(Width(right), rightEnd);
    EXPECT_GE(Width(left), 2 - kEps);
    EXPECT_LE(Width(left), 4 + kEps);
    const float opening = 10 - Width(left) - Width(right);
    EXPECT_GE(opening, 2.5f - kEps);
    EXPECT_LE(opening, 4 + kEps);
    piece->Destroy(true);
    // The ball goes back before the next piece is laid, or that piece would be in reach from the
    // start and its hidden state could not be seen.
    hub->character->transform().SetPosition({0, 0.5f, 0});
  }
}

// ---- closed wall opening -------------------------------------------------------------------

TEST_F(Walls, AClosedWallOpensEachSideInProportionToItsWidth) {
  Player({0, 0.5f, 0});
  for (int i = 0; i < 30; ++i) {
    auto* piece = Lay<MoveOutLandscape>("MoveOutLandscape", 1000);
    BlockCell* left = piece->cells[0];
    BlockCell* right = piece->cells[1];
    // Kept from the closed state, because the share is measured against it. With w = 4 and an
    // opening of 3 the walls end at 4 x 0.7 = 2.8 and 6 x 0.7 = 4.2, together 7.
    const float w = Width(left);
    EXPECT_NEAR(Width(left) + Width(right), 10, kEps) << "closed";
    ExpectFlush(left, right, "closed");
    hub->character->transform().SetPosition({0, 0.5f, 980});
    Seconds(1.5);
    ASSERT_EQ(piece->phase, 2);
    const float opening = 10 - Width(left) - Width(right);
    EXPECT_GE(opening, 2.5f - kEps);
    EXPECT_LE(opening, 4 + kEps);
    // Each side kept the same share of its width: w (1 - g/10) and (10 - w)(1 - g/10).
    EXPECT_NEAR(Width(left) / w, Width(right) / (10 - w), kEps);
    ExpectFlush(left, right, "open");
    piece->Destroy(true);
    hub->character->transform().SetPosition({0, 0.5f, 0});
  }
}

TEST_F(Walls, AFrameThatCarriesTheWallPastItsGoalEndsThePhaseOnTheGoals) {
  Player({0, 0.5f, 0});
  auto* out = Lay<MoveOutLandscape>("MoveOutLandscape", 0);
  // One step of 2 s is longer than the whole movement, so the walls must be stopped on their
  // goals.
  LongFrame(out, 2.0);
  EXPECT_EQ(out->phase, 2);
  EXPECT_FLOAT_EQ(Width(out->cells[0]), out->leftGoal.x);
  EXPECT_FLOAT_EQ(Width(out->cells[1]), out->rightGoal.x);

  auto* in = Lay<MoveInLandscape>("MoveInLandscape", 0);
  LongFrame(in, 2.0);
  EXPECT_EQ(in->phase, 2) << "grown in one frame";
  // Settling in a frame this long stops the braking wall: it must not turn round and grow.
  LongFrame(in, 2.0);
  EXPECT_EQ(in->phase, 3);
  EXPECT_FLOAT_EQ(Width(in->cells[0]), in->leftGoal.x);
  EXPECT_FLOAT_EQ(Width(in->cells[1]), in->rightGoal.x);

  // The door keeps the widths its long frame reached.
  auto* door = Lay<DoorShow>("DoorShow", 0);
  LongFrame(door, 2.0);
  EXPECT_EQ(door->phase, 2);
  // Unlike the walls above, the door is not brought back to its goal: it shrinks at 2 x leftShrink
  // a second, so 2 s takes 4 x leftShrink off its width of 5.
  EXPECT_NEAR(Width(door->cells[0]), 5 - 4 * door->leftShrink, kEps);
  EXPECT_LT(Width(door->cells[0]), door->leftGoal.x);
}

// ---- sliding opening -----------------------------------------------------------------------

TEST_F(Walls, ASlidingOpeningNeverStopsAndTurnsAtOneAndTenMinusW) {
  // The ball stays at 0 and the piece lies at 5000, so this opening slides without waiting for the
  // ball.
  Player({0, 0.5f, 0});
  for (int i = 0; i < 6; ++i) {
    auto* piece = Lay<MoveMidLandscape>("MoveMidLandscape", 5000);
    BlockCell* left = piece->cells[0];
    BlockCell* right = piece->cells[1];
    const float w = piece->gapSize.x;
    EXPECT_GE(w, 4.0f);
    EXPECT_LE(w, 5.0f);
    EXPECT_FLOAT_EQ(Width(left), 1);
    // With w = 4 the walls start at 1 and 5, leaving 4 open. At a turn they are 1 and 10 - 4 = 6,
    // leaving 3, which is why the limit in the loop is w - 1.
    EXPECT_NEAR(10 - Width(left) - Width(right), w, kEps) << "the first opening";
    int turns = 0;
    int phase = piece->phase;
    for (int f = 0; f < 900; ++f) {
      Step();
      ExpectFlush(left, right, "sliding");
      EXPECT_GE(10 - Width(left) - Width(right), w - 1 - kEps) << "an opening stays";
      if (piece->phase != phase) {
        ++turns;
        phase = piece->phase;
        // The narrow wall changes side from turn to turn; taking the smaller and larger width lets
        // one check serve both ends.
        const float narrow = std::min(Width(left), Width(right)), wide = std::max(Width(left), Width(right));
        EXPECT_FLOAT_EQ(narrow, 1);
        EXPECT_NEAR(wide, 10 - w, kEps);
      }
    }
    // 900 frames are 15 s, about six crossings; asking for five leaves room for slower ones.
    EXPECT_GE(turns, 5) << "15 s at about 2.5 s a crossing";
    piece->Destroy(true);
  }
}

// ---- door ----------------------------------------------------------------------------------

TEST_F(Walls, ADoorOpensUnderItsLintelInHalfASecond) {
  Player({0, 0.5f, 0});
  // Set once a door has a right goal above 5. Without the check at the end, the growing case could
  // go untested unnoticed.
  bool grew = false;
  for (int i = 0; i < 40; ++i) {
    auto* door = Lay<DoorShow>("DoorShow", 1000);
    BlockCell* left = door->cells[0];
    BlockCell* right = door->cells[1];
    BlockCell* lintel = door->cells[2];
    const float h = left->transform().localScale().y;
    EXPECT_FLOAT_EQ(Width(left), 5);
    EXPECT_FLOAT_EQ(Width(right), 5);
    EXPECT_FLOAT_EQ(Width(lintel), 10);
    EXPECT_NEAR(lintel->transform().localPosition().y - lintel->transform().localScale().y / 2, h, kEps)
        << "the lintel sits on the walls";
    hub->character->transform().SetPosition({0, 0.5f, 980});
    // 33 frames, three more than half a second needs.
    Seconds(0.55);
    ASSERT_EQ(door->phase, 2);
    // Both reach their goals together, within a frame's step.
    EXPECT_NEAR(Width(left), door->leftGoal.x, 2 * door->leftShrink * kDt + kEps);
    // rightShrink is negative when the right wall grows, hence the absolute value. A shrink of 2
    // allows 2 x 2 / 60, about 0.067, which is one frame's travel.
    EXPECT_NEAR(Width(right), door->rightGoal.x, 2 * std::abs(door->rightShrink) * kDt + kEps);
    const float opening = 10 - Width(left) - Width(right);
    EXPECT_GE(opening, 3 - 0.2f);
    EXPECT_LE(opening, 5 + 0.2f);
    ExpectFlush(left, right, "open");
    EXPECT_NEAR(left->transform().localPosition().y, h / 2, kEps);
    // A right wall of 5.5 with an opening of 3 leaves 1.5 for the left one.
    if (door->rightGoal.x > 5) {
      EXPECT_GT(Width(right), 5) << "a right goal wider than 5 grows";
      grew = true;
    }
    door->Destroy(true);
    hub->character->transform().SetPosition({0, 0.5f, 0});
  }
  EXPECT_TRUE(grew) << "some doors have a right goal above 5";
}

// ---- wall on a bar with a rising pad -------------------------------------------------------

TEST_F(Walls, AWallOnABarOpensWhileItsPadRisesBeforeTheOpening) {
  Player({0, 0.5f, 0});
  for (int i = 0; i < 20; ++i) {
    auto* piece = Lay<HollowJumpQ>("HollowJumpQ", 1000);
    BlockCell* left = piece->blockCells[0];
    BlockCell* right = piece->blockCells[1];
    BlockCell* bar = piece->blockCells[2];
    EXPECT_NEAR(Width(left) + Width(right), 10, kEps) << "closed";
    EXPECT_FLOAT_EQ(Width(bar), 10);
    EXPECT_FLOAT_EQ(piece->jumpCell->transform().localPosition().y, -2) << "the pad waits below the road";
    EXPECT_FLOAT_EQ(piece->spRender->localPosition().y, -2);
    hub->character->transform().SetPosition({0, 0.5f, 980});
    Seconds(0.6);
    ASSERT_EQ(piece->phase, 2);
    const float opening = 10 - Width(left) - Width(right);
    EXPECT_GE(opening, 2.5f - 0.2f);
    EXPECT_LE(opening, 4 + 0.2f);
    // The left wall ends at -1 + its goal, and half the opening is added to that. Goals of 3 and 4
    // leave 2 to 5 open, with the middle at 3.5.
    const float middle = -1 + piece->leftGoal.x + (10 - piece->leftGoal.x - piece->rightGoal.x) / 2;
    // The pad's own x lies 1 to the left of the middle, at 2.5 in that example, while the rendered
    // part below stands on the middle itself.
    EXPECT_NEAR(piece->jumpCell->transform().localPosition().x + 1, middle, kEps) << "the ramp under the opening";
    EXPECT_NEAR(piece->jumpCell->transform().localPosition().y, 0.55f, kEps);
    EXPECT_NEAR(piece->spRender->localPosition().y, 0.9f, 0.1f);
    EXPECT_NEAR(piece->spRender->localPosition().x, middle, kEps);
    // The walls stand 10 beyond the piece's own origin.
    EXPECT_NEAR(left->transform().localPosition().z, 10, kEps);
    ExpectFlush(left, right, "open");
    piece->Destroy(true);
    hub->character->transform().SetPosition({0, 0.5f, 0});
  }
}

}  // namespace
}  // namespace Quib::Application::test
