// Colour markup in texts: runs, nesting, case, and what a broken tag shows.
#include <gtest/gtest.h>

#include "engine/ui/RichText.hpp"

namespace engine::test {
namespace {

// Differs from every tag colour used below, so a run that wrongly keeps or loses the base colour
// shows up.
constexpr Color kBase{0.1f, 0.2f, 0.3f, 1.0f};
// Written as bytes over 255 to match the hex digits 3E FF 54 in the markup.
constexpr Color kGreen{0x3E / 255.0f, 1.0f, 0x54 / 255.0f, 1.0f};
constexpr Color kGrey{0xC5 / 255.0f, 0xC5 / 255.0f, 0xC5 / 255.0f, 1.0f};
constexpr Color kRed{1, 0, 0, 1};

// A text and the runs it should split into. No runs at all is the right result for an empty text.
struct Case {
  const char* name;
  const char* text;
  std::vector<TextRun> runs;
};

TEST(UiRichText, SplitsColourTagsIntoRuns) {
  const Case cases[] = {
      {"plain", "PLAY", {{"PLAY", kBase}}},
      {"empty", "", {}},
      {"one word coloured", "<color=#3EFF54>BALL</color>", {{"BALL", kGreen}}},
      {"letters of a word", "B<color=#3EFF54>A</color>L<color=#3EFF54>L</color>",
       {{"B", kBase}, {"A", kGreen}, {"L", kBase}, {"L", kGreen}}},
      {"upper-cased markup", "<COLOR=#3EFF54>X</COLOR>", {{"X", kGreen}}},
      {"mixed case, lower hex", "<CoLoR=#3eff54>x</cOlOr>", {{"x", kGreen}}},
      {"nested: inner wins, outer resumes", "a<color=#ff0000>b<color=#C5C5C5>c</color>d</color>e",
       {{"a", kBase}, {"b", kRed}, {"c", kGrey}, {"d", kRed}, {"e", kBase}}},
      {"alpha digits", "<color=#FF000080>h</color>", {{"h", Color(1, 0, 0, 128 / 255.0f)}}},
      {"adjacent same colour merges", "<color=#ff0000>a</color><color=#FF0000>b</color>", {{"ab", kRed}}},
      {"empty tag pair", "x<color=#ff0000></color>y", {{"xy", kBase}}},
  };
  // Neighbouring runs of equal colour must come out as one, even with tags between them: in
  // "x<color=#ff0000></color>y" the empty pair vanishes and "xy" is a single run.
  for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text, kBase), c.runs) << c.name;
}

TEST(UiRichText, BrokenMarkupStaysAsWritten) {
  const Case cases[] = {
      {"never closed", "<color=#ff0000>abc", {{"<color=#ff0000>abc", kBase}}},
      {"never opened", "abc</color>", {{"abc</color>", kBase}}},
      {"short hex", "<color=#ff00>a</color>", {{"<color=#ff00>a</color>", kBase}}},
      {"not hex", "<color=#gg0000>a</color>", {{"<color=#gg0000>a</color>", kBase}}},
      {"named colour", "<color=red>a</color>", {{"<color=red>a</color>", kBase}}},
      {"other tag", "<b>bold</b>", {{"<b>bold</b>", kBase}}},
      {"lone brackets", "1 < 2 > 0", {{"1 < 2 > 0", kBase}}},
      {"unterminated tag", "a<color=#ff0000", {{"a<color=#ff0000", kBase}}},
      {"extra close after a pair", "<color=#ff0000>a</color>b</color>", {{"a", kRed}, {"b</color>", kBase}}},
      {"second open unclosed", "<color=#ff0000>a<color=#00ff00>b</color>",
       {{"<color=#ff0000>a", kBase}, {"b", Color(0, 1, 0, 1)}}},
  };
  // A closing tag pairs with the nearest open one. In "second open unclosed" it ends the green
  // tag, which leaves the red tag without a partner, so that tag is shown as text and its "a"
  // keeps the base colour. Text that was never closed must not be tinted.
  for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text, kBase), c.runs) << c.name;
}

TEST(UiRichText, TagColoursKeepTheTextsFade) {
  const auto runs = ParseRichText("a<color=#ff0000>b</color>", Color(1, 1, 1, 0.5f));
  // Stops the test here if the count is wrong, as the lines below index both runs.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].color, Color(1, 1, 1, 0.5f));
  // The tag has no alpha digits, yet the run is not opaque: it takes the text's 0.5, so coloured
  // words fade together with the rest.
  EXPECT_EQ(runs[1].color, Color(1, 0, 0, 0.5f));
}

}  // namespace
}  // namespace engine::test
