/*
 * Checks text layout from the glyph level up to a text component placed in a scene. The font tests
 * feed strings and options to Layout or Measure and compare the returned quads, sizes, line
 * numbers and byte offsets, with no engine or window. Expected values are mostly taken from the
 * font itself, through Measure, LineHeight or an unboxed layout, so they do not hard-code glyph
 * metrics. The last fixture adds a live Engine, because there the text belongs to a GameObject and
 * is checked through its world bounds.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/TextMesh.hpp"

namespace engine {
namespace {

// The zero box is the unboxed case that the alignment test uses as its reference. Wrapping and
// rich text stay at the struct's own defaults, so a test that needs them otherwise sets them on
// the result.
TextLayoutOptions Options(float size, Vec2 box = {0, 0}, TextAlign align = TextAlign::Left,
                          TextVAlign valign = TextVAlign::Top) {
  TextLayoutOptions o;
  o.size = size;
  o.box = box;
  o.align = align;
  o.valign = valign;
  return o;
}

class FontTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so an absent font gives one clear
  // message instead of a string of metric failures.
  void SetUp() override { ASSERT_TRUE(font_.valid()) << "DejaVu Sans is missing"; }
  Font& font_ = Font::Get(FontStyle::Regular);
};

TEST_F(FontTest, GlyphsRunLeftToRightOnOneLineWithoutAWindow) {
  TextLayout l = font_.Layout("Hi there", Options(32));
  ASSERT_EQ(l.glyphs.size(), 7u) << "spaces advance but draw nothing";
  EXPECT_EQ(l.lineCount, 1);
  EXPECT_NEAR(l.size.y, font_.LineHeight(32), 1e-3f);
  for (size_t i = 1; i < l.glyphs.size(); ++i) EXPECT_GT(l.glyphs[i].min.x, l.glyphs[i - 1].min.x);
  // Glyph numbers and byte offsets part at the first space: 'H' is 0, 'i' is 1, the space at byte
  // 2 has no quad, so the third glyph is byte 3.
  EXPECT_EQ(l.glyphs[2].index, 3) << "byte offset of 't'";
  for (const GlyphQuad& g : l.glyphs) {
    // One unit of slack on both sides, since a quad may reach slightly past the width the text
    // advances by.
    EXPECT_GE(g.min.x, -1);
    EXPECT_LE(g.max.x, l.size.x + 1);
    EXPECT_LT(g.uv.x, g.uv.z);
    EXPECT_LT(g.uv.y, g.uv.w);
    EXPECT_LE(g.uv.w, 1.0f);
  }
}

TEST_F(FontTest, SizeScalesTheLayout) {
  const Vec2 small = font_.Measure("Scale", 20);
  const Vec2 big = font_.Measure("Scale", 40);
  EXPECT_NEAR(big.x, small.x * 2, small.x * 0.05f);
  EXPECT_NEAR(big.y, small.y * 2, 1e-3f);
  // Empty text has no height either, not the height of one empty line.
  EXPECT_EQ(font_.Measure("", 40), Vec2(0, 0));
}

TEST_F(FontTest, BoldIsWider) {
  EXPECT_GT(Font::Get(FontStyle::Bold).Measure("Wide words", 30).x, font_.Measure("Wide words", 30).x);
}

TEST_F(FontTest, AlignmentPlacesLinesInTheBox) {
  struct Case {
    TextAlign align;
    TextVAlign valign;
    float left;    // expected left edge of the text block
    // Heights are measured upwards from the bottom of the box, so Top gives the largest value, 200
    // minus the text height, and Bottom gives 0.
    float bottom;  // expected bottom of the text block
  };
  const Vec2 box(400, 200);
  const Vec2 s = font_.Measure("Align", 40);
  const Case cases[] = {
      {TextAlign::Left, TextVAlign::Top, 0, box.y - s.y},
      {TextAlign::Center, TextVAlign::Middle, (box.x - s.x) / 2, (box.y - s.y) / 2},
      {TextAlign::Right, TextVAlign::Bottom, box.x - s.x, 0},
  };
  // The glyph's own bearing is in both layouts, so subtracting this one leaves just the offset
  // that alignment adds.
  const TextLayout ref = font_.Layout("Align", Options(40));
  for (const Case& c : cases) {
    TextLayout l = font_.Layout("Align", Options(40, box, c.align, c.valign));
    EXPECT_EQ(l.box, box);
    ASSERT_EQ(l.glyphs.size(), ref.glyphs.size());
    // Same shape as the unboxed layout, moved to the expected corner.
    EXPECT_NEAR(l.glyphs[0].min.x - ref.glyphs[0].min.x, c.left, 0.5f);
    EXPECT_NEAR(l.glyphs[0].min.y - ref.glyphs[0].min.y, c.bottom, 0.5f);
  }
}

TEST_F(FontTest, WrapBreaksAtSpacesWithinTheBoxWidth) {
  // Just the width limits this layout. The height is 0, and the wrapped lines are still expected
  // to be laid out in full.
  TextLayoutOptions o = Options(30, {160, 0});
  o.wrap = true;
  TextLayout l = font_.Layout("one two three four", o);
  EXPECT_GE(l.lineCount, 2);
  EXPECT_LE(l.size.x, 160.0f);
  EXPECT_NEAR(l.size.y, font_.LineHeight(30) * float(l.lineCount), 1e-3f);
  for (const GlyphQuad& g : l.glyphs) EXPECT_LE(g.max.x, 161.0f);
  // Each word stays on one line.
  const std::string text = "one two three four";
  for (size_t i = 1; i < l.glyphs.size(); ++i) {
    // A glyph whose preceding byte is not a space is inside a word and must share the line of the
    // glyph before it. In "one two" the 'w' at byte 5 follows 't' and is checked, while the 't' at
    // byte 4 follows a space and may start a line. Starting at i = 1 keeps the index from going
    // below 0.
    if (text[size_t(l.glyphs[i].index) - 1] != ' ') {
      EXPECT_EQ(l.glyphs[i].line, l.glyphs[i - 1].line);
    }
  }
  // A word longer than the box is broken inside.
  TextLayout w = font_.Layout("Supercalifragilistic", o);
  EXPECT_GE(w.lineCount, 2);
}

TEST_F(FontTest, NewlinesStartLines) {
  TextLayout l = font_.Layout("a\nb\n\nc", Options(30));
  EXPECT_EQ(l.lineCount, 4);
  ASSERT_EQ(l.glyphs.size(), 3u);
  EXPECT_EQ(l.glyphs[2].line, 3);
  // Earlier lines have the larger y. The two units of slack cover the different lower edges of 'a'
  // and 'b'.
  EXPECT_NEAR(l.glyphs[0].min.y - l.glyphs[1].min.y, font_.LineHeight(30), 2.0f);
}

TEST_F(FontTest, ColourRunsTintTheirGlyphsAndTagsAreNotDrawn) {
  TextLayout l = font_.Layout("a<color=#FF8000>bc</color>d", Options(30));
  ASSERT_EQ(l.glyphs.size(), 4u);
  EXPECT_FALSE(l.glyphs[0].tinted);
  EXPECT_TRUE(l.glyphs[1].tinted);
  EXPECT_TRUE(l.glyphs[2].tinted);
  EXPECT_FALSE(l.glyphs[3].tinted);
  // A tinted glyph takes its colour from the tag and its alpha from the argument: hex 80 is 128,
  // so green is 128/255, and alpha stays 0.5. An untinted glyph returns the argument unchanged.
  const Color c = l.glyphs[1].Final(Color(1, 1, 1, 0.5f));
  EXPECT_NEAR(c.g, 128 / 255.0f, 1e-4f);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
  EXPECT_EQ(l.glyphs[3].Final(Color(0, 1, 0)), Color(0, 1, 0));
  EXPECT_EQ(font_.Measure("a<color=#FF8000>bc</color>d", 30), font_.Measure("abcd", 30));

  // Without rich text, or with a malformed tag, the tag is text.
  TextLayoutOptions plain = Options(30);
  plain.richText = false;
  // If the tag were consumed, "x" alone would give one glyph, so more than five shows that the tag
  // itself was drawn.
  EXPECT_GT(font_.Layout("<color=#FF8000>x", plain).glyphs.size(), 5u);
  EXPECT_GT(font_.Layout("<color=#GG0000>x", Options(30)).glyphs.size(), 5u);
}

TEST_F(FontTest, UnknownCharactersDrawAsQuestionMarksAndBadUtf8IsSafe) {
  const TextLayout l = font_.Layout("\xe4\xb8\xad", Options(30));  // a CJK ideograph: not in DejaVu
  ASSERT_EQ(l.glyphs.size(), 1u);
  EXPECT_NEAR(l.size.x, font_.Measure("?", 30).x, 1e-3f);
  // The literal is split because "\xfea" would read the 'a' as another hex digit. Both bad bytes
  // are stepped over singly, which leaves 'a' at byte 2.
  EXPECT_EQ(font_.Layout("\xff\xfe" "a", Options(30)).glyphs.back().index, 2);
  // The last letter takes two bytes, so five bytes make four glyphs.
  EXPECT_EQ(font_.Layout("caf\xc3\xa9", Options(30)).glyphs.size(), 4u) << "accented Latin is in the font";
}

TEST(FontFileTest, MissingFileGivesAnInvalidFontThatLaysOutNothing) {
  Font f("/nonexistent/font.ttf");
  EXPECT_FALSE(f.valid());
  EXPECT_TRUE(f.Layout("abc", TextLayoutOptions{}).glyphs.empty());
}

class TextMeshTest : public ::testing::Test {
 protected:
  Engine engine_{1};
};

TEST_F(TextMeshTest, AnchorPlacesTheBlockAroundTheOrigin) {
  GameObject* go = GameObject::Create("label");
  auto* t = go->AddComponent<TextMesh>("12th");
  t->SetSize(0.5f);
  const Vec2 s = t->textSize();
  ASSERT_GT(s.x, 0.5f);
  // Comparing with the bold face pins down the style a TextMesh has when none is set.
  EXPECT_NEAR(s.y, Font::Get(FontStyle::Bold).LineHeight(0.5f), 1e-4f);
  EXPECT_NEAR(t->worldBounds().center.x, 0, 1e-4f) << "middle centre by default";
  EXPECT_NEAR(t->worldBounds().center.y, 0, 1e-4f);
  t->SetAnchor(TextAnchor::LowerLeft);
  // The layout is refreshed after an anchor change before the bounds are read. The size read after
  // SetText below needs no such call.
  t->layout();
  EXPECT_NEAR(t->worldBounds().min().x, 0, 1e-4f);
  EXPECT_NEAR(t->worldBounds().min().y, 0, 1e-4f);
  t->SetAnchor(TextAnchor::UpperRight);
  t->layout();
  EXPECT_NEAR(t->worldBounds().max().x, 0, 1e-4f);
  EXPECT_NEAR(t->worldBounds().max().y, 0, 1e-4f);
  t->SetText("1st");
  EXPECT_LT(t->textSize().x, s.x);
}

}  // namespace
}  // namespace engine
