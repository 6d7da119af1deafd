// What the canvas hands to the GPU: order, colours after groups, clip rectangles, batches.
#include <gtest/gtest.h>

#include "UiTestScene.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/Text.hpp"

namespace engine::test {
namespace {

// The colour of each quad in drawing order.
std::vector<Color> QuadColors(const UiDrawList& list) {
  // A quad is four consecutive vertices, so stepping by 4 visits the first corner of each one. Its
  // colour stands for the whole quad, and the size of the result is therefore also the number of
  // quads drawn.
  std::vector<Color> out;
  for (size_t i = 0; i < list.vertices.size(); i += 4) out.push_back(list.vertices[i].color);
  return out;
}

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

TEST(UiDrawList, HierarchyOrderParentsFirstThenChildrenThenLaterSiblings) {
  UiTestScene s;
  GameObject* a = s.ImageNode("a", nullptr, {0, 0}, {100, 100}, kRed);
  s.ImageNode("a child", &a->transform(), {0, 0}, {50, 50}, kGreen);
  GameObject* b = s.ImageNode("b", nullptr, {0, 0}, {100, 100}, kBlue);
  UiDrawList list;
  s.ui->BuildDrawList(list);
  EXPECT_EQ(QuadColors(list), (std::vector<Color>{kRed, kGreen, kBlue}));

  b->transform().SetSiblingIndex(0);  // the store's "bring to front" goes the other way
  // Moving a node among its siblings takes its subtree along, so green still follows red directly
  // and the child never ends up separated from its parent.
  a->transform().SetAsLastSibling();
  // The same list is filled a second time without being cleared here. Expecting three colours
  // rather than six also pins down that a build replaces the previous contents.
  s.ui->BuildDrawList(list);
  EXPECT_EQ(QuadColors(list), (std::vector<Color>{kBlue, kRed, kGreen}));
}

TEST(UiDrawList, PositionsAreOnTheVirtualScreen) {
  UiTestScene s;
  GameObject* corner = s.ImageNode("corner", nullptr, {0, 0}, {100, 50});
  // Both anchors sit on the bottom-right corner of the 1080 x 1920 screen, so the pivot lands at
  // (1080 - 20, 0 + 30) = (1060, 30). The pivot is the node's own bottom-right corner, which makes
  // it span 960..1060 across and 30..80 up.
  corner->rectTransform()->Set({1, 0}, {1, 0}, {1, 0}, {-20, 30}, {100, 50});
  UiDrawList list;
  s.ui->BuildDrawList(list);
  ASSERT_EQ(list.vertices.size(), 4u);
  EXPECT_EQ(list.vertices[0].position, Vec2(960, 30));   // bottom-left
  EXPECT_EQ(list.vertices[2].position, Vec2(1060, 80));  // top-right
}

TEST(UiDrawList, GroupAlphaMultipliesDownTheTreeAndHiddenThingsAreLeftOut) {
  UiTestScene s;
  GameObject* panel = s.ImageNode("panel", nullptr, {0, 0}, {400, 400}, Color(1, 1, 1, 0.8f));
  // A group fades the graphic on its own object as well as those below it: the panel ends at 0.8 *
  // 0.5 = 0.4, and the inner image, under two groups, at 1 * 0.5 * 0.5 = 0.25.
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* inner = s.ImageNode("inner", &panel->transform(), {0, 0}, {200, 200}, kRed);
  inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
  // Two different switches are covered: here the Image component is off while its object stays
  // active, and on the next line the whole object is inactive.
  s.ImageNode("disabled", &panel->transform(), {0, 0}, {10, 10})->GetComponent<Image>()->SetEnabled(false);
  s.ImageNode("inactive", &panel->transform(), {0, 0}, {10, 10})->SetActive(false);
  GameObject* faded = s.ImageNode("faded", nullptr, {0, 0}, {10, 10});
  // Zero alpha must drop the quads altogether, for this node and its child, instead of emitting
  // transparent ones. That is why two colours are expected below and not four.
  faded->AddComponent<CanvasGroup>()->alpha = 0;
  s.ImageNode("under faded", &faded->transform(), {0, 0}, {10, 10});

  UiDrawList list;
  s.ui->BuildDrawList(list);
  const auto colors = QuadColors(list);
  ASSERT_EQ(colors.size(), 2u);
  EXPECT_NEAR(colors[0].a, 0.4f, 1e-6f);
  EXPECT_NEAR(colors[1].a, 0.25f, 1e-6f);
  // Fading changes alpha alone. Red stays at 1, so the vertex colours are not premultiplied.
  EXPECT_EQ(colors[1].r, 1.0f);

  // A group's alpha does not touch the graphics' own colours.
  EXPECT_EQ(inner->GetComponent<Image>()->color, kRed);
}

TEST(UiDrawList, MasksClipTheirChildrenAndNestedMasksIntersect) {
  UiTestScene s;
  GameObject* outer = s.ImageNode("outer", nullptr, {0, 0}, {400, 400});  // 340..740 x 760..1160
  outer->AddComponent<Mask>();
  GameObject* inner = s.ImageNode("inner", &outer->transform(), {200, 0}, {400, 200});  // 540..940
  inner->AddComponent<Mask>();
  // Inner is centred at (740, 960), so it spans 540..940 x 860..1060. Cut by outer's 340..740 x
  // 760..1160, that leaves 540..740 x 860..1060 for this node, which is the 200 x 200 clip checked
  // for batch 2.
  s.ImageNode("deep", &inner->transform(), {0, 0}, {50, 50});
  s.ImageNode("after", nullptr, {0, 0}, {50, 50});

  UiDrawList list;
  s.ui->BuildDrawList(list);
  // None of the four images has a sprite, so it is the change of clip rectangle that splits them:
  // outer unclipped, inner clipped by outer, deep clipped by both masks, and after unclipped
  // again.
  ASSERT_EQ(list.batches.size(), 4u);
  EXPECT_FALSE(list.batches[0].clipped);  // the mask's own graphic
  EXPECT_TRUE(list.batches[1].clipped);
  const Rect r1 = list.batches[1].clip;
  EXPECT_EQ(Vec4(r1.x, r1.y, r1.width, r1.height), Vec4(340, 760, 400, 400));
  const Rect r2 = list.batches[2].clip;
  EXPECT_EQ(Vec4(r2.x, r2.y, r2.width, r2.height), Vec4(540, 860, 200, 200));
  EXPECT_FALSE(list.batches[3].clipped);

  // A mask moved fully off its parent's mask leaves nothing to draw inside it.
  inner->rectTransform()->SetAnchoredPosition(Vec2(2000, 0));
  s.ui->BuildDrawList(list);
  // Four quads become three because deep's clip is now empty. Inner's own quad is still listed,
  // since a mask clips its children and not its own graphic.
  EXPECT_EQ(QuadColors(list).size(), 3u);
}

TEST(UiDrawList, BatchesBreakOnlyWhereTheTextureChanges) {
  UiTestScene s;
  // One sprite is shared by both textured images. Separate textures would put them in separate
  // batches.
  auto sprite = Sprite::Create(Texture::Create(4, 4, kWhite));
  auto add = [&](const char* name, bool textured) {
    s.ImageNode(name, nullptr, {0, 0}, {10, 10})->GetComponent<Image>()->sprite = textured ? sprite : nullptr;
  };
  add("plain 1", false);
  add("plain 2", false);
  add("tex 1", true);
  add("tex 2", true);
  GameObject* label = s.Node("label", nullptr, {0, 0}, {300, 100});
  label->AddComponent<Text>()->text = "Go";
  UiDrawList list;
  s.ui->BuildDrawList(list);
  ASSERT_EQ(list.batches.size(), 3u);
  EXPECT_EQ(list.batches[0].texture, nullptr);
  // The count is in vertices: two quads of four make 8.
  EXPECT_EQ(list.batches[0].count, 8u);
  EXPECT_EQ(list.batches[1].texture, sprite->texture.get());
  EXPECT_EQ(list.batches[1].count, 8u);
  EXPECT_EQ(list.batches[2].texture, label->GetComponent<Text>()->font().atlas().get());
  // The two letters of "Go" give one quad each, drawn from the font's atlas, hence 8 vertices and
  // a batch of their own.
  EXPECT_EQ(list.batches[2].count, 8u);
}

TEST(UiDrawList, OnlyEnabledCanvasesDrawAndLaterOnesComeOnTop) {
  UiTestScene s;
  s.ImageNode("first", nullptr, {0, 0}, {10, 10}, kRed);
  GameObject* second = UiTestScene::MakeCanvas();
  GameObject* top = GameObject::CreateUI("top", &second->transform());
  top->AddComponent<Image>()->color = kBlue;
  UiDrawList list;
  s.ui->BuildDrawList(list);
  EXPECT_EQ(QuadColors(list), (std::vector<Color>{kRed, kBlue}));
  // Both images cover the centre of the screen, so the raycast has to choose. It must agree with
  // the drawing order and return the one painted last.
  EXPECT_EQ(&s.ui->Raycast({540, 960}).graphic->gameObject(), top);

  // Disabling the canvas has to remove its content from drawing and from raycasts alike. Otherwise
  // an invisible image would go on catching the pointer.
  second->GetComponent<Canvas>()->SetEnabled(false);
  s.ui->BuildDrawList(list);
  EXPECT_EQ(QuadColors(list), (std::vector<Color>{kRed}));
  EXPECT_EQ(s.ui->Raycast({540, 960}).graphic->gameObject().name(), "first");
}

}  // namespace
}  // namespace engine::test
