/*
 * Checks tweens that turn, move, scale and shake a transform. The rotation tests compare the way
 * taken as well as the final orientation, since the rotate modes can end alike and differ in
 * between. Other tests let several additive tweens share one property, and the shake tests record
 * a path from a separately seeded engine and compare whole paths.
 */
#include <glm/gtc/quaternion.hpp>

#include "tests/engine/tween/TweenFixture.hpp"

namespace engine {
namespace {

// Angle in degrees between two orientations.
float AngleBetween(const Quat& a, const Quat& b) {
  // A quaternion and its negative are the same orientation, so the sign of the dot product is
  // dropped.
  float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  // The dot product is the cosine of half the angle: 0.7071 gives 2 * 45 = 90 degrees. Rounding
  // can lift it slightly above 1, where acos would return NaN, hence the min.
  return 2 * std::acos(std::min(1.0f, d)) * kRad2Deg;
}

struct RotateCase {
  const char* name;
  bool by;  // RotateBy, else RotateTo
  RotateMode mode;
  float z;  // the angle given, about z
  float zAtQuarter, zAtHalf, zAtEnd;  // local Euler z, in [0, 360)
};

class RotateModeTest : public TweenTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateModeTest, TurnsTheWayTheModeSays) {
  const RotateCase& c = GetParam();
  GameObject* go = GameObject::Create("spinner");
  Transform& t = go->transform();
  Tween tw = c.by ? tweens.LocalRotateBy(t, {0, 0, c.z}, 1, c.mode) : tweens.LocalRotate(t, {0, 0, c.z}, 1, c.mode);
  tw.SetEase(Ease::Linear);
  auto z = [&] { return t.localEulerAngles().z; };
  // Compares on the circle, so 359.98 and 0 count as 0.02 apart.
  auto near = [](float got, float want) { return std::fabs(std::remainder(got - want, 360.0f)) < 0.05f; };
  Run(0.25);
  EXPECT_PRED2(near, z(), c.zAtQuarter);
  Run(0.25);
  EXPECT_PRED2(near, z(), c.zAtHalf);
  // Brings the total to 1.1 s, past the end of the 1 s turn.
  Run(0.6);
  EXPECT_PRED2(near, z(), c.zAtEnd);
}

// A turn by 720 is at 180 after a quarter and at 360, read as 0, after half. The shortest way from
// 0 to 270 is 90 backwards, so it passes -22.5, read as 337.5, and -45, read as 315. The long way
// forward passes 67.5 and 135.
INSTANTIATE_TEST_SUITE_P(
    Modes, RotateModeTest,
    ::testing::Values(
        RotateCase{"ByBeyond360TurnsTwoFullTurns", true, RotateMode::Beyond360, 720, 180, 0, 0},
        RotateCase{"ByLocalAddTurnsTwoFullTurns", true, RotateMode::LocalAdd, 720, 180, 0, 0},
        RotateCase{"ByShortestOfAWholeTurnStaysPut", true, RotateMode::Shortest, 720, 0, 0, 0},
        RotateCase{"ToShortestOf720StaysPut", false, RotateMode::Shortest, 720, 0, 0, 0},
        RotateCase{"ToShortestOf270GoesBack90", false, RotateMode::Shortest, 270, 337.5f, 315, 270},
        RotateCase{"ToBeyond360Of270GoesForward270", false, RotateMode::Beyond360, 270, 67.5f, 135, 270}),
    [](const ::testing::TestParamInfo<RotateCase>& row) { return std::string(row.param.name); });

TEST_F(TweenTest, LocalAddTurnsAboutTheObjectsOwnAxesAndBeyond360AboutTheEulerOnes) {
  // Tipped 90 degrees about x, a 90-degree yaw differs: the Euler y axis is the world's up,
  // the object's own y axis now points along the world z.
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  const Quat tipped = EulerToQuat({90, 0, 0});
  a->transform().SetLocalRotation(tipped);
  b->transform().SetLocalRotation(tipped);
  tweens.LocalRotateBy(a->transform(), {0, 90, 0}, 0.5, RotateMode::LocalAdd);
  tweens.LocalRotateBy(b->transform(), {0, 90, 0}, 0.5, RotateMode::Beyond360);
  Run(0.6);
  const Quat yaw = glm::angleAxis(90 * kDeg2Rad, Vec3(0, 1, 0));
  // The order of the factors tells the two apart: a yaw on the right turns about the object's own
  // axis, a yaw on the left about the axis outside it.
  EXPECT_LT(AngleBetween(a->transform().localRotation(), tipped * yaw), 0.05f);
  EXPECT_LT(AngleBetween(b->transform().localRotation(), yaw * tipped), 0.05f);
}

TEST_F(TweenTest, RotateToWorldAnglesUnderATurnedParent) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", &parent->transform());
  parent->transform().SetLocalEulerAngles({0, 90, 0});
  tweens.Rotate(child->transform(), {0, 0, 45}, 0.5);
  Run(0.6);
  // The parent adds its own 90 degrees about y, so the tween has to find a local rotation that
  // cancels it. Comparing world rotations shows that it did.
  EXPECT_LT(AngleBetween(child->transform().rotation(), EulerToQuat({0, 0, 45})), 0.05f);
}

