/*
 * Checks the free functions that read and write a node's position, rotation, scale, colour,
 * physics, size, parent, trail and progress. Each function works on whichever components the
 * node's object has, so the tests build objects with different components and compare what was
 * written with what the component or the getter then holds. Nodes are added after the components
 * they are to use, because a node caches its components when it is added. A missing component or a
 * null node is an accepted input: reads give a default and writes do nothing.
 */
#include "FrameworkFixture.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Misc.hpp"
#include "framework/Node_Physics.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Progress.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Node_Size.hpp"
#include "framework/Node_Trail.hpp"

namespace Quib::test {
namespace {

using engine::Vec3;

class NodeOperationsTest : public FrameworkTest {
 protected:
  // Two bare nodes, one on an ordinary object and one on an interface object, made anew for each
  // test. Neither has a renderer or a body, so they also serve as the cases without a component.
  Node* scene = Make<Node>("scene");
  Node* ui = Make<Node>("ui", true);
};

void ExpectVec(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(NodeOperationsTest, AxisSettersKeepTheOtherAxes) {
  SetPosition(scene, 1, 2, 3);
  SetPosition(ui, 1, 2, 3);
  SetPositionX(scene, 9);
  SetPositionX(ui, 9);
  ExpectVec(scene->transform().localPosition(), {9, 2, 3});
  // The z of 3 given above is dropped for an interface node, while x and y go to its anchored
  // position.
  ExpectVec(GetPosition(ui), {9, 2, 0});
  EXPECT_FLOAT_EQ(ui->GetComponents().rectTransform->anchoredPosition().y, 2);
  SetPositionY(scene, 8);
  SetPositionZ(scene, 7);
  ExpectVec(GetPosition(scene), {9, 8, 7});
  // The form with two numbers leaves z alone, so the 7 set just before remains.
  SetPosition(scene, 5.0, 6.0);
  ExpectVec(GetPosition(scene), {5, 6, 7});
}

TEST_F(NodeOperationsTest, InterfaceNodesIgnoreZButReportTheLocalZ) {
  SetPosition(ui, 4, 5, 6);
  SetPositionZ(ui, 6);
  EXPECT_FLOAT_EQ(GetPositionZ(ui), 0);
  // Written straight to the transform, past the node functions. GetPositionZ reports this local z,
  // while GetPosition still gives 0 for an interface node.
  ui->transform().SetLocalPosition({0, 0, 2});
  EXPECT_FLOAT_EQ(GetPositionZ(ui), 2);
  EXPECT_FLOAT_EQ(GetPosition(ui).z, 0);
}

TEST_F(NodeOperationsTest, OneNumberRotationResetsXAndYWhileTheAxisSetterKeepsThem) {
  SetRotation(scene, 10, 20, 0);
  // One number is a turn about z alone and clears the 10 and 20 set before it. SetRotationZ below
  // keeps them.
  SetRotation(scene, 30);
  ExpectVec(GetRotation(scene), {0, 0, 30});
  SetRotation(scene, 10, 20, 0);
  SetRotationZ(scene, 30);
  ExpectVec(GetRotation(scene), {10, 20, 30}, 1e-2f);
}

TEST_F(NodeOperationsTest, ScaleSettersAndTheUniformReadOfX) {
  SetScale(scene, 2, 3, 4);
  // The single-number read returns x and ignores the other axes, so a scale of (2, 3, 4) reads as
  // 2.
  EXPECT_FLOAT_EQ(GetScale(scene), 2);
  SetScaleY(scene, 5);
  ExpectVec(scene->transform().localScale(), {2, 5, 4});
  SetScale(scene, 0.5);
  ExpectVec(scene->transform().localScale(), {0.5f, 0.5f, 0.5f});
}

TEST_F(NodeOperationsTest, GetColorFallsBackToOpaqueBlack) {
  auto* go = engine::GameObject::CreateUI("label");
  go->AddComponent<engine::Text>()->color = engine::Color(1, 0, 0, 1);
  Node* text = go->AddComponent<Node>();
  // The label is red yet reads as black: GetColor does not look at a Text, although SetColor does
  // write to one.
  EXPECT_EQ(GetColor(text), engine::Color(0, 0, 0, 1));
  EXPECT_EQ(GetColor(scene), engine::Color(0, 0, 0, 1));
}

TEST_F(NodeOperationsTest, FadeReadsTheSpriteFirstAndWritesEveryAlpha) {
  auto* go = engine::GameObject::Create("sprite");
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  auto* group = go->AddComponent<engine::CanvasGroup>();
  sprite->color = engine::Color(0.2f, 0.4f, 0.6f, 0.3f);
  group->alpha = 0.9f;
  Node* n = go->AddComponent<Node>();
  // The sprite and the group start with different alphas, so reading 0.3 rather than 0.9 shows
  // that the sprite comes first.
  EXPECT_FLOAT_EQ(GetFade(n), 0.3f);
  SetFade(n, 0.5);
  EXPECT_EQ(sprite->color, engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  // With nothing that can fade, the read gives 0, not 1, so a caller cannot take this value as
  // proof that the node is invisible.
  EXPECT_FLOAT_EQ(GetFade(scene), 0);
}

TEST_F(NodeOperationsTest, MeshColourChangesThisObjectsMaterialOnly) {
  auto shared = engine::Material::Create("shared");
  auto* a = engine::GameObject::Create("a");
  auto* b = engine::GameObject::Create("b");
  a->AddComponent<engine::MeshRenderer>(shared);
  b->AddComponent<engine::MeshRenderer>(shared);
  Node* na = a->AddComponent<Node>();
  Node* nb = b->AddComponent<Node>();
  // Colouring one node must give its renderer a material of its own. If the shared one were
  // changed, the second object would turn red as well.
  SetColor(na, 1, 0, 0, 1);
  EXPECT_EQ(GetColor(na), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(GetColor(nb), shared->color());
  EXPECT_EQ(shared->color(), engine::Color(1, 1, 1, 1));
}

TEST_F(NodeOperationsTest, SetColorTouchesEveryColouredComponentButNotTheGroup) {
  auto* go = engine::GameObject::CreateUI("widget");
  auto* image = go->AddComponent<engine::Image>();
  auto* text = go->AddComponent<engine::Text>();
  auto* group = go->AddComponent<engine::CanvasGroup>();
  group->alpha = 0.7f;
  Node* n = go->AddComponent<Node>();
  SetColor(n, engine::Color(0, 1, 0, 0.5f));
  EXPECT_EQ(image->color, engine::Color(0, 1, 0, 0.5f));
  EXPECT_EQ(text->color, engine::Color(0, 1, 0, 0.5f));
  // The group keeps 0.7 although the colour carries an alpha of 0.5. SetFade is the call that
  // writes the group's alpha.
  EXPECT_FLOAT_EQ(group->alpha, 0.7f);
}

TEST_F(NodeOperationsTest, ThreeDimensionalTextTakesColourAndFade) {
  auto* go = engine::GameObject::Create("label");
  auto* text = go->AddComponent<engine::TextMesh>();
  Node* n = go->AddComponent<Node>();
  SetColor(n, 1, 0, 0, 1);
  // Only the alpha changes, so the red set on the line before must survive.
  SetFade(n, 0.25);
  EXPECT_EQ(text->color, engine::Color(1, 0, 0, 0.25f));
  EXPECT_FLOAT_EQ(GetFade(n), 0.25f);
}

TEST_F(NodeOperationsTest, VelocityAxisSettersKeepTheOtherComponents) {
  auto* go = engine::GameObject::Create("body");
  go->AddComponent<engine::Rigidbody>();
  Node* n = go->AddComponent<Node>();
  SetVelocity(n, 1, 2, 3);
  SetVelocityY(n, 5);
  ExpectVec(GetVelocity(n), {1, 5, 3});
  SetAngularVelocity(n, 1, 2);
  ExpectVec(GetAngularVelocity(n), {1, 2, 0});
  // One call clears both the linear and the angular velocity.
  ResetVelocity(n);
  ExpectVec(GetVelocity(n), {0, 0, 0});
  ExpectVec(GetAngularVelocity(n), {0, 0, 0});
  DisableSimulations(n);
  EXPECT_FALSE(GetSimulate(n));
  EnableSimulations(n);
  EXPECT_TRUE(GetSimulate(n));
  SetGravity(n, false);
  EXPECT_FALSE(GetGravity(n));
}

TEST_F(NodeOperationsTest, WithoutABodyPhysicsReadsZeroAndIgnoresWrites) {
  // The scene node has no body, so both writes are dropped and the reads below give zero and
  // false.
  SetVelocity(scene, 1, 2, 3);
  SetForce(scene, 1, 1, 1);
  ExpectVec(GetVelocity(scene), {0, 0, 0});
  EXPECT_FALSE(GetSimulate(scene));
  EXPECT_FALSE(GetGravity(scene));
}

TEST_F(NodeOperationsTest, WidthComesFromTheSpriteThenTheRectangleThenZero) {
  auto* spriteObject = engine::GameObject::Create("sprite");
  auto texture = engine::Texture::Create(200, 100);
  spriteObject->AddComponent<engine::SpriteRenderer>(engine::Sprite::Create(texture));
  Node* sprite = spriteObject->AddComponent<Node>();
  // The scale is there to separate the two reads: GetWidth ignores it and stays at 2, while
  // GetWidthScaled gives 2 * 3 = 6.
  SetScale(sprite, 3);
  EXPECT_FLOAT_EQ(GetWidth(sprite), 2);  // 100 pixels a unit
  EXPECT_FLOAT_EQ(GetHeight(sprite), 1);
  EXPECT_FLOAT_EQ(GetWidthScaled(sprite), 6);
  ui->GetComponents().rectTransform->SetSizeDelta({300, 40});
  EXPECT_FLOAT_EQ(GetWidth(ui), 300);
  EXPECT_FLOAT_EQ(GetHeight(ui), 40);
  EXPECT_FLOAT_EQ(GetWidth(scene), 0);
}

TEST_F(NodeOperationsTest, SetSpriteWithResizeGivesTheImageItsNativeSize) {
  auto* go = engine::GameObject::CreateUI("icon");
  auto* image = go->AddComponent<engine::Image>();
  Node* n = go->AddComponent<Node>();
  auto sprite = engine::Sprite::Create(engine::Texture::Create(64, 32));
  // The last argument asks for the resize, and the rectangle takes the 64 by 32 pixels of the
  // texture.
  SetSprite(n, sprite, true);
  EXPECT_EQ(image->sprite, sprite);
  EXPECT_EQ(go->rectTransform()->sizeDelta(), engine::Vec2(64, 32));
}

TEST_F(NodeOperationsTest, ParentingKeepsTheLocalValues) {
  Node* parent = Make<Node>("parent");
  SetPosition(parent, 10, 0, 0);
  SetPosition(scene, 1, 2, 3);
  // The local position is kept, so the object moves in the world: x becomes 10 + 1 = 11.
  SetParent(scene, parent);
  EXPECT_EQ(GetParent(scene), parent);
  ExpectVec(GetPosition(scene), {1, 2, 3});
  ExpectVec(scene->transform().position(), {11, 2, 3});
  SetParent(scene, nullptr);
  EXPECT_EQ(GetParent(scene), nullptr);
}

TEST_F(NodeOperationsTest, TrailAndProgressNeedTheirComponent) {
  auto* go = engine::GameObject::Create("trail");
  auto* trail = go->AddComponent<engine::TrailRenderer>();
  Node* n = go->AddComponent<Node>();
  // The trail needs a point to begin with, so that the count of 0 after EnableTrail with true
  // shows that it was cleared.
  trail->AddPosition({0, 0, 0});
  DisableTrail(n);
  EXPECT_FALSE(trail->enabled());
  EnableTrail(n, true);
  EXPECT_TRUE(trail->enabled());
  EXPECT_EQ(trail->positionCount(), 0);
  // The object has nothing that shows progress, so the write is dropped and the read gives 0.
  SetProgress(n, 0.5);
  EXPECT_FLOAT_EQ(GetProgress(n), 0);
  EnableTrail(scene, true);  // nothing to do
}

TEST_F(NodeOperationsTest, NullNodesReadDefaults) {
  EXPECT_EQ(GetPosition(nullptr), Vec3(0));
  EXPECT_EQ(GetColor(nullptr), engine::Color(0, 0, 0, 1));
  EXPECT_FLOAT_EQ(GetWidth(nullptr), 0);
  // The setters have no result to compare. The test passes if they return without touching the
  // null node.
  SetPositionX(nullptr, 1);
  SetColor(nullptr, 1, 1, 1, 1);
  ResetVelocity(nullptr);
}

}  // namespace
}  // namespace Quib::test
