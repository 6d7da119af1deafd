/*
 * Builds small controllers in code, advances an animator by chosen steps and checks which events
 * fire, which state it lands in and what its tracks write. Most tests call Advance directly, so
 * the step size is exact; those about activity, time scale and frame rate go through engine frames
 * instead. The fixture's handlers append each event to one shared list, so a single comparison
 * covers both the order and the number of events. Tests that build several animators in turn clear
 * that list and destroy the old animator between rounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimSystem.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

using Controller = std::shared_ptr<AnimatorController>;

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    AnimSystem::Install(engine);
    root = GameObject::Create("root");
  }
  // An animator on `root` whose handlers record "name@time" of each event.
  Animator* Make(Controller c) {
    auto* a = root->AddComponent<Animator>(std::move(c));
    for (const char* name : {"a", "b", "c", "start", "mid", "end", "Shoot", "Ready"})
      a->SetHandler(name, [this, a](const AnimEvent& e) {
        // The recorded time is the event's own position in the clip, not the moment the step
        // ended, so the expected strings stay the same for every step size.
        fired.push_back(e.function + "@" + Fmt(e.time));
        (void)a;
      });
    return a;
  }
  // The %g format drops trailing zeros: 1.0 becomes "1" and 0.5 stays "0.5", which is the form the
  // expected strings use.
  static std::string Fmt(double t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", t);
    return buf;
  }
  Engine engine;
  GameObject* root = nullptr;
  std::vector<std::string> fired;
};

// --- event timing ---

TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheSteps) {
  // An event fires in the step that reaches it, including one that lands exactly on it, and not
  // again in the next. With steps of 0.4 the clip stands at 0.4, 0.8 and then its end, passing one
  // event each time. The event at 0 belongs to the first step, even one of zero length.
  struct Row {
    const char* name;
    std::vector<double> steps;
    std::vector<int> firedAfterStep;  // events fired in total after each step
  } rows[] = {
      {"quarter steps", {0.25, 0.25, 0.25, 0.25, 0.25, 0.25}, {1, 2, 2, 3, 3, 3}},
      {"one step over everything", {5.0, 1.0}, {3, 3}},
      {"steps straddling the events", {0.4, 0.4, 0.4}, {1, 2, 3}},
      {"a zero step first still starts the pass", {0.0, 0.75, 0.5}, {1, 2, 3}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("s", AnimClip(1.0).Event(0.0, "start").Event(0.5, "mid").Event(1.0, "end"));
    Animator* a = Make(c);
    fired.clear();
    for (size_t i = 0; i < r.steps.size(); ++i) {
      a->Advance(r.steps[i]);
      EXPECT_EQ(static_cast<int>(fired.size()), r.firedAfterStep[i]) << "after step " << i;
    }
    EXPECT_EQ(fired, (std::vector<std::string>{"start@0", "mid@0.5", "end@1"}));
    EXPECT_DOUBLE_EQ(a->currentStateInfo().normalizedTime, 1.0) << "a clip that does not loop holds its end";
    engine.scene().Destroy(a);
    // A frame of zero length lets the destruction go through without moving time, so the next
    // row's animator is alone on the root object.
    engine.Frame(0);
  }
}

TEST_F(AnimatorTest, LoopedClipFiresEveryEventOnEveryLoop) {
  // 1.25 s over a 0.5 s clip is two full passes and half of a third. At each wrap the event at the
  // clip's end comes before the one at the start of the next pass, and the event at 0.25 fires in
  // the last pass because the final step lands exactly on it.
  const std::vector<std::string> threeLoops = {"a@0", "b@0.25", "c@0.5", "a@0", "b@0.25", "c@0.5", "a@0", "b@0.25"};
  for (const std::vector<double>& steps :
       {std::vector<double>{1.25}, std::vector<double>(10, 0.125), std::vector<double>{0.5, 0.5, 0.25}}) {
    auto c = std::make_shared<AnimatorController>();
    // The events are added out of time order on purpose: firing has to follow their times.
    c->AddState("loop", AnimClip(0.5, true).Event(0.5, "c").Event(0.0, "a").Event(0.25, "b"));
    Animator* a = Make(c);
    fired.clear();
    for (double dt : steps) a->Advance(dt);
    EXPECT_EQ(fired, threeLoops) << steps.size() << " steps";
    // Normalized time keeps counting passes, so 1.25 / 0.5 gives 2.5, while the time in seconds
    // wraps to 0.25.
    EXPECT_NEAR(a->currentStateInfo().normalizedTime, 2.5, 1e-9);
    EXPECT_NEAR(a->currentStateInfo().time, 0.25, 1e-9);
    engine.scene().Destroy(a);
    engine.Frame(0);
  }
}

TEST_F(AnimatorTest, EventsAtTheSameTimeKeepTheirOrderAndEventsPastTheEndFireAtIt) {
  auto c = std::make_shared<AnimatorController>();
  // Events are ordered by time only, so the two at 0.5 keep the order they were added in and are
  // not sorted by name. The one at 7.0 is pulled back to the length of 1 and reports that time.
  c->AddState("s", AnimClip(1.0).Event(0.5, "b").Event(0.5, "a").Event(7.0, "end"));
  Animator* a = Make(c);
  a->Advance(2.0);
  EXPECT_EQ(fired, (std::vector<std::string>{"b@0.5", "a@0.5", "end@1"}));
}

TEST_F(AnimatorTest, OneHandlerServesEventsByTheirParameter) {
  auto c = std::make_shared<AnimatorController>();
  AnimEvent last;
  last.time = 1.0;
  last.function = "Callback";
  last.intParameter = 2;
  last.stringParameter = "done";
  c->AddState("upgrade", AnimClip(1.0).Event(0.4, "Callback", 1).Event(last));
  auto* a = root->AddComponent<Animator>(c);
  std::vector<std::string> calls;
  a->SetHandlers(
      {{"Callback", [&](const AnimEvent& e) { calls.push_back(std::to_string(e.intParameter) + e.stringParameter); }}});
  a->Advance(2.0);
  // Both events share one handler and differ only in their parameters. The first was given no
  // string, so its entry is just the number.
  EXPECT_EQ(calls, (std::vector<std::string>{"1", "2done"}));
}

TEST_F(AnimatorTest, PlayStartsAtANormalizedTimeOrASecondAndSkipsEarlierEvents) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("idle", AnimClip(1.0, true));
  c->AddState("s", AnimClip(2.0).Event(0.0, "start").Event(0.9, "a").Event(1.0, "mid").Event(2.0, "end"));
  Animator* a = Make(c);
  // A normalized start of 0.5 in a 2 s clip is second 1.0. The events at 0 and 0.9 lie before it
  // and must not be caught up on.
  a->Play("s", -1, 0.5);
  EXPECT_EQ(a->currentState(), "s");
  EXPECT_DOUBLE_EQ(a->currentStateInfo().time, 1.0);
  a->Advance(0.0);
  EXPECT_EQ(fired, (std::vector<std::string>{"mid@1"})) << "an event at the start time fires";
  a->Advance(1.0);
  EXPECT_EQ(fired, (std::vector<std::string>{"mid@1", "end@2"}));

  fired.clear();
  // Here 0.9 is in seconds; read as a normalized time it would start at 1.8 and miss the event at
  // 0.9.
  a->PlayAtTime("s", 0.9);
  a->Advance(0.05);
  EXPECT_EQ(fired, (std::vector<std::string>{"a@0.9"}));
  EXPECT_NEAR(a->currentStateInfo().time, 0.95, 1e-12);

  a->PlayAtTime("s", 99);  // clamped to the end
  EXPECT_DOUBLE_EQ(a->currentStateInfo().time, 2.0);
}

TEST_F(AnimatorTest, PlayWithoutANameRestartsTheCurrentState) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("opening", AnimClip(1.0).Event(0.0, "start").Event(1.0, "end"));
  Animator* a = Make(c);
  a->Advance(3.0);
  // After 3 s the clip holds its end and would fire nothing more. An empty name means the current
  // state, so both events fire a second time.
  a->Play("", 0, 0);
  EXPECT_DOUBLE_EQ(a->currentStateInfo().time, 0.0);
  a->Advance(3.0);
  EXPECT_EQ(fired, (std::vector<std::string>{"start@0", "end@1", "start@0", "end@1"}));
}

TEST_F(AnimatorTest, UnknownStatesAndParametersAreIgnored) {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("on");
  c->AddState("idle", AnimClip(1.0, true));
  Animator* a = Make(c);
  // Moves off zero first, so the check for 0.25 below can tell an ignored Play from one that
  // restarted the state.
  a->Advance(0.25);
  std::vector<std::string> warnings;
  Log::SetSink([&](LogLevel, const std::string& l) { warnings.push_back(l); });
  a->Play("nowhere");
  a->SetBool("off", true);
  a->SetBool("off", true);
  a->SetInteger("on", 3);  // wrong type
  // The sink holds a reference to a local of this test and is set through a static call, so it is
  // removed before that local goes away.
  Log::SetSink(nullptr);
  EXPECT_EQ(a->currentState(), "idle");
  EXPECT_DOUBLE_EQ(a->currentStateInfo().time, 0.25);
  EXPECT_FALSE(a->GetBool("on"));
  // Four bad calls give three warnings: the unknown state, "off" once for its two uses, and "on"
  // used with the wrong type.
  EXPECT_EQ(warnings.size(), 3u) << "each unknown name is reported once";
}

// --- handlers that change the animator ---

TEST_F(AnimatorTest, HandlerThatPlaysAnotherStateEndsThatUpdate) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("first", AnimClip(1.0).Event(0.25, "jump").Event(0.5, "a"));
  c->AddState("second", AnimClip(1.0).Event(0.0, "b"));
  Animator* a = Make(c);
  a->SetHandler("jump", [&] { a->Play("second"); });
  // The handler runs at 0.25 and the remaining 0.5 s is dropped, not handed to the new state. That
  // is why the event at 0 in "second" waits for the next Advance.
  a->Advance(0.75);
  EXPECT_TRUE(fired.empty()) << "the rest of the old clip does not fire";
  EXPECT_EQ(a->currentState(), "second");
  a->Advance(0.1);
  EXPECT_EQ(fired, (std::vector<std::string>{"b@0"}));
}

TEST_F(AnimatorTest, HandlerThatDeactivatesItsObjectStopsTheAnimator) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("s", AnimClip(1.0).Event(0.5, "Ready").Event(0.75, "a"));
  Animator* a = Make(c);
  a->SetHandler("Ready", [&](const AnimEvent&) {
    fired.push_back("Ready");
    root->SetActive(false);
  });
  a->Advance(1.0);  // one step over both events
  for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60);
  EXPECT_EQ(fired, (std::vector<std::string>{"Ready"}));
  // Deactivation rewinds the animator, and the rest of the interrupted step must not move it on
  // again; neither may the 60 frames that follow.
  EXPECT_EQ(a->currentStateInfo().time, 0.0);
}

// --- parameters and transitions ---

TEST_F(AnimatorTest, BoolIntFloatAndTriggerConditionsMoveBetweenStates) {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("aniPlay").AddInt("result").AddFloat("speed", 0.5f).AddTrigger("go");
  c->AddState("idle", AnimClip(1.0, true));
  c->AddState("coins", AnimClip(1.0, true));
  c->AddState("win", AnimClip(1.0));
  c->AddState("fail", AnimClip(1.0));
  c->AddState("fast", AnimClip(1.0, true));
  c->AddState("gone", AnimClip(1.0, true));
  c->AddTransition("idle", "coins").If("aniPlay");
  c->AddTransition("coins", "idle").IfNot("aniPlay");
  c->AddTransition("idle", "win").Equals("result", 2);
  c->AddTransition("idle", "fail").Equals("result", 1);
  // Conditions on one transition must hold together: the trigger alone does not leave "idle" while
  // speed is 0.5, and it stays set until speed goes above 2.
  c->AddTransition("idle", "fast").Greater("speed", 2).If("go");
  c->AddTransition("fast", "gone").Less("speed", 1);
  Animator* a = Make(c);
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.5f);

  struct Step {
    std::function<void()> set;
    const char* state;
  } steps[] = {
      {[&] { a->SetBool("aniPlay", true); }, "coins"},
      {[] {}, "coins"},
      {[&] { a->SetBool("aniPlay", false); }, "idle"},
      {[&] { a->SetTrigger("go"); }, "idle"},  // speed still too low: the trigger waits
      {[&] { a->SetFloat("speed", 3); }, "fast"},
      {[&] { a->SetFloat("speed", 0.2f); }, "gone"},
      {[&] {
         // Play changes the state but leaves the parameters. In the last step "result" is still 1
         // at this point, yet "fail" is not entered, because conditions are tested in Advance,
         // after the value has become 2.
         a->Play("idle");
         a->SetInteger("result", 1);
       },
       "fail"},
      {[&] {
         a->Play("idle");
         a->SetInteger("result", 2);
       },
       "win"},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    steps[i].set();
    a->Advance(0.1);
    EXPECT_EQ(a->currentState(), steps[i].state) << "step " << i;
  }
  EXPECT_FALSE(a->IsTriggerSet("go")) << "taking the transition consumed the trigger";
  EXPECT_EQ(a->GetInteger("result"), 2);
}

TEST_F(AnimatorTest, TriggerFiresOnceAndResetTriggerCancelsIt) {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("hit");
  c->AddState("idle", AnimClip(1.0, true));
  c->AddState("flash", AnimClip(0.5).Event(0.0, "start")).OnEnd("idle");
  c->AddTransition("idle", "flash").If("hit");
  Animator* a = Make(c);
  a->SetTrigger("hit");
  // 2.5 s is time for "flash" to run its 0.5 s and return to "idle" several times over. A trigger
  // that stayed set would start it again and record more than one event.
  for (int i = 0; i < 10; ++i) a->Advance(0.25);
  EXPECT_EQ(fired, (std::vector<std::string>{"start@0"}));
  EXPECT_EQ(a->currentState(), "idle");
  a->SetTrigger("hit");
  a->ResetTrigger("hit");
  a->Advance(0.25);
  EXPECT_EQ(a->currentState(), "idle");
}

TEST_F(AnimatorTest, ClipEndLeadsToTheNextStateAndCarriesTheRestOfTheStep) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("intro", AnimClip(0.5).Event(0.5, "end")).OnEnd("loop");
  c->AddState("loop", AnimClip(1.0, true).Event(0.0, "start").Event(0.5, "mid"));
  Animator* a = Make(c);
  // The first 0.5 s finishes "intro" and the other 0.25 s is spent in "loop", so its start event
  // fires in the same step but the one at 0.5 is not reached.
  a->Advance(0.75);
  EXPECT_EQ(a->currentState(), "loop");
  EXPECT_DOUBLE_EQ(a->currentStateInfo().time, 0.25);
  EXPECT_EQ(fired, (std::vector<std::string>{"end@0.5", "start@0"}));
}

TEST_F(AnimatorTest, ZeroLengthStatesChainingIntoEachOtherDoNotHang) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("ping", AnimClip(0.0).Event(0.0, "a")).OnEnd("pong");
  c->AddState("pong", AnimClip(0.0).Event(0.0, "b")).OnEnd("ping");
  Animator* a = Make(c);
  a->Advance(1.0 / 60);
  EXPECT_FALSE(fired.empty());
  // Neither state uses up any time, so the rest of the step never shrinks. The chain has to be cut
  // off by a limit, here at most 64 events in one Advance.
  EXPECT_LE(fired.size(), 64u);
}

// --- tracks ---

TEST_F(AnimatorTest, TracksDrivePositionScaleFloatsAndActivityOfChildren) {
  auto* panel = GameObject::Create("Panel", &root->transform());
  auto* title = GameObject::Create("Title", &panel->transform());
  auto* anchor = GameObject::Create("Anchor", &root->transform());
  title->SetActive(false);
  // No key can produce -1, so the first row's 0 shows that the track has written its value even in
  // a step of zero length.
  float alpha = -1;
  auto c = std::make_shared<AnimatorController>();
  // Paths are relative to the animator's object, with "" for that object itself. "Panel/Title"
  // starts inactive and must still be found, or nothing could switch it on.
  c->AddState("show", AnimClip(1.0)
                          .Position("Anchor", {{0.0, Vec3(0, 0, 0)}, {1.0, Vec3(10, 20, 0)}})
                          .Scale("", {{0.0, Vec3(1)}, {0.5, Vec3(2)}})
                          .Float("Panel", {{0.25, 0.0f}, {0.75, 1.0f}},
                                 [&](GameObject& g, float v) {
                                   EXPECT_EQ(&g, panel);
                                   alpha = v;
                                 })
                          .Active("Panel/Title", {{0.0, false}, {0.5, true}, {0.9, false}}));
  Animator* a = Make(c);
  // Values are interpolated between keys and held outside them: alpha stays 0 before 0.25, is (0.5
  // - 0.25) / 0.5 = 0.5 at t 0.5, and scale stays 2 after its last key. Activity does not blend
  // but switches at its keys.
  struct Row {
    double t;
    float x, scale, alpha;
    bool titleOn;
  } rows[] = {
      {0.0, 0, 1, 0, false},   {0.25, 2.5, 1.5, 0, false}, {0.5, 5, 2, 0.5f, true},
      {0.75, 7.5, 2, 1, true}, {1.0, 10, 2, 1, false},
  };
  double now = 0;
  for (const Row& r : rows) {
    // Advance takes a duration, while the rows give absolute times, so each step is the difference
    // from the previous row.
    a->Advance(r.t - now);
    now = r.t;
    EXPECT_NEAR(anchor->transform().localPosition().x, r.x, 1e-4) << "t " << r.t;
    EXPECT_NEAR(anchor->transform().localPosition().y, 2 * r.x, 1e-4) << "t " << r.t;
    EXPECT_NEAR(root->transform().localScale().y, r.scale, 1e-4) << "t " << r.t;
    EXPECT_NEAR(alpha, r.alpha, 1e-4) << "t " << r.t;
    EXPECT_EQ(title->activeSelf(), r.titleOn) << "t " << r.t;
  }

  // Once the clip holds its end the animator stops writing, so code can move things on.
  anchor->transform().SetLocalPosition(Vec3(-3, 0, 0));
  a->Advance(0.5);
  EXPECT_EQ(anchor->transform().localPosition().x, -3);
}

// Tracked objects are looked up when their track plays, not when the controller is given: one
// made later is found, and one replaced under the same name is followed.
TEST_F(AnimatorTest, TrackedObjectsMadeOrReplacedAfterTheControllerAreFound) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("move", AnimClip(1.0).Position("Late", {{0.0, Vec3(0)}, {1.0, Vec3(10, 0, 0)}}));
  Animator* a = Make(c);
  a->Advance(0.25);  // nothing there yet: the track is skipped

  auto* late = GameObject::Create("Late", &root->transform());
  a->Advance(0.25);
  EXPECT_NEAR(late->transform().localPosition().x, 5, 1e-4);

  late->transform().SetParent(nullptr);  // no longer under the animator
  auto* again = GameObject::Create("Late", &root->transform());
  a->Advance(0.25);
  // The clip is at 0.75, so the new object gets 7.5. The old one keeps the 5 it was last given,
  // since its path no longer leads to it.
  EXPECT_NEAR(again->transform().localPosition().x, 7.5, 1e-4);
  EXPECT_NEAR(late->transform().localPosition().x, 5, 1e-4);
}

TEST_F(AnimatorTest, DeactivationResetsStateAndParameters) {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("aniPlay");
  c->AddState("idle", AnimClip(1.0, true).Event(0.0, "start"));
  c->AddState("coins", AnimClip(1.0, true));
  c->AddTransition("idle", "coins").If("aniPlay");
  Animator* a = Make(c);
  engine.Frame(0.1);
  a->SetBool("aniPlay", true);
  engine.Frame(0.1);
  ASSERT_EQ(a->currentState(), "coins");
  ASSERT_EQ(fired, (std::vector<std::string>{"start@0"}));

  root->SetActive(false);
  engine.Frame(0.1);
  EXPECT_EQ(a->currentState(), "idle");
  // The reset of the parameter matters as much as that of the state: with it still true, the
  // animator would go straight back to "coins" after reactivation.
  EXPECT_FALSE(a->GetBool("aniPlay"));
  EXPECT_EQ(fired.size(), 1u) << "an inactive animator does not run";

  root->SetActive(true);
  engine.Frame(0.1);
  EXPECT_EQ(fired, (std::vector<std::string>{"start@0", "start@0"})) << "a fresh start";

  // Disabling the component is checked apart from deactivating the object: a Play made meanwhile
  // must survive it. The parameter is false by now, so only that Play can lead to "coins" at the
  // end.
  a->SetEnabled(false);
  a->Play("coins");  // kept for when it is enabled again
  engine.Frame(0.1);
  EXPECT_DOUBLE_EQ(a->currentStateInfo().time, 0.0);
  a->SetEnabled(true);
  engine.Frame(0.1);
  EXPECT_EQ(a->currentState(), "coins");
}

// --- the system ---

TEST_F(AnimatorTest, SystemAdvancesInScaledTimeUnlessAskedOtherwise) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("s", AnimClip(10.0, true));
  Animator* scaled = Make(c);
  // Both animators share one controller, yet each keeps its own time; the controller holds only
  // the description of the states.
  auto* other = GameObject::Create("menu")->AddComponent<Animator>(c);
  other->updateUnscaled = true;
  engine.time().timeScale = 0.5;
  for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60);
  EXPECT_NEAR(scaled->currentStateInfo().time, 0.5, 1e-9);
  EXPECT_NEAR(other->currentStateInfo().time, 1.0, 1e-9);
  // Stopping game time leaves the first animator at 0.5 while the other adds another second. The
  // 10 s clip is long enough that neither wraps.
  engine.time().timeScale = 0;
  for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60);
  EXPECT_NEAR(scaled->currentStateInfo().time, 0.5, 1e-9);
  EXPECT_NEAR(other->currentStateInfo().time, 2.0, 1e-9);
}

TEST_F(AnimatorTest, OpeningShootsAndIsReadyOnceEvenOnSlowFrames) {
  // The race opening: an anchor swings back, Shoot launches the ball, Ready removes it all.
  auto* anchor = GameObject::Create("Anchor", &root->transform());
  auto c = std::make_shared<AnimatorController>();
  c->AddState("kaichang", AnimClip(1.5)
                              .Position("Anchor", {{0.0, Vec3(0, 0, 0)}, {0.8, Vec3(0, 0, -2)}, {0.9, Vec3(0, 0, 1)}})
                              .Event(0.9, "Shoot")
                              .Event(1.5, "Ready"));
  c->AddState("done", AnimClip(1.0, true));
  c->AddTransition("kaichang", "done").If("finished");
  // At 0.25 s per frame no frame ends on 0.9: the step from 0.75 to 1.0 jumps over both that event
  // and the last position key. The event must still report 0.9 and the anchor must still end at
  // that key's z of 1.
  for (const double frame : {1.0 / 60, 0.25}) {
    SCOPED_TRACE(frame);
    Animator* a = Make(c);
    fired.clear();
    a->Play("kaichang", 0, 0);
    for (int i = 0; i < 200; ++i) engine.Frame(frame);
    EXPECT_EQ(fired, (std::vector<std::string>{"Shoot@0.9", "Ready@1.5"}));
    EXPECT_NEAR(anchor->transform().localPosition().z, 1.0, 1e-5);
    engine.scene().Destroy(a);
    engine.Frame(0);
  }
}

}  // namespace
}  // namespace engine
