/*
 * Drives tweens and sequences frame by frame and checks what outside control does to them: killing
 * by id or target, pausing, stale handles, time scale, links to objects and eases. A test builds
 * tweens through the module, lets time pass with Run or Step, and then reads the animated value,
 * the handle's state or the fixture's log. Values move linearly in most tests, so an expected
 * number is simply the fraction of the duration that has passed.
 */
#include "tests/engine/tween/TweenFixture.hpp"

namespace engine {
namespace {

// Three nodes, each with an entrance sequence; two share an id.
class IdTest : public TweenTest {
 protected:
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  int completes = 0;

  Sequence Show(GameObject* go, const std::string& id) {
    Sequence s = tweens.NewSequence();
    s.Append(tweens.LocalMove(go->transform(), {0, 4, 0}, 1).SetEase(Ease::Linear));
    // The callback sits at the end of the 1 s move, so completes counts sequences that got there.
    // The target is set to the object itself, which is what KillTarget(a) looks for later.
    s.AppendCallback([this] { ++completes; }).SetId(id).SetTarget(go);
    return s;
  }
  // The move goes from 0 to 4 in one second, so the height is four times the seconds played.
  float Height(GameObject* go) const { return go->transform().localPosition().y; }
};

TEST_F(IdTest, KillByIdReachesEveryObjectAndOnlyThatId) {
  Sequence sa = Show(a, "tween.show"), sb = Show(b, "tween.show"), sc = Show(c, "tween.hide");
  Run(0.5);
  // The return value is the number of sequences killed, here those of a and b. At 0.5 s both stand
  // at 4 * 0.5 = 2, and the later run must not move them.
  EXPECT_EQ(tweens.Kill("tween.show"), 2);
  EXPECT_FALSE(sa.IsActive());
  EXPECT_FALSE(sb.IsActive());
  EXPECT_TRUE(sc.IsPlaying());
  EXPECT_EQ(tweens.Kill(""), 0) << "no id matches nothing";
  Run(1);
  EXPECT_NEAR(Height(a), 2, 1e-4) << "killed without completing: stays where it was";
  EXPECT_NEAR(Height(b), 2, 1e-4);
  EXPECT_NEAR(Height(c), 4, 1e-4);
  // Only the sequence on c lived past 1 s, so its callback is the single one counted.
  EXPECT_EQ(completes, 1);
}

TEST_F(IdTest, KillWithCompleteJumpsToTheEndAndRunsWhatWasLeft) {
  Sequence sa = Show(a, "tween.show");
  Show(b, "tween.show");
  bool done = false;
  // OnComplete is separate from the appended callback; completing by kill has to run both kinds.
  sa.OnComplete([&] { done = true; });
  Run(0.25);
  // With true as second argument the kill finishes the timeline first. At 0.25 s the height is
  // only 1, yet both objects land on 4 and their end callbacks run.
  EXPECT_EQ(tweens.Kill("tween.show", true), 2);
  EXPECT_NEAR(Height(a), 4, 1e-4);
  EXPECT_NEAR(Height(b), 4, 1e-4);
  EXPECT_EQ(completes, 2);
  EXPECT_TRUE(done);
}

TEST_F(IdTest, KillByTargetTakesTheTargetsTweensOnly) {
  Sequence sa = Show(a, "x");
  Tween direct = tweens.LocalScale(a->transform(), {2, 2, 2}, 1);  // target: the transform
  Sequence sb = Show(b, "x");
  // The object and its transform are different targets. The first call finds the sequence through
  // the pointer given in Show, the second finds the scale tween through the transform's address,
  // so each returns 1.
  EXPECT_EQ(tweens.KillTarget(a), 1);
  EXPECT_EQ(tweens.KillTarget(&a->transform()), 1);
  EXPECT_FALSE(sa.IsActive());
  EXPECT_FALSE(direct.IsActive());
  EXPECT_TRUE(sb.IsActive());
  EXPECT_EQ(tweens.KillTarget(nullptr), 0);
}

TEST_F(TweenTest, PausedTweensHoldStillAndPlayOnFromThere) {
  Tween t = X(1, 1);
  Run(0.25);
  EXPECT_TRUE(t.IsPlaying());
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_TRUE(t.IsActive());
  // A whole second passes while paused and adds nothing: x stays at 0.25, and 0.5 s more after
  // Play gives 0.75.
  Run(1);
  EXPECT_NEAR(x, 0.25, 1e-4);
  t.Play();
  Run(0.5);
  EXPECT_NEAR(x, 0.75, 1e-4);
  Run(0.3);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying()) << "a finished tween is not playing";
}

TEST_F(TweenTest, AStepFollowsItsSequenceForPlayingAndIgnoresControl) {
  Tween step = X(1, 1);
  Sequence s = tweens.NewSequence();
  s.Append(step);
  EXPECT_TRUE(step.IsPlaying()) << "a sequence plays from the moment it is made";
  // Once appended, the step belongs to its sequence, so pausing or killing it has no effect and x
  // still reaches 0.5. Only pausing the sequence stops it.
  step.Pause();
  step.Kill();
  Run(0.5);
  EXPECT_NEAR(x, 0.5, 1e-4);
  s.Pause();
  EXPECT_FALSE(step.IsPlaying());
  EXPECT_EQ(tweens.activeCount(), 1) << "steps are not counted on their own";
}

TEST_F(TweenTest, StaleHandlesAreHarmlessEvenWhenTheirSlotIsReused) {
  Tween old = X(1, 0.1);
  Run(0.2);
  ASSERT_FALSE(old.IsActive());
  // The first tween ended at 0.1 s, so its slot is free and this one takes it. Both handles now
  // refer to the same slot, and the old one must be recognised as out of date.
  Tween fresh = Y(1, 1);
  ASSERT_EQ(tweens.poolSize(), 1) << "the slot is reused";
  old.Kill();
  old.Pause();
  old.SetLoops(5).SetId("old").OnComplete([] { FAIL(); });
  EXPECT_TRUE(fresh.IsPlaying());
  // An empty id shows that SetId through the old handle did not land on the tween now in the slot.
  EXPECT_TRUE(fresh.id().empty());
  EXPECT_EQ(old.id(), "");
  Tween none;
  none.Kill(true);
  EXPECT_FALSE(none.IsActive());
  Sequence s = tweens.NewSequence();
  // Appending a finished tween or an empty handle adds no step, so the length stays 0.
  s.Append(old).Append(none);
  EXPECT_DOUBLE_EQ(s.duration(), 0.0);
}

TEST_F(TweenTest, NothingScaledMovesAtTimeScaleZeroButUnscaledTweensDo) {
  engine.time().timeScale = 0;
  Tween scaled = X(1, 0.5);
  Tween unscaled = Y(1, 0.5).SetUpdate(true);
  Sequence seq = tweens.NewSequence();
  seq.AppendCallback(Mark("scaled-seq"));
  Sequence useq = tweens.NewSequence();
  useq.AppendInterval(0.25).AppendCallback(Mark("unscaled-seq")).SetUpdate(true);
  Run(1);
  // At time scale zero the setter is not called at all, rather than called with an unchanged
  // value.
  EXPECT_EQ(xWrites, 0);
  EXPECT_FLOAT_EQ(y, 1);
  EXPECT_TRUE(scaled.IsActive());
  EXPECT_FALSE(unscaled.IsActive());
  // The unscaled callback is due after 0.25 s, when y is 0.25 / 0.5 = 0.5, while the logged time
  // stays at 0. This must be checked before the time scale is raised, because the scaled callback
  // is due as soon as scaled time moves.
  EXPECT_EQ(log, std::vector<std::string>{"unscaled-seq t=0.00 x=0.00 y=0.50"});
  engine.time().timeScale = 0.5;
  // Half a second at scale 0.5 is 0.25 s of tween time, half of the 0.5 s duration.
  Run(0.5);
  EXPECT_NEAR(x, 0.5, 1e-4) << "half speed";
}

TEST_F(TweenTest, ALinkedTweenDiesWithItsObjectWithoutTouchingIt) {
  GameObject* go = GameObject::Create("doomed");
  int writes = 0;
  bool completed = false;
  Tween move = tweens.LocalMove(go->transform(), {5, 0, 0}, 1);
  // This tween never touches the object, so SetLink is what ties it to the object's life. The move
  // above needs no such call.
  Tween value = tweens.To([] { return 0.0f; }, [&](float) { ++writes; }, 1, 1).SetLink(*go);
  value.OnComplete([&] { completed = true; });
  // A sequence that is not linked keeps running; its step on the object goes quiet.
  Sequence s = tweens.NewSequence();
  s.AppendInterval(0.5).Append(tweens.LocalScale(go->transform(), {3, 3, 3}, 0.5)).AppendCallback(Mark("end"));
  Run(0.25);
  Scene::Get().Destroy(go);
  Step();  // deleted at the end of this frame
  // The object lives until the end of the frame, so a write in that frame is still allowed.
  // Counting starts after it.
  int writesAtDeletion = writes;
  Run(1);  // the sequence's scale step would write to the deleted transform (caught by ASan)
  EXPECT_EQ(writes, writesAtDeletion);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(value.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_EQ(log.size(), 1u) << "the unlinked sequence still ran its callback";
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuadAndSequencesAreLinear) {
  tweens.To([this] { return x; }, [this](float v) { x = v; }, 1, 1);
  Sequence s = tweens.NewSequence();
  s.Append(Y(1, 1));
  Run(0.5);
  EXPECT_NEAR(x, EaseValue(kDefaultEase, 0.5f), 1e-4);
  // Out-quad at the middle is 1 - 0.5 * 0.5 = 0.75. If sequences used the same default, y would be
  // bent as well instead of reading 0.5.
  EXPECT_NEAR(x, 0.75, 1e-4);
  EXPECT_NEAR(y, 0.5, 1e-4);
}

TEST_F(TweenTest, AnEaseOnASequenceShapesItsWholeTimeline) {
  Sequence s = tweens.NewSequence();
  s.Append(X(1, 0.5)).Append(X(2, 0.5)).SetEase(Ease::InQuad);
  // Half the time through in-quad is 0.5 * 0.5 = 0.25 of the 1 s timeline, which is the middle of
  // the first step.
  Run(0.5);
  EXPECT_NEAR(x, 0.5, 1e-4) << "timeline at 0.25 of its length";
}

TEST_F(TweenTest, ColoursVectorsAndRandomIntervals) {
  Color c{0, 0, 0, 1};
  Vec2 v{0, 0};
  tweens.To([&] { return c; }, [&](const Color& n) { c = n; }, Color(1, 0.5f, 0, 0), 1).SetEase(Ease::Linear);
  tweens.To([&] { return v; }, [&](const Vec2& n) { v = n; }, Vec2(2, -2), 1).SetEase(Ease::Linear);
  Sequence r1 = tweens.NewSequence(), r2 = tweens.NewSequence();
  r1.AppendRandomInterval(1, 2);
  r2.AppendRandomInterval(1, 2);
  Run(0.5);
  EXPECT_NEAR(c.r, 0.5, 1e-4);
  EXPECT_NEAR(c.g, 0.25, 1e-4);
  EXPECT_NEAR(c.a, 0.5, 1e-4);
  EXPECT_NEAR(v.y, -1, 1e-4);
  // Read at 0.5 s, before the shortest possible interval ends, so both sequences are still
  // running. The two lengths must differ because each sequence draws its own.
  EXPECT_GE(r1.duration(), 1.0);
  EXPECT_LE(r1.duration(), 2.0);
  EXPECT_NE(r1.duration(), r2.duration());
}

}  // namespace
}  // namespace engine
