/*
 * Checks the steps that functions such as Move, Scale, Delay and Fade append to a node's chain.
 * The first step opens a chain in node->sequence, later ones join it, and node->Sequence closes
 * it, so the next step starts another chain that runs alongside. Finish puts a callback between
 * steps, while Name and Loops apply to the chain as a whole. The tests build chains, move time
 * with Run or Step, and read transforms, colours or callbacks; runs last a little longer than the
 * steps to leave room for whole frames.
 */
#include <cmath>

#include "FrameworkFixture.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Tweener_Color.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "framework/Tweener_Progress.hpp"
#include "framework/Tweener_Rotate.hpp"
#include "framework/Tweener_Scale.hpp"

namespace Quib::test {
namespace {

class TweenerTest : public FrameworkTest {
 protected:
  // Both nodes start out live, and Create returns the node itself, so the calls can be chained
  // here.
  Node* node = Make<Node>("a")->Create(true);
  Node* other = Make<Node>("b")->Create(true);
  std::vector<std::string> log;
  std::function<void()> Mark(const std::string& s) {
    return [this, s] { log.push_back(s); };
  }
  float X(const Node* n) const { return n->transform().localPosition().x; }
};

TEST_F(TweenerTest, ABracedChainRunsItsStepsInWrittenOrder) {
  // C++ evaluates the items of a braced list from left to right, which ordinary call arguments do
  // not guarantee. Each item appends its step when evaluated, so the written order becomes the
  // playing order.
  node->Sequence({Move(node, 0.5, 4, 0, 0, engine::Ease::Linear), Finish(node, Mark("moved")),
                  Delay(node, 0.5), Finish(node, Mark("waited")), Scale(node, 0.5, 2, engine::Ease::Linear),
                  Finish(node, Mark("scaled")), Name(node, "chain")});
  EXPECT_FALSE(node->sequence.has_value());
  ASSERT_EQ(node->GetTweens().size(), 1u);
  EXPECT_EQ(node->GetTweens()[0].id(), "chain");
  // The move runs to 0.5 s, the wait to 1.0 s and the scale to 1.5 s. The checks fall at 0.25 s,
  // half way to 4, at 0.75 s inside the wait, and at 1.75 s after the end.
  Run(0.25);
  EXPECT_NEAR(X(node), 2, 0.1);
  EXPECT_TRUE(log.empty());
  Run(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"moved"}));
  EXPECT_FLOAT_EQ(node->transform().localScale().x, 1);
  Run(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "waited", "scaled"}));
  EXPECT_FLOAT_EQ(node->transform().localScale().x, 2);
}

TEST_F(TweenerTest, StepsOutsideASequenceCallShareTheOpenChain) {
  Move(node, 0.5, 2, 0, 0);
  // This step joins the chain behind the first move and starts at 0.5 s, which is why there is
  // still one tween.
  Move(node, 0.5, 2, 3, 0);
  ASSERT_TRUE(node->sequence.has_value());
  EXPECT_EQ(node->GetTweens().size(), 1u);
  // Closing it makes the next step open a second chain that runs alongside.
  node->Sequence();
  Scale(node, 0.5, 2);
  EXPECT_EQ(node->GetTweens().size(), 2u);
  // At 0.6 s the first move is done and the second is only 0.1 s in, while the scale has finished
  // in its own chain.
  Run(0.6);
  EXPECT_NEAR(X(node), 2, 1e-4);
  EXPECT_LT(GetPositionY(node), 3);
  EXPECT_FLOAT_EQ(node->transform().localScale().x, 2);
  Run(0.5);
  EXPECT_NEAR(GetPositionY(node), 3, 1e-4);
}

TEST_F(TweenerTest, AChainKilledWhileOpenDoesNotSwallowTheNextSteps) {
  Move(node, 1, 5, 0, 0);
  node->StopTweens();
  // The node still holds the killed chain. The next step must notice this and open a new one,
  // because steps added to a dead chain would never play.
  ASSERT_TRUE(node->sequence.has_value());  // still open: nothing closed it
  Move(node, 0.5, 0, 7, 0);
  Run(0.6);
  EXPECT_NEAR(GetPositionY(node), 7, 1e-4);
  EXPECT_FLOAT_EQ(X(node), 0);
}

