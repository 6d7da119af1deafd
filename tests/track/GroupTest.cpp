// Obstacle groups: objects that rise or swing down one after the other as the ball comes
// near, objects that slide in once, objects that spin without end, and the spike field that
// borrows its jump pad from a pool for each life.
#include <cmath>
#include <set>

#include "content/track/TrackTemplatesMoving.hpp"
#include "engine/core/Transform.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "tests/track/TrackScene.hpp"
#include "track/pieces/GroupCates.hpp"
#include "track/pieces/GroupCi.hpp"
#include "track/pieces/GroupCylinder.hpp"
#include "track/pieces/GroupDiciJump.hpp"
#include "track/pieces/GroupHammers.hpp"

namespace Quib::Application::test {
namespace {

// Tolerance for positions reached by a motion. Angles get 0.01 to 0.5 degrees instead, since they
// are read back through a quaternion or measured while still turning.
constexpr float kEps = 1e-3f;

engine::Vec3 Local(const Quib::Node* n) { return n->transform().localPosition(); }
engine::Vec3 Angles(const Quib::Node* n) { return n->transform().localEulerAngles(); }
/// Degrees between two orientations.
float Between(const engine::Quat& a, const engine::Quat& b) { return glm::degrees(glm::angle(glm::inverse(a) * b)); }

class Groups : public TrackScene {};

// ---- rising groups -------------------------------------------------------------------------

struct RiseCase {
  // Names the piece to lay and also becomes the suffix of the test name, so it must be unique
  // among the cases and hold letters, digits or underscores.
  const char* piece;
  float sunk;  // y of an object waiting for the ball
  float layZ;  // with the ball at 100: some objects within reach, some not
};

class Rising : public Groups, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(Rising, ObjectsWithinReachRiseInTheFirstFrameInOrderAndOnce) {
  const RiseCase& c = GetParam();
  Character* ball = Player({0, 0.5f, 100});
  // Both kinds are handled as GroupCylinder, "GroupDici" included, so one test body covers them.
  auto* group = Lay<GroupCylinder>(c.piece, c.layZ);
  // A copy, not a reference: the second life at the end is compared with these values, and a
  // reference would compare the list with itself.
  const std::vector<engine::Vec3> rest = group->targets;
  ASSERT_EQ(rest.size(), group->cell.size());
  size_t within = 0;
  for (size_t k = 0; k < group->cell.size(); ++k) {
    EXPECT_FLOAT_EQ(Local(group->cell[k]).y, c.sunk) << k;
    EXPECT_FLOAT_EQ(Local(group->cell[k]).x, rest[k].x);
    EXPECT_GT(rest[k].y, 0) << "at rest on the road";
    // The distance is measured along z from the ball at 100: with layZ 80, an object resting at
    // local z 30 is 10 ahead. Keeping the last match as k + 1 gives a count because the objects
    // are expected to be reached in index order.
    if (c.layZ + rest[k].z - 100 <= group->triggerDis) within = k + 1;
  }
  // With a single object in reach, a group that starts one object per frame would pass the next
  // check too.
  ASSERT_GT(within, 1u);
  ASSERT_LT(within, group->cell.size()) << "the case needs an object out of reach";
  Step();
  // nextCell is the index of the next object to start, so after one frame it equals the number
  // already started.
  EXPECT_EQ(group->nextCell, static_cast<int>(within));
  Seconds(0.35);
  for (size_t k = 0; k < group->cell.size(); ++k) {
    if (k < within) {
      EXPECT_NEAR(Local(group->cell[k]).y, rest[k].y, kEps) << k;
      // The tween count is read after the object has arrived, so a second start in a later frame
      // would show up as two.
      EXPECT_EQ(group->cell[k]->GetTweens().size(), 1u) << k << " raised twice";
    } else {
      EXPECT_FLOAT_EQ(Local(group->cell[k]).y, c.sunk) << k;
    }
  }
  // The ball is now far past the group, which leaves a negative distance to the remaining objects
  // and brings them within reach.
  ball->transform().SetPosition({0, 0.5f, 1000});
  Seconds(0.35);
  EXPECT_EQ(group->nextCell, static_cast<int>(group->cell.size()));
  for (size_t k = 0; k < group->cell.size(); ++k) EXPECT_NEAR(Local(group->cell[k]).y, rest[k].y, kEps) << k;