TEST_F(TweenTest, AdditiveTweensOnOnePropertyAddUp) {
  GameObject* go = GameObject::Create("mover");
  Transform& t = go->transform();
  t.SetLocalPosition({10, 0, 0});
  tweens.LocalMoveBy(t, {1, 0, 0}, 1);
  tweens.LocalMoveBy(t, {0, 2, 0}, 0.5).SetEase(Ease::InOutBack);
  Sequence s = tweens.NewSequence();
  // Starts when the first move is halfway. If either move wrote absolute positions, it would wipe
  // out the other's share.
  s.AppendInterval(0.5).Append(tweens.LocalMoveBy(t, {3, 0, 0}, 1));
  tweens.LocalRotateBy(t, {0, 0, 90}, 1);
  tweens.LocalRotateBy(t, {0, 0, 90}, 0.5);
  tweens.LocalScaleBy(t, {1, 1, 1}, 1);
  tweens.LocalScaleBy(t, {0, 1, 0}, 1);
  Run(1.6);
  // The shares add to the start: 10 + 1 + 3 = 14 in x. The overshooting ease in y still ends on
  // exactly its 2. Scale starts at 1, so y becomes 1 + 1 + 1 = 3 and x becomes 2.
  EXPECT_NEAR(t.localPosition().x, 14, 1e-4);
  EXPECT_NEAR(t.localPosition().y, 2, 1e-4);
  EXPECT_NEAR(t.localEulerAngles().z, 180, 0.05);
  EXPECT_NEAR(t.localScale().y, 3, 1e-4);
  EXPECT_NEAR(t.localScale().x, 2, 1e-4);
}

TEST_F(TweenTest, AnEndlessSpinRestartsFromItsStartEachLoop) {
  GameObject* go = GameObject::Create("spin");
  Transform& t = go->transform();
  t.SetLocalEulerAngles({0, 0, 30});
  tweens.LocalRotateBy(t, {0, 0, 360}, 2).SetEase(Ease::Linear).SetLoops(-1);
  Run(4.5);  // two loops and a quarter
  // Half a second into a 2 s loop is 90 degrees, added to the starting 30.
  EXPECT_NEAR(t.localEulerAngles().z, 120, 0.05);
}

// A shake path from a fresh engine with the given seed: the position each frame.
std::vector<Vec3> ShakePath(uint64_t seed, bool fade) {
  Engine e(seed);
  TweenModule& tm = TweenModule::Install(e);
  GameObject* go = GameObject::Create("cam");
  go->transform().SetLocalPosition({1, 2, 3});
  tm.ShakePosition(go->transform(), 1, 0.5f, 10, 90, fade).SetEase(Ease::Linear);
  std::vector<Vec3> path;
  // 66 frames are 1.1 s, so the last entries show the position after the 1 s shake has ended.
  for (int i = 0; i < 66; ++i) {
    e.Frame(1.0 / 60);
    path.push_back(go->transform().localPosition());
  }
  return path;
}

TEST(ShakeTest, StaysWithinStrengthEndsWhereItStartedAndRepeatsWithTheSeed) {
  const Vec3 origin{1, 2, 3};
  std::vector<Vec3> a = ShakePath(11, true);
  EXPECT_EQ(a, ShakePath(11, true)) << "same seed, same shake";
  EXPECT_NE(a, ShakePath(12, true));
  float early = 0, late = 0, most = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    float off = glm::length(a[i] - origin);
    most = std::max(most, off);
    // The first 15 frames are the first quarter second and frames 45 to 59 the last one of the
    // shake. Later frames are at rest and would tell nothing about fading.
    if (i < 15) early = std::max(early, off);
    if (i >= 45 && i < 60) late = std::max(late, off);
  }
  // Guards against a shake that hardly moves, which would pass the upper limit as well.
  EXPECT_GT(most, 0.2f);
  EXPECT_LE(most, 0.5f + 1e-4f);
  EXPECT_LT(late, early) << "a fading shake shrinks";
  EXPECT_LT(glm::length(a.back() - origin), 1e-4f);

  std::vector<Vec3> flat = ShakePath(11, false);
  float flatLate = 0;
  for (size_t i = 45; i < 60; ++i) flatLate = std::max(flatLate, glm::length(flat[i] - origin));
  // With the same seed but no fade, the last quarter second must swing wider than the fading one.
  EXPECT_GT(flatLate, late);
}

}  // namespace
}  // namespace engine