// A pooled node is stopped mid-chain and handed out again at once, as shards and bursts are.
TEST_F(TweenerTest, ANodeStoppedMidChainAndReusedRunsOnlyItsNewChain) {
  int oldFinishes = 0, newFinishes = 0;
  node->Sequence({Move(node, 0.5, 4, 0, 0), Finish(node, [&oldFinishes] { ++oldFinishes; })});
  Run(0.25);
  node->Destroy(true);
  node->Create(true);
  // The pool must not grow, which proves that the new chain took over the old slots. That is the
  // risky case: a leftover handle to the old chain could now reach the new one.
  const int pool = tweens.poolSize();
  node->Sequence({Scale(node, 0.5, 2), Finish(node, [&newFinishes] { ++newFinishes; })});
  ASSERT_EQ(tweens.poolSize(), pool) << "the new chain should take the stopped one's slots";
  ASSERT_EQ(node->GetTweens().size(), 1u) << "the stopped chain is forgotten";
  EXPECT_TRUE(node->GetTweens()[0].IsPlaying());
  // The move was cut off part way, so x has some value on the way to 4, and it must stay there
  // while the new chain runs.
  const float xAtStop = X(node);
  Run(1);
  EXPECT_EQ(oldFinishes, 0);
  EXPECT_EQ(newFinishes, 1);
  EXPECT_FLOAT_EQ(X(node), xAtStop) << "the stopped move came back";
  EXPECT_FLOAT_EQ(node->transform().localScale().x, 2);
}

TEST_F(TweenerTest, StopTweenByNameReachesOtherNodesToo) {
  node->Sequence({Scale(node, 1, 3), Name(node, "tween.show")});
  other->Sequence({Scale(other, 1, 3), Name(other, "tween.show")});
  other->Sequence({Move(other, 1, 5, 0, 0), Name(other, "keep")});
  Run(0.25);
  // The name is looked up across nodes, so the other node's show tween stops as well, but its
  // chain with another name goes on to 5.
  node->StopTween("tween.show");
  const float stoppedAt = other->transform().localScale().x;
  EXPECT_GT(stoppedAt, 1);
  Run(1);
  EXPECT_FLOAT_EQ(other->transform().localScale().x, stoppedAt);
  EXPECT_NEAR(X(other), 5, 1e-4);
  EXPECT_TRUE(node->GetTweens().empty());
}

TEST_F(TweenerTest, GetTweenFindsOnlyAPlayingSequenceNewestFirst) {
  node->Sequence({Move(node, 5, 1, 0, 0), Name(node, "x")});
  // The newest chain is last in the list, so its handle is taken before the next one is added.
  const engine::Sequence older = node->GetTweens().back();
  node->Sequence({Delay(node, 0.1), Name(node, "x")});
  node->Sequence({Move(node, 5, 1, 0, 0), Name(node, "x")});
  engine::Sequence paused = node->GetTweens().back();
  paused.Pause();
  Run(0.5);  // the short one has finished
  // Three chains share the name: the newest is paused, the middle one has finished, and only the
  // oldest still plays. The search must pass over two to find it.
  auto found = node->GetTween("x");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, older);
  EXPECT_FALSE(node->GetTween("y").has_value());
  EXPECT_FALSE(node->GetTween("").has_value());
}

TEST_F(TweenerTest, LoopsRepeatUntilTheNodeIsReleased) {
  int passes = 0;
  node->Sequence({MoveBy(node, 0.25, 1, 0), Complete(node, [&] { ++passes; }), Loops(node)});
  Run(2.1);
  // 2.1 s hold eight full passes of 0.25 s; asking for seven leaves room for frame rounding.
  EXPECT_GE(passes, 7);
  node->Destroy(true);
  const int after = passes;
  // The node is made live again to show that the old loop does not come back with it.
  node->Create(true);
  Run(1);
  EXPECT_EQ(passes, after);
}

TEST_F(TweenerTest, RotateByTurnsTheFullAngleWhileRotateTakesTheShortWay) {
  std::vector<float> seen;
  RotateBy(node, 1, 720, engine::Ease::Linear);
  // 720 degrees is the same orientation as 0, so the short way is no turn at all.
  Rotate(other, 1, 0, 0, 720, engine::Ease::Linear);
  float otherMax = 0;
  for (int i = 0; i < 66; ++i) {
    Step();
    seen.push_back(GetRotationZ(node));
    const float z = GetRotationZ(other);
    // The angle's distance from 0 in either direction, so a tiny negative angle that reads as
    // almost 360 does not count as a large turn.
    otherMax = std::max(otherMax, std::min(z, 360 - z));
  }
  // Half way the spinner has made one full turn: its angle wrapped past 0 twice in all.
  int wraps = 0;
  // The angle only grows, so a drop of more than 180 between two frames means it passed 360 and
  // began again at 0.
  for (size_t i = 1; i < seen.size(); ++i) wraps += seen[i] < seen[i - 1] - 180 ? 1 : 0;
  EXPECT_EQ(wraps, 2);
  EXPECT_LT(otherMax, 1e-3);
}