  // The resting places are read once: an object moved in one life does not move them.
  Quib::SetPosition(group->cell[0], 3, 3, 3);
  group->Destroy(true);
  auto* again = Lay<GroupCylinder>(c.piece, 5000);
  // The pool must hand back the same object. A fresh one would pass the checks below without
  // showing that reuse restores anything.
  ASSERT_EQ(again, group);
  EXPECT_EQ(again->nextCell, 0);
  EXPECT_EQ(again->targets, rest);
  // The first object was left at x 3, so this shows that a new life puts it back from the stored
  // targets.
  EXPECT_FLOAT_EQ(Local(again->cell[0]).x, rest[0].x);
  EXPECT_FLOAT_EQ(Local(again->cell[0]).y, c.sunk);
}

// Against the ball at 100, the first group's origin lies 20 behind and the second's 20 ahead.
INSTANTIATE_TEST_SUITE_P(Kinds, Rising, ::testing::Values(RiseCase{"GroupCylinder", -7, 80}, RiseCase{"GroupDici", -5, 120}),
                         [](const ::testing::TestParamInfo<RiseCase>& p) { return std::string(p.param.piece); });

TEST_F(Groups, HammersSwingDownToNinetyWhateverTheTemplateAngle) {
  Player({0, 0.5f, 0});
  Quib::Pool* pool = Pool("Hammers", {"H", [this](engine::Transform* parent) {
                                        auto* go = engine::GameObject::Create("H", parent);
                                        auto* g = go->AddComponent<GroupHammers>();
                                        g->controller = hub;
                                        auto* h = engine::GameObject::Create("Hammer", &go->transform());
                                        // Three different angles, none of them 0 or 90, so a
                                        // swapped axis or a z taken from the template would be
                                        // noticed.
                                        h->transform().SetLocalEulerAngles({10, 20, 45});
                                        g->cell.push_back(h->AddComponent<Quib::Node>());
                                        return go;
                                      }});
  auto* g = pool->Create<GroupHammers>();
  g->transform().SetPosition({-4, 0, 10});
  // The targets are already filled when Create returns, before any frame has run: x and y come
  // from the template, z is replaced by 90.
  ASSERT_EQ(g->targetAngles.size(), 1u);
  EXPECT_NEAR(g->targetAngles[0].x, 10, 0.01f);
  EXPECT_NEAR(g->targetAngles[0].y, 20, 0.01f);
  EXPECT_FLOAT_EQ(g->targetAngles[0].z, 90);
  EXPECT_NEAR(Angles(g->cell[0]).z, 0, 0.01f) << "held up until the ball comes";
  Seconds(0.25);
  // Compared as orientations, because different Euler triples can describe the same one.
  EXPECT_LT(Between(g->cell[0]->transform().localRotation(), engine::EulerToQuat({10, 20, 90})), 0.05f);
}

TEST_F(Groups, EachHammerHeadHangsInItsLaneOnceSwungDown) {
  Player({0, 0.5f, 0});
  auto* group = Lay<GroupHammers>("GroupHammers", 10);
  for (Quib::Node* h : group->cell) EXPECT_NEAR(Angles(h).z, 0, 0.01f);
  Seconds(0.1);
  EXPECT_EQ(group->nextCell, 2) << "the third hammer is 50 away";
  // This puts the ball 10 past the third hammer, so it swings as well.
  hub->character->transform().SetPosition({0, 0.5f, 60});
  Seconds(0.3);
  for (Quib::Node* h : group->cell) {
    const engine::Transform* head = h->transform().GetChild(1);
    const engine::Vec3 p = head->position() - group->transform().position();
    EXPECT_NEAR(p.x, Local(h).x, kEps) << "below its pivot";
    // The swing of 90 about z turns the head's x axis upright, so half its x scale is how far it
    // reaches below its centre.
    EXPECT_NEAR(p.y - head->lossyScale().x / 2, 0, 0.01f) << "down to the road";
  }
}

// ---- sliding groups ------------------------------------------------------------------------

TEST_F(Groups, SpikesSlideInFromBothSidesOnceTheBallIsNear) {
  Player({0, 0.5f, 0});
  auto* group = Lay<GroupCi>("GroupCi", 100);
  EXPECT_EQ(Local(group->leftTarget), engine::Vec3(-7, 0, 0));
  EXPECT_EQ(Local(group->rightTarget), engine::Vec3(7, 0, 0));
  Seconds(0.3);
  EXPECT_EQ(Local(group->leftTarget), engine::Vec3(-7, 0, 0)) << "100 away: out of reach";
  // Leaves 30 to the group, and each side then moves 2.6 inwards, from 7 to 4.4.
  hub->character->transform().SetPosition({0, 0.5f, 70});
  Seconds(0.25);
  EXPECT_NEAR(Local(group->leftTarget).x, -4.4f, kEps);
  EXPECT_NEAR(Local(group->rightTarget).x, 4.4f, kEps);
  // An opening stays in the road's middle.
  float leftEdge = -1e9f, rightEdge = 1e9f;
  for (Quib::Node* side : {group->leftTarget, group->rightTarget})
    for (engine::Transform* body : side->transform().children()) {
      const float x = body->position().x - group->transform().position().x;
      const float half = body->lossyScale().x / 2;
      // Each side may have several bodies, so the face nearest the middle is kept: the largest
      // right edge on the left, the smallest left edge on the right.
      if (side == group->leftTarget)
        leftEdge = std::max(leftEdge, x + half);
      else
        rightEdge = std::min(rightEdge, x - half);
    }
  EXPECT_NEAR(rightEdge - leftEdge, 4.8f, kEps);
  // Together with the width of 4.8, this puts the opening from 1.6 to 6.4, measured from the
  // group's origin.
  EXPECT_NEAR((rightEdge + leftEdge) / 2, 4, kEps);
}

TEST_F(Groups, WallsCloseInByThreeAndAHalfFromEachSide) {
  Player({0, 0.5f, 0});
  auto* group = Lay<GroupCloseWall>("GroupCloseWall", 30);
  EXPECT_FLOAT_EQ(Local(group->leftCell).x, 0);
  EXPECT_FLOAT_EQ(Local(group->rightCell).x, 14);
  Seconds(0.35);
  // The two pivots start 14 apart and end 7 apart.
  EXPECT_NEAR(Local(group->leftCell).x, 3.5f, kEps);
  EXPECT_NEAR(Local(group->rightCell).x, 10.5f, kEps);
  // A second life starts open again.
  group->Destroy(true);
  auto* again = Lay<GroupCloseWall>("GroupCloseWall", 5000);
  EXPECT_FLOAT_EQ(Local(again->leftCell).x, 0);
  EXPECT_FLOAT_EQ(Local(again->rightCell).x, 14);
}

// ---- spinning groups -----------------------------------------------------------------------

TEST_F(Groups, GatesStandAtWholeAnglesAndOnlyTheSecondTurns) {
  std::set<int> angles;
  for (int i = 0; i < 20; ++i) {
    auto* group = Lay<GroupCates>("GroupCates", 5000);
    for (Quib::Node* gate : group->roateTarget) {
      const float y = Quib::GetRotationY(gate);
      // Read back as an orientation: whole degrees from 0 to 180.
      const float a = std::round(y);
      EXPECT_NEAR(y, a, 0.01f);
      angles.insert(static_cast<int>(a));
      EXPECT_TRUE(gate->transform().GetChild(0)->gameObject().activeInHierarchy());
    }
    group->Destroy(true);
  }
  // If the gates of one life shared an angle, 20 lives could give at most 20 values, so more than
  // 20 shows that they differ within a life.
  EXPECT_GT(angles.size(), 20u);

  auto* group = Lay<GroupCates>("GroupCates", 5000);
  // The starting angles vary from life to life, so turns are measured against these instead of
  // fixed numbers.
  std::vector<engine::Quat> before;
  for (Quib::Node* gate : group->roateTarget) before.push_back(gate->transform().localRotation());
  Seconds(1);
  EXPECT_NEAR(Between(before[0], group->roateTarget[0]->transform().localRotation()), 0, 0.01f);
  EXPECT_NEAR(Between(before[1], group->roateTarget[1]->transform().localRotation()), 60, 0.5f) << "half a turn in 3 s";
  EXPECT_NEAR(Between(before[2], group->roateTarget[2]->transform().localRotation()), 0, 0.01f);
  // 3.5 s in total: one repetition of 3 s, then 0.5 s at 60 degrees a second, which is 30.
  // Carrying on from the end of the first would be 180 further round.
  Seconds(2.5);
  EXPECT_NEAR(Between(before[1], group->roateTarget[1]->transform().localRotation()), 30, 0.5f)
      << "each repetition starts again from the starting angle";
}

TEST_F(Groups, CrossesSpinHalfATurnASecondTheMiddleOneTheOtherWay) {
  auto* group = Lay<GroupCross>("GroupCross", 5000);
  ASSERT_EQ(group->cell.size(), 3u);
  // A quarter second at 180 degrees a second is 45, short enough that the direction of the turn
  // can still be told.
  Seconds(0.25);
  const float expected[] = {45, -45, 45};
  for (size_t i = 0; i < 3; ++i) {
    float y = Quib::GetRotationY(group->cell[i]);
    // A turn of -45 can be read back as 315; this maps it to -45 again.
    if (y > 180) y -= 360;
    EXPECT_NEAR(y, expected[i], 0.5f) << i;
  }
}

// ---- spike field with a pad ----------------------------------------------------------------

TEST_F(Groups, TheSpikeFieldBorrowsItsPadForOneLife) {
  Quib::Pool* pads = TrackPool("SpikeJumpPad");
  Quib::Pool* fields = Pool("Fields", Content::GroupDiciJumpTemplate(hub, pads));
  auto* field = fields->Create<GroupDiciJump>();
  field->transform().SetPosition({-4, 0, 500});
  // Held separately because the field clears its own pointer when it is destroyed, while the pad
  // is still examined afterwards.
  Figure* pad = field->jumpFigure;
  ASSERT_NE(pad, nullptr) << "one pool: always that one";
  EXPECT_EQ(pad->pool.get(), pads);
  EXPECT_EQ(pad->transform().parent(), &field->transform());
  // The field was moved after the pad was attached, so a zero local position shows that the pad
  // went along with it.
  EXPECT_EQ(pad->transform().localPosition(), engine::Vec3(0));
  EXPECT_TRUE(pad->jump);
  EXPECT_EQ(LiveCount(pads), 1);

  // Ending the field's life detaches the pad without moving it back to its pool at once; the pad
  // does that in its own update.
  field->Destroy(true);
  EXPECT_EQ(field->jumpFigure, nullptr);
  EXPECT_FALSE(pad->jump);
  EXPECT_EQ(pad->transform().parent(), nullptr);
  EXPECT_EQ(pad->transform().position(), engine::Vec3(0)) << "its local values kept, at the world origin";
  // Behind the camera, the pad gives itself back.
  MoveCamera(200);
  // The pad was left at z 0, now 200 behind the new camera position.
  Step(2);
  EXPECT_EQ(LiveCount(pads), 0);

  // The next life takes a pad again.
  auto* again = fields->Create<GroupDiciJump>();
  ASSERT_NE(again->jumpFigure, nullptr);
  EXPECT_EQ(again->jumpFigure->transform().parent(), &again->transform());
  EXPECT_EQ(LiveCount(pads), 1);
}

}  // namespace
}  // namespace Quib::Application::test
