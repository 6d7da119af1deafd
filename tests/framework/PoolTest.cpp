/*
 * Checks how a pool hands out, takes back and reorders its elements. The fixture gives the pool a
 * template whose factory numbers each clone, so a test can tell a reused element from a new one by
 * pointer, name or the count of factory runs. Elements go back through Node::Destroy(true), after
 * which the tests read the element list and the index and capacity parameters. Live elements fill
 * the front of the list and idle ones the rest; the index parameter is the position of the last
 * live one, or -1 when there is none.
 */
#include <algorithm>

#include "FrameworkFixture.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "framework/Pool.hpp"

namespace Quib::test {
namespace {

class PoolTest : public FrameworkTest {
 protected:
  PoolTest() {
    // The log is reached through a static accessor and outlasts a test, so lines from an earlier
    // test would otherwise be counted here.
    LoggingNode::Log().clear();
    // The factory reads made and withParticles each time it runs, so a test can flip withParticles
    // between two Create calls and get different clones.
    pool->reference = {"item", [this](engine::Transform* parent) {
                         auto* go = engine::GameObject::Create("item" + std::to_string(made++), parent);
                         if (withParticles) go->AddComponent<engine::ParticleSystem>();
                         go->AddComponent<LoggingNode>();
                         return go;
                       }};
  }

  Pool* pool = engine::GameObject::Create("pool")->AddComponent<Pool>();
  int made = 0;
  bool withParticles = false;

  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (Node* n : pool->elements) out.push_back(n->gameObject().name());
    return out;
  }
  // A release swaps two elements, so both must get their stored index updated; a stale one would
  // make a later release act on the wrong element.
  void ExpectIndexesMatchPositions() const {
    for (size_t i = 0; i < pool->elements.size(); ++i) EXPECT_EQ(pool->elements[i]->poolIndex, int(i));
  }
};

TEST_F(PoolTest, ReleasedElementSwapsBehindTheLiveOnesAndIsReusedFirst) {
  Node* a = pool->Create();
  Node* b = pool->Create();
  Node* c = pool->Create();
  ASSERT_TRUE(a && b && c);
  // Releasing position 0 swaps it with the last live element at position 2, then the index drops
  // from 2 to 1. The next Create moves the index back to 2, where item0 now waits.
  a->Destroy(true);
  EXPECT_EQ(Names(), (std::vector<std::string>{"item2", "item1", "item0"}));
  EXPECT_EQ(pool->Count(), 2);
  EXPECT_EQ(pool->parameters.index, 1);
  EXPECT_EQ(pool->parameters.capacity, 3);
  ExpectIndexesMatchPositions();
  EXPECT_EQ(pool->Create(), a);
  EXPECT_EQ(made, 3);
}

TEST_F(PoolTest, TheOnlyLiveElementComesBackAndIsReusedWithoutCloning) {
  Node* a = pool->Create();
  a->Destroy(true);
  EXPECT_EQ(pool->Count(), 0);
  EXPECT_EQ(pool->parameters.index, -1);
  EXPECT_EQ(pool->Create(), a);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(a->states.create);
  EXPECT_TRUE(a->gameObject().activeSelf());
}

TEST_F(PoolTest, ClearMakesEveryElementIdleWithoutReleaseHooks) {
  std::vector<Node*> live;
  for (int i = 0; i < 8; ++i) live.push_back(pool->Create());
  for (int i = 0; i < 3; ++i) live[size_t(i)]->Destroy(true);
  // A copy, not a reference, so a reordering inside Clear would show up in the comparison.
  const auto order = pool->elements;
  LoggingNode::Log().clear();
  pool->Clear();
  EXPECT_EQ(pool->Count(), 0);
  EXPECT_EQ(pool->parameters.index, -1);
  EXPECT_EQ(pool->parameters.capacity, 8);
  EXPECT_EQ(pool->elements, order);
  for (Node* n : pool->elements) {
    EXPECT_FALSE(n->gameObject().activeSelf());
    EXPECT_TRUE(n->states.pool);
    EXPECT_FALSE(n->states.create);
  }
  const auto& log = LoggingNode::Log();
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.ends_with(":release"); }), 0);
  // Eight were live and three were released before the log was emptied, so Clear has five left to
  // switch off.
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.ends_with(":deactivated"); }), 5);
  // Everything is handed out again before anything new is cloned.
  for (int i = 0; i < 8; ++i) pool->Create();
  EXPECT_EQ(made, 8);
}

TEST_F(PoolTest, WithoutATemplateNothingIsHandedOutAndTheCountersStay) {
  Node* a = pool->Create();
  a->Destroy(true);
  // With no factory, Create can still serve idle elements. Once these run out it returns null, and
  // the failed call must not move the index or raise the capacity.
  pool->reference = {};
  EXPECT_EQ(pool->Create(), a);  // an idle element is still there
  EXPECT_EQ(pool->Create(), nullptr);
  EXPECT_EQ(pool->Count(), 1);
  EXPECT_EQ(pool->parameters.index, 0);
  EXPECT_EQ(pool->parameters.capacity, 1);
  a->Destroy(true);
  EXPECT_EQ(pool->Count(), 0);
}

TEST_F(PoolTest, ReleasingAnElementThatIsNotLiveLeavesThePoolAlone) {
  Node* a = pool->Create();
  Node* b = pool->Create();
  b->Destroy(true);
  const auto order = pool->elements;
  // An idle element switched off again, and an index past the live ones.
  b->Destroy(false);
  // Only position 0 is live: 1 is the idle element, 7 lies past the list and -1 before it. None
  // may cause a swap or lower the count.
  pool->Destroy(1);
  pool->Destroy(7);
  pool->Destroy(-1);
  EXPECT_EQ(pool->elements, order);
  EXPECT_EQ(pool->Count(), 1);
  EXPECT_EQ(pool->Element(), a);
  ExpectIndexesMatchPositions();
}

TEST_F(PoolTest, AnElementReleasedBeforeItsFirstFrameStaysIdle) {
  Node* a = pool->Create();
  a->Destroy(true);
  Step();  // its first frame finds it not created and switches it off
  EXPECT_EQ(pool->Count(), 0);
  EXPECT_EQ(pool->Create(), a);
  // A second frame after the reuse shows that the switch-off from the idle time does not carry
  // over to the element now live.
  Step();
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_EQ(pool->Count(), 1);
}

TEST_F(PoolTest, CloseParticleStopsOnlyLiveElementsThatHaveParticles) {
  withParticles = true;
  Node* idle = pool->Create();
  Node* live = pool->Create();
  withParticles = false;
  Node* plain = pool->Create();
  // The live range now holds one element with particles and one without, so CloseParticle has to
  // get past a missing particle system.
  idle->Destroy(true);
  auto* idlePs = idle->GetComponents().particle;
  auto* livePs = live->GetComponents().particle;
  ASSERT_TRUE(idlePs && livePs);
  livePs->Play();
  pool->CloseParticle();
  EXPECT_FALSE(livePs->isEmitting());
  EXPECT_EQ(plain->GetComponents().particle, nullptr);
  EXPECT_TRUE(plain->gameObject().activeSelf());
}

TEST_F(PoolTest, ClonesLiveUnderThePoolAndKnowTheirPool) {
  Node* a = pool->Create();
  EXPECT_EQ(a->transform().parent(), &pool->transform());
  EXPECT_EQ(a->pool.get(), pool);
  EXPECT_TRUE(a->states.pool);
  EXPECT_EQ(pool->Element(0), a);
  EXPECT_EQ(pool->Element(1), nullptr);
}

}  // namespace
}  // namespace Quib::test
