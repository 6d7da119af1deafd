// Texts laid out in their rectangle: alignment, wrapping, best fit, colour runs.
#include <gtest/gtest.h>

#include "UiTestScene.hpp"
#include "engine/ui/Text.hpp"

namespace engine::test {
namespace {

struct Box {
  // The limits start inverted so that the first vertex replaces all four. With no vertices x0
  // stays above x1, which a caller can test for.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};

Box Bounds(const std::vector<UiVertex>& quads) {
  Box b;
  for (const UiVertex& v : quads) {
    b.x0 = std::min(b.x0, v.position.x);
    b.y0 = std::min(b.y0, v.position.y);
    b.x1 = std::max(b.x1, v.position.x);
    b.y1 = std::max(b.y1, v.position.y);
  }
  return b;
}

// The members initialise each other in declaration order: the node needs the scene and the text
// needs the node, so they must not be reordered.
struct TextScene {
  UiTestScene s;
  GameObject* go = s.Node("label", nullptr, {0, 0}, {600, 300});
  Text* text = go->AddComponent<Text>();
  // Each call fills a new vector, so its size counts the vertices of one build only.
  std::vector<UiVertex> Mesh() {
    std::vector<UiVertex> out;
    text->BuildMesh(out);
    return out;
  }
};

TEST(UiText, NineWayAlignmentPlacesTheTextInItsRectangle) {
  // The rectangle is 600 x 300 centred on its pivot: x in -300..300, y in -150..150.
  enum H { L, C, R };
  enum V { T, M, B };
  const struct {
    TextAnchor anchor;
    H h;
    V v;
  } cases[] = {
      {TextAnchor::UpperLeft, L, T},   {TextAnchor::UpperCenter, C, T}, {TextAnchor::UpperRight, R, T},
      {TextAnchor::MiddleLeft, L, M},  {TextAnchor::MiddleCenter, C, M}, {TextAnchor::MiddleRight, R, M},
      {TextAnchor::LowerLeft, L, B},   {TextAnchor::LowerCenter, C, B}, {TextAnchor::LowerRight, R, B},
  };
  for (const auto& c : cases) {
    TextScene t;
    t.text->text = "Race";
    t.text->fontSize = 60;
    t.text->alignment = c.anchor;
    const Box b = Bounds(t.Mesh());
    // At size 60 this allows 21 units. That is far less than the 150 or 300 between neighbouring
    // anchor positions, so a wrong anchor still fails.
    const float slack = 60 * 0.35f;  // side bearings, ascent and descent
    const std::string what = "anchor " + std::to_string(int(c.anchor));
    // An empty mesh would leave the inverted starting box, so the case ends here before its edges
    // are compared.
    ASSERT_LT(b.x0, b.x1) << what;
    if (c.h == L) { EXPECT_NEAR(b.x0, -300, slack) << what; }
    if (c.h == C) { EXPECT_NEAR((b.x0 + b.x1) / 2, 0, slack) << what; }
    if (c.h == R) { EXPECT_NEAR(b.x1, 300, slack) << what; }
    if (c.v == T) { EXPECT_NEAR(b.y1, 150, slack) << what; }
    if (c.v == M) { EXPECT_NEAR((b.y0 + b.y1) / 2, 0, slack) << what; }
    if (c.v == B) { EXPECT_NEAR(b.y0, -150, slack) << what; }
    // Whatever the anchor, the glyphs may pass the sides by one unit at most. The wider slack
    // above is for where the text sits, not for overflow.
    EXPECT_GE(b.x0, -300 - 1) << what;
    EXPECT_LE(b.x1, 300 + 1) << what;
  }
}

TEST(UiText, WrapsAtTheRectangleWidthUnlessTurnedOff) {
  TextScene t;
  t.text->text = "collect every letter of the word to win a new ball";
  t.text->fontSize = 48;
  EXPECT_GT(t.text->layout().lineCount, 1);
  const Box wrapped = Bounds(t.Mesh());
  EXPECT_LE(wrapped.x1 - wrapped.x0, 600 + 1);

  // Only the flag changes here. The next layout() must pick it up without a rebuild being asked
  // for.
  t.text->wrap = false;
  EXPECT_EQ(t.text->layout().lineCount, 1);
  const Box line = Bounds(t.Mesh());
  EXPECT_GT(line.x1 - line.x0, 600);
}

TEST(UiText, BestFitShrinksUntilTheTextFitsAndNeverGrowsPastTheMaximum) {
  TextScene t;
  t.text->text = "one two three four five six seven eight nine ten eleven twelve thirteen fourteen";
  t.text->fontSize = 120;
  EXPECT_GT(t.text->layout().size.y, 300);  // overflows at its own size

  t.text->bestFit = true;
  t.text->bestFitMinSize = 10;
  t.text->bestFitMaxSize = 120;
  // The size is resolved from the text and the rectangle, and fontSize itself stays at 120.
  const int fitted = t.text->resolvedFontSize();
  EXPECT_LT(fitted, 120);
  EXPECT_GE(fitted, 10);
  EXPECT_LE(t.text->layout().size.y, 300.5f);

  t.text->text = "Hi";
  // fontSize and the maximum are both 120 at this point, so it takes the next check, with the
  // maximum lowered to 50, to show that the maximum is the one that limits.
  EXPECT_EQ(t.text->resolvedFontSize(), 120);
  t.text->bestFitMaxSize = 50;
  EXPECT_EQ(t.text->resolvedFontSize(), 50);

  // Nothing fits: the minimum, overflowing.
  t.text->text = std::string(2000, 'W');
  t.text->bestFitMaxSize = 120;
  EXPECT_EQ(t.text->resolvedFontSize(), 10);
}

TEST(UiText, ColourTagsTintTheirGlyphsAndAreNotShown) {
  TextScene t;
  t.text->color = Color(1, 1, 1, 0.5f);
  t.text->text = "A<COLOR=#FF0000>B</COLOR>C";  // upper-cased markup, as the store writes it
  EXPECT_EQ(t.text->shownText(), "ABC");
  const auto quads = t.Mesh();
  // Each shown glyph is a quad of four vertices, so three letters give 12, and indices 0, 4 and 8
  // are the first corners of A, B and C.
  ASSERT_EQ(quads.size(), 3u * 4u);
  EXPECT_EQ(quads[0].color, Color(1, 1, 1, 0.5f));
  // The tag supplies red, green and blue only. The alpha of 0.5 still comes from the text's own
  // colour, so fading a text fades its tinted runs too.
  EXPECT_EQ(quads[4].color, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(quads[8].color, Color(1, 1, 1, 0.5f));

  // With rich text off the markup is ordinary text and the tags are shown as written.
  t.text->richText = false;
  EXPECT_EQ(t.text->shownText(), t.text->text);
}

TEST(UiText, ChangesAfterALayoutAreSeen) {
  TextScene t;
  t.text->text = "ab";
  EXPECT_EQ(t.Mesh().size(), 8u);
  t.text->text = "abc";
  EXPECT_EQ(t.Mesh().size(), 12u);
  // Measured before the size changes, since a later Mesh() call already uses the new size.
  const Box small = Bounds(t.Mesh());
  t.text->fontSize = 80;
  const Box big = Bounds(t.Mesh());
  EXPECT_GT(big.x1 - big.x0, small.x1 - small.x0);
  t.text->color = Color(0, 1, 0, 1);
  EXPECT_EQ(t.Mesh()[0].color, Color(0, 1, 0, 1));
  // Resizing the rectangle moves a right-aligned text with its edge.
  t.text->alignment = TextAnchor::UpperRight;
  const float before = Bounds(t.Mesh()).x1;
  // The pivot is central, so widening from 600 to 800 moves the right edge from 300 to 400, and
  // the text has to follow by 100.
  t.go->rectTransform()->SetSizeDelta({800, 300});
  EXPECT_NEAR(Bounds(t.Mesh()).x1 - before, 100, 1);
}

TEST(UiText, EmptyTextDrawsNothing) {
  TextScene t;
  EXPECT_TRUE(t.Mesh().empty());
  // Tags without letters between them leave no glyphs, so markup alone must behave like an empty
  // string.
  t.text->text = "<color=#ff0000></color>";
  EXPECT_TRUE(t.Mesh().empty());
}

}  // namespace
}  // namespace engine::test
