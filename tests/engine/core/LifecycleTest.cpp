/*
 * Pins down the order in which behaviour hooks run, by having probes write each hook to a shared
 * log that the tests compare line by line. A test builds probes, advances frames with Step and
 * empties the log with Take, so each comparison covers what happened since the last Take. Probes
 * can also act from inside a hook, which is how changes in the middle of a frame are tested:
 * creating, disabling and destroying objects or loading a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Template.hpp"

namespace engine {
namespace {

// Points at the running test's log and is null between tests, when hooks record nothing.
std::vector<std::string>* g_log = nullptr;

// Records every hook as "name:Hook".
class Probe : public Behaviour {
 public:
  std::string id;
  std::function<void(Probe&, const std::string&)> onHook;
  void Awake() override { Hit("Awake"); }
  void OnEnable() override { Hit("OnEnable"); }
  void Start() override { Hit("Start"); }
  void FixedUpdate() override { Hit("FixedUpdate"); }
  void Update() override { Hit("Update"); }
  void LateUpdate() override { Hit("LateUpdate"); }
  void OnDisable() override { Hit("OnDisable"); }
  void OnDestroy() override { Hit("OnDestroy"); }

 private:
  // Logs before calling onHook, so hooks set off by the callback appear after the one that caused
  // them.
  void Hit(const std::string& hook) {
    if (g_log) g_log->push_back(id + ":" + hook);
    if (onHook) onHook(*this, hook);
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  void TearDown() override { g_log = nullptr; }
  // Built like a template, so the id is set before the hooks run.
  Probe* Make(const std::string& id, Transform* parent = nullptr, bool active = true) {
    Scene& scene = Scene::Get();
    scene.BeginBuild();
    auto* go = GameObject::Create(id, parent);
    if (!active) go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    p->id = id;
    // For an active object, Awake and OnEnable have run by the time Make returns to a test, so an
    // onHook set afterwards sees later hooks only.
    scene.EndBuild();
    return p;
  }
  // One frame of exactly one fixed step, so a running probe logs a single FixedUpdate per Step.
  void Step() { engine.Frame(1.0 / 60); }
  std::vector<std::string> Take() {
    auto out = log;
    log.clear();
    return out;
  }
  using L = std::vector<std::string>;
  std::vector<std::string> log;
  // Declared after the log, so it is destroyed first. TearDown has cleared g_log by then, and
  // hooks run during that destruction are not recorded.
  Engine engine;
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
  Make("a");
  EXPECT_EQ(Take(), (L{"a:Awake", "a:OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (L{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (L{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForFirstActivationToAwake) {
  Probe* p = Make("a", nullptr, false);
  Step();
  EXPECT_TRUE(Take().empty());
  p->gameObject().SetActive(true);
  EXPECT_EQ(Take(), (L{"a:Awake", "a:OnEnable"}));
  p->gameObject().SetActive(false);
  p->gameObject().SetActive(true);
  EXPECT_EQ(Take(), (L{"a:OnDisable", "a:OnEnable"})) << "Awake runs once";
}

TEST_F(LifecycleTest, ActivationCascadesThroughChildren) {
  Probe* root = Make("root", nullptr, false);
  // Active itself but under an inactive root, so its hooks wait until the root is switched on.
  Probe* child = Make("child", &root->transform());
  Probe* off = Make("off", &root->transform(), false);
  EXPECT_TRUE(Take().empty());
  root->gameObject().SetActive(true);
  EXPECT_EQ(Take(), (L{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
  EXPECT_FALSE(off->gameObject().activeInHierarchy());
  root->gameObject().SetActive(false);
  EXPECT_EQ(Take(), (L{"root:OnDisable", "child:OnDisable"}));
  // Switching off the root leaves the child's own flag alone; only its state in the hierarchy
  // changes.
  EXPECT_TRUE(child->gameObject().activeSelf());
  EXPECT_FALSE(child->gameObject().activeInHierarchy());
}

TEST_F(LifecycleTest, StartRunsOnceAndOnlyWhileEnabled) {
  Probe* p = Make("a");
  p->gameObject().SetActive(false);
  Take();
  Step();
  EXPECT_TRUE(Take().empty()) << "a disabled behaviour gets no Start";
  p->gameObject().SetActive(true);
  Step();
  // OnEnable comes from SetActive itself, while Start waits for the next frame.
  EXPECT_EQ(Take(), (L{"a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
  p->gameObject().SetActive(false);
  p->gameObject().SetActive(true);
  Take();
  Step();
  EXPECT_EQ(Take(), (L{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsMadeDuringAFrameStartOnTheNextOne) {
  Probe* a = Make("a");
  Probe* made = nullptr;
  a->onHook = [&](Probe&, const std::string& hook) {
    // Without the check on made, the second Step would create another object.
    if (hook == "Update" && !made) made = Make("b");
  };
  Take();
  Step();
  // The new object awakes at once inside a's Update but gets no LateUpdate in this frame; its
  // Start opens the next one.
  EXPECT_EQ(Take(), (L{"a:Start", "a:FixedUpdate", "a:Update", "b:Awake", "b:OnEnable", "a:LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (L{"b:Start", "a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update", "a:LateUpdate",
                       "b:LateUpdate"}));
}

TEST_F(LifecycleTest, UpdateFollowsCreationOrderAfterReactivation) {
  Probe* a = Make("a");
  Probe* b = Make("b");
  Step();
  // Switching a off and on enables it later than b, so an order based on enabling would now run b
  // first.
  a->gameObject().SetActive(false);
  a->gameObject().SetActive(true);
  Take();
  Step();
  EXPECT_EQ(Take(), (L{"a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
  (void)b;
}

TEST_F(LifecycleTest, HooksMayDeactivateAndDestroyOthersMidWalk) {
  Probe* a = Make("a");
  Probe* b = Make("b");
  Probe* c = Make("c");
  Step();
  a->onHook = [&](Probe&, const std::string& hook) {
    if (hook == "Update") {
      b->gameObject().SetActive(false);
      engine.scene().Destroy(&c->gameObject());
    }
  };
  Ref<Probe> cref(c);
  Take();
  Step();
  // b is off at once; c runs until the end of the frame, then goes.
  EXPECT_EQ(Take(), (L{"a:FixedUpdate", "b:FixedUpdate", "c:FixedUpdate", "a:Update", "b:OnDisable", "c:Update",
                       "a:LateUpdate", "c:LateUpdate", "c:OnDisable", "c:OnDestroy"}));
  EXPECT_FALSE(cref);
  // The callback uses c, which no longer exists, so it must be removed before the next Update.
  a->onHook = nullptr;
  Step();
  EXPECT_EQ(Take(), (L{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesChildrenAndSkipsNeverAwokenOnes) {
  Probe* root = Make("root");
  Probe* child = Make("child", &root->transform());
  // Never awoken, so it gets neither OnDisable nor OnDestroy, yet it is removed with its parent:
  // its Ref turns false and the object count drops to 0.
  Probe* asleep = Make("asleep", &root->transform(), false);
  Ref<Probe> c(child), s(asleep);
  Take();
  engine.scene().Destroy(&root->gameObject());
  EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
  Step();
  EXPECT_EQ(Take(), (L{"root:Start", "child:Start", "root:FixedUpdate", "child:FixedUpdate", "root:Update",
                       "child:Update", "root:LateUpdate", "child:LateUpdate", "root:OnDisable", "root:OnDestroy",
                       "child:OnDisable", "child:OnDestroy"}));
  EXPECT_FALSE(c);
  EXPECT_FALSE(s);
  EXPECT_EQ(engine.scene().objectCount(), 0u);
}

TEST_F(LifecycleTest, ActivatingInsideOnEnableIsSafe) {
  Probe* root = Make("root", nullptr, false);
  Probe* child = Make("child", &root->transform());
  // The root is switched off while its own activation is still walking through the children. Both
  // probes must end disabled, with each OnEnable matched by one OnDisable.
  child->onHook = [&](Probe&, const std::string& hook) {
    if (hook == "OnEnable") root->gameObject().SetActive(false);
  };
  root->gameObject().SetActive(true);
  EXPECT_FALSE(root->gameObject().activeInHierarchy());
  EXPECT_FALSE(child->gameObject().activeInHierarchy());
  EXPECT_FALSE(child->isActiveAndEnabled());
  EXPECT_EQ(Take(), (L{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable", "root:OnDisable",
                       "child:OnDisable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButDoesNotEnable) {
  auto* go = GameObject::Create("a");
  // Made without Make, so the object is switched off first; otherwise Awake would run before the
  // id is set.
  go->SetActive(false);
  auto* p = go->AddComponent<Probe>();
  p->id = "a";
  // Awake depends on the object being active, OnEnable on the behaviour being enabled as well.
  p->SetEnabled(false);
  go->SetActive(true);
  EXPECT_EQ(Take(), (L{"a:Awake"}));
  p->SetEnabled(true);
  EXPECT_EQ(Take(), (L{"a:OnEnable"}));
}

TEST_F(LifecycleTest, TemplateHooksRunAfterTheBuilderFinished) {
  Template t{"probe", [](Transform* parent) {
               auto* go = GameObject::Create("t", parent);
               auto* p = go->AddComponent<Probe>();
               p->id = "t";
               // Logged after the probe was added to an active object, yet ahead of its Awake:
               // hooks are held back until the builder returns.
               if (g_log) g_log->push_back("built");
               auto* kid = GameObject::Create("k", &go->transform());
               kid->AddComponent<Probe>()->id = "k";
               return go;
             }};
  GameObject* a = Instantiate(t);
  GameObject* b = Instantiate(t);
  EXPECT_NE(a, b);
  EXPECT_EQ(Take(), (L{"built", "t:Awake", "t:OnEnable", "k:Awake", "k:OnEnable", "built", "t:Awake", "t:OnEnable",
                       "k:Awake", "k:OnEnable"}));
  // A template without a builder gives null.
  EXPECT_EQ(Instantiate(Template{}), nullptr);
}

TEST_F(LifecycleTest, SceneLoadKeepsMarkedRootsOnly) {
  engine.RegisterScene(0, "one", [&](Scene&) { Make("one"); });
  engine.RegisterScene(1, "two", [&](Scene&) { Make("two"); });
  ASSERT_TRUE(engine.LoadScene(0));
  Probe* kept = Make("kept");
  // Without this mark the object would go with scene one; with it, the load sends it no hooks at
  // all.
  engine.scene().DontDestroyOnLoad(&kept->gameObject());
  Take();
  engine.LoadScene(1);  // between frames: at once
  EXPECT_EQ(Take(), (L{"one:OnDisable", "one:OnDestroy", "two:Awake", "two:OnEnable"}));
  EXPECT_EQ(engine.sceneIndex(), 1);
  // An unknown index is refused and the current scene stays, so the kept object can still be
  // found.
  EXPECT_FALSE(engine.LoadScene(7));
  EXPECT_NE(engine.scene().Find("kept"), nullptr);
}

TEST_F(LifecycleTest, SceneLoadRequestedInAFrameHappensAtItsEnd) {
  engine.RegisterScene(0, "one", [&](Scene&) { Make("one"); });
  engine.RegisterScene(1, "two", [&](Scene&) { Make("two"); });
  engine.LoadScene(0);
  Step();
  Probe* one = engine.scene().FindObjectOfType<Probe>();
  one->onHook = [&](Probe&, const std::string& h) {
    // Called from a hook of an object that the load will destroy. Waiting until the end of the
    // frame lets this callback finish and gives the old scene its LateUpdate.
    if (h == "Update") engine.LoadScene(1);
  };
  Take();
  Step();
  EXPECT_EQ(Take(), (L{"one:FixedUpdate", "one:Update", "one:LateUpdate", "one:OnDisable", "one:OnDestroy",
                       "two:Awake", "two:OnEnable"}));
}

}  // namespace
}  // namespace engine