TEST_F(TweenerTest, RandomDelayLiesBetweenItsBoundsAndDiffersEachTime) {
  std::vector<double> lengths;
  for (int i = 0; i < 4; ++i) {
    Node* n = Make<Node>("d")->Create(true);
    // The length is drawn when the step is added, so it can be read from the chain at once without
    // waiting. A fresh node for each round keeps the delays from adding up in one chain.
    engine::Sequence s = Delay(n, 1, 2);
    n->Sequence();
    lengths.push_back(s.duration());
  }
  for (double d : lengths) {
    EXPECT_GE(d, 1);
    EXPECT_LE(d, 2);
  }
  EXPECT_NE(lengths[0], lengths[1]);
}

// One mix of components on a node; appends tells whether Fade finds anything to animate.
struct FadeCase {
  const char* name;
  bool group, image;
  bool appends;
  // GoogleTest finds this function by argument type and prints the name instead of the raw bytes
  // of the struct.
  friend void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }
};

class FadeTargetTest : public TweenerTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeTargetTest, FadeAnimatesTheFirstPresentComponentOnly) {
  const FadeCase& c = GetParam();
  auto* go = engine::GameObject::CreateUI("ui");
  auto* group = c.group ? go->AddComponent<engine::CanvasGroup>() : nullptr;
  auto* image = c.image ? go->AddComponent<engine::Image>() : nullptr;
  Node* n = go->AddComponent<Node>()->Create(true);
  const engine::Tween t = Fade(n, 0.5, 0.2);
  // With no component to fade, the returned tween is inactive and the node gets no chain.
  EXPECT_EQ(t.IsActive(), c.appends);
  EXPECT_EQ(n->GetTweens().size(), c.appends ? 1u : 0u);
  Run(0.6);
  if (group) {
    EXPECT_NEAR(group->alpha, 0.2f, 1e-4);
  }
  if (image) {
    // When both are present the group alone goes to 0.2 and the image keeps its alpha of 1; fading
    // both would darken the image twice.
    EXPECT_NEAR(image->color.a, group ? 1.0f : 0.2f, 1e-4);
  }
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Targets, FadeTargetTest,
                         ::testing::Values(FadeCase{"GroupBeforeImage", true, true, true},
                                           FadeCase{"ImageAlone", false, true, true},
                                           FadeCase{"GroupAlone", true, false, true},
                                           FadeCase{"Nothing", false, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TweenerTest, ColorSkipsTheCanvasGroupAndAppendsNothingWithoutAColour) {
  auto* go = engine::GameObject::CreateUI("ui");
  go->AddComponent<engine::CanvasGroup>();
  Node* n = go->AddComponent<Node>()->Create(true);
  EXPECT_FALSE(Color(n, 0.5, engine::Color(1, 0, 0, 1)).IsActive());
  EXPECT_TRUE(n->GetTweens().empty());
  // A step that finds no target must not leave an empty chain open for the next step to join.
  EXPECT_FALSE(n->sequence.has_value());
}

TEST_F(TweenerTest, ProgressTweensTheImageFill) {
  auto* go = engine::GameObject::CreateUI("bar");
  auto* image = go->AddComponent<engine::Image>();
  image->SetFillAmount(0);
  Node* n = go->AddComponent<Node>()->Create(true);
  Progress(n, 0.5, 0.75);
  Run(0.6);
  EXPECT_NEAR(image->fillAmount(), 0.75f, 1e-4);
  EXPECT_FALSE(Progress(node, 0.5, 1).IsActive());  // no image
}

TEST_F(TweenerTest, AGivenEaseShapesTheStep) {
  Move(node, 1, 10, 0, 0, engine::Ease::Linear);
  Move(other, 1, 10, 0, 0, engine::Ease::InSine);
  // Half way, the linear move is at 5, while InSine is at 10 x (1 - cos 45°), about 2.9.
  Run(0.5);
  EXPECT_NEAR(X(node), 5, 0.2);
  EXPECT_LT(X(other), 4);
  EXPECT_EQ(node->GetTween(), node->tween);
}

TEST_F(TweenerTest, InterfaceNodesMoveTheirAnchoredPosition) {
  auto* go = engine::GameObject::CreateUI("ui");
  Node* n = go->AddComponent<Node>()->Create(true);
  Move(n, 0.5, 30, 40, 0);
  Run(0.6);
  // A node with a rect transform is moved within its parent's layout, so the result is read from
  // the anchored position.
  EXPECT_NEAR(go->rectTransform()->anchoredPosition().x, 30, 1e-3);
  EXPECT_NEAR(go->rectTransform()->anchoredPosition().y, 40, 1e-3);
}

TEST_F(TweenerTest, NullNodesAreIgnored) {
  // Steps on a null node return an inactive tween, so a caller can go on without checking the node
  // first.
  EXPECT_FALSE(Move(nullptr, 1, 1, 1, 1).IsActive());
  EXPECT_FALSE(Delay(nullptr, 1).IsActive());
  EXPECT_FALSE(Finish(nullptr, [] {}).IsActive());
  EXPECT_FALSE(Fade(nullptr, 1, 0).IsActive());
}

}  // namespace
}  // namespace Quib::test
