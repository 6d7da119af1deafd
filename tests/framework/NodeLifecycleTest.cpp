/*
 * Checks which hooks a node runs, and in what order, as it is added, created, destroyed, pooled,
 * switched off and deleted. LoggingNode writes each hook into one shared log, and most tests clear
 * that log just before the step they examine, so the expected list holds that step alone. Adding a
 * node to an object starts and activates it, but it counts as created only after Create, and
 * several rules turn on that difference. Where the first frame or a running tween matters, the
 * test steps the engine itself.
 */
#include <algorithm>

#include "FrameworkFixture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "framework/Node_Physics.hpp"
#include "framework/Pool.hpp"
#include "framework/Tweener_Move.hpp"

namespace Quib::test {
namespace {

using Log = std::vector<std::string>;

class NodeLifecycleTest : public FrameworkTest {
 protected:
  // The log is static and outlives each test, so it has to be emptied before the next one starts.
  NodeLifecycleTest() { LoggingNode::Log().clear(); }
  Log& log() { return LoggingNode::Log(); }
};

TEST_F(NodeLifecycleTest, CreationRunsOnStartOnceWithTheCacheFilled) {
  auto* go = engine::GameObject::Create("a");
  // The renderer goes on before the node, because the cache is expected to be filled as soon as
  // the node has been added.
  go->AddComponent<engine::SpriteRenderer>();
  auto* node = go->AddComponent<LoggingNode>();
  EXPECT_TRUE(node->isComponentsInited);
  EXPECT_NE(node->GetComponents().spriteRenderer, nullptr);
  EXPECT_EQ(node->GetComponents().rigidBody, nullptr);
  EXPECT_EQ(node->GetComponents().rigidBody2d, nullptr);
  EXPECT_EQ(log(), (Log{"a:start", "a:activated"}));
}

TEST_F(NodeLifecycleTest, CreateTwiceRunsTheHandOutOnce) {
  auto* node = Make<LoggingNode>("a");
  node->Create(true);
  log().clear();
  EXPECT_EQ(node->Create(true), node);
  EXPECT_TRUE(log().empty());
  EXPECT_TRUE(node->states.create);
}

TEST_F(NodeLifecycleTest, CreateActivatesThenZeroesVelocityThenRunsOnCreate) {
  auto* go = engine::GameObject::Create("a");
  auto* body = go->AddComponent<engine::Rigidbody>();
  auto* node = go->AddComponent<LoggingNode>();
  // Switching the object off first gives Create an activation to log. The velocity is set
  // afterwards, so that only Create can have zeroed it.
  node->Destroy(false);
  body->SetVelocity({1, 2, 3});
  log().clear();
  node->Create(true);
  EXPECT_EQ(log(), (Log{"a:activated", "a:create"}));
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(GetVelocity(node), engine::Vec3(0));
}

TEST_F(NodeLifecycleTest, DestroyWithActionOnANodeNotCreatedDoesNothing) {
  auto* node = Make<LoggingNode>("a");
  log().clear();
  // Make leaves the node active but not created, so there is nothing to release and the call must
  // leave the object switched on.
  node->Destroy(true);
  EXPECT_TRUE(node->gameObject().activeSelf());
  EXPECT_TRUE(log().empty());
}

TEST_F(NodeLifecycleTest, DestroyWithoutActionDeactivatesEvenWhenNotCreated) {
  auto* node = Make<LoggingNode>("a");
  log().clear();
  node->Destroy(false);
  EXPECT_FALSE(node->gameObject().activeSelf());
  EXPECT_EQ(log(), (Log{"a:stop", "a:deactivated"}));  // the deactivation hook, no release
}

TEST_F(NodeLifecycleTest, ReleaseOfAPooledNodeRunsItsHooksInOrder) {
  auto* poolObject = engine::GameObject::Create("pool");
  auto* pool = poolObject->AddComponent<Pool>();
  pool->reference = {"item", [](engine::Transform* parent) {
                       auto* go = engine::GameObject::Create("item", parent);
                       go->AddComponent<LoggingNode>();
                       return go;
                     }};
  Node* node = pool->Create();
  ASSERT_NE(node, nullptr);
  ASSERT_EQ(pool->Count(), 1);
  log().clear();
  node->Destroy(true);
  // The tweens are stopped twice, once before the deactivation is noted and again before the
  // release hook.
  EXPECT_EQ(log(), (Log{"item:stop", "item:deactivated", "item:stop", "item:release"}));
  EXPECT_EQ(pool->Count(), 0);
}

TEST_F(NodeLifecycleTest, PoolReturnHappensAfterDeactivationAndBeforeRelease) {
  auto* pool = engine::GameObject::Create("pool")->AddComponent<Pool>();
  struct Seen {
    int atDeactivate = -1, atRelease = -1;
  };
  // Static because the member functions of a local class cannot use the enclosing function's
  // ordinary locals. It is reset on the next line in case the test runs more than once in a
  // process.
  static Seen seen;
  seen = {};
  struct CountingNode : Node {
    void OnDeactivated() override {
      Node::OnDeactivated();
      // This is the node's own pool member. Names from the base class are found before the
      // function's local of the same name.
      if (pool) seen.atDeactivate = pool->Count();
    }
    void OnRelease() override {
      if (pool) seen.atRelease = pool->Count();
    }
  };
  pool->reference = {"item", [](engine::Transform* parent) {
                       auto* go = engine::GameObject::Create("item", parent);
                       go->AddComponent<CountingNode>();
                       return go;
                     }};
  pool->Create()->Destroy(true);
  // The pool still counts the node as in use while it is deactivated, and has taken it back by the
  // time OnRelease runs. A value of -1 would mean that the hook saw no pool or never ran.
  EXPECT_EQ(seen.atDeactivate, 1);
  EXPECT_EQ(seen.atRelease, 0);
}

TEST_F(NodeLifecycleTest, FirstFrameSwitchesOffASceneNodeUnlessItIsAutocreatedOrCreated) {
  auto* plain = Make<LoggingNode>("plain");
  auto* automatic = Make<LoggingNode>("auto");
  // Set after the node was added but before the first frame, which is when it takes effect.
  automatic->autocreate = true;
  auto* created = Make<LoggingNode>("created");
  created->Create(true);
  log().clear();
  Step();
  EXPECT_FALSE(plain->gameObject().activeSelf());
  EXPECT_FALSE(plain->states.create);
  EXPECT_TRUE(automatic->gameObject().activeSelf());
  EXPECT_TRUE(automatic->states.create);
  EXPECT_EQ(std::count(log().begin(), log().end(), "auto:create"), 1);
  EXPECT_EQ(std::count(log().begin(), log().end(), "plain:release"), 0);
  // Its create hook ran before the log was cleared, so the first frame must not run it again.
  EXPECT_EQ(std::count(log().begin(), log().end(), "created:create"), 0);
  EXPECT_TRUE(created->gameObject().activeSelf());
}

TEST_F(NodeLifecycleTest, DeletingTheObjectRunsOnReleaseOnceMore) {
  auto* node = Make<LoggingNode>("a");
  node->Create(true);
  node->Destroy(true);
  // The release caused by Destroy is already logged, so clearing here leaves only the one that
  // deletion causes.
  log().clear();
  engine.scene().Destroy(&node->gameObject());
  Step();
  EXPECT_EQ(std::count(log().begin(), log().end(), "a:release"), 1);
}

TEST_F(NodeLifecycleTest, DeactivationStopsTheNodesTweens) {
  auto* node = Make<Node>("a");
  node->Create(true);
  Move(node, 1, 10, 0, 0);
  Step(10);
  node->gameObject().SetActive(false);
  // Read after the object is switched off. Switching it on again and running 60 more frames, one
  // second, must not resume the move.
  const float x = node->transform().localPosition().x;
  node->gameObject().SetActive(true);
  Step(60);
  EXPECT_FLOAT_EQ(node->transform().localPosition().x, x);
  EXPECT_TRUE(node->GetTweens().empty());
}

TEST_F(NodeLifecycleTest, AudioNodeMovesItselfToTheSceneRoot) {
  auto* parent = engine::GameObject::Create("parent");
  // The node is made as a child of parent, so a null parent afterwards shows that it detached
  // itself.
  auto* node = Make<AudioNode>("sound", false, &parent->transform());
  EXPECT_EQ(node->transform().parent(), nullptr);
}

}  // namespace
}  // namespace Quib::test
