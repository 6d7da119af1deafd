/*
 * Follows a text from language tag to label: a tag picks a resource, its lines are parsed into a
 * table, missing resources or keys fall back, and a label shows the result. The early tests call
 * static functions or build a table on a loader lambda. The later ones read the built-in resources
 * or the shared Localization instance, and those that set the language override clear it and reset
 * the instance at the end.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "ui/Localization.hpp"

namespace Quib::Application::testing {
namespace {

TEST(Localization, ResourceByLanguage) {
  struct Case {
    const char* tag;
    const char* resource;
    bool native;
  };
  // A language without a resource, such as it, gets English, and the region in pt_BR or de_DE
  // changes nothing. For Chinese the region or script decides: CN, SG and Hans give Chinese, while
  // TW, Hant and a bare zh give ChineseTW.
  const Case cases[] = {
      {"pt", "PT", false},         {"pt_BR.UTF-8", "PT", false}, {"it", "English", false},
      {"en_US", "English", false}, {"C", "English", false},      {"", "English", false},
      {"de_DE", "DE", false},      {"fr", "FR", false},          {"ru", "RU", true},
      {"ko_KR", "KO", true},       {"ja", "JA", true},           {"zh_CN.UTF-8", "Chinese", true},
      {"zh-Hans", "Chinese", true}, {"zh_SG", "Chinese", true},  {"zh_TW", "ChineseTW", true},
      {"zh-Hant-HK", "ChineseTW", true}, {"zh", "ChineseTW", true},
  };
  for (const Case& c : cases) {
    const Localization::Choice choice = Localization::ChooseResource(c.tag);
    EXPECT_STREQ(choice.resource, c.resource) << c.tag;
    EXPECT_EQ(choice.useNativeNames, c.native) << c.tag;
  }
}

TEST(Localization, ParsesOnlyLinesWithExactlyOneEquals) {
  // The lines with two equals signs or none drop out. Either side of the sign may be empty, blanks
  // around it are kept, a carriage return at the end is removed, and the last line needs no
  // newline.
  const auto texts = Localization::Parse(
      "PLAY=Jouer\n"
      "two=equal=signs\n"
      "no equals sign\n"
      "\n"
      "empty=\n"
      "=no key\n"
      " spaced = kept \n"
      "crlf=value\r\n"
      "last=line without newline");
  const std::map<std::string, std::string> expected{{"PLAY", "Jouer"}, {"empty", ""},          {"", "no key"},
                                                    {" spaced ", " kept "}, {"crlf", "value"},
                                                    {"last", "line without newline"}};
  EXPECT_EQ(texts, expected);
}

TEST(Localization, AMissingKeyShowsTheKey) {
  Localization table("fr", [](const std::string&) { return std::string("PLAY=JOUER\n"); });
  EXPECT_EQ(table.Get("PLAY"), "JOUER");
  EXPECT_EQ(table.Get("NOADS"), "NOADS");
  EXPECT_EQ(table.Get(" "), " ");
}

TEST(Localization, AMissingResourceFallsBackToEnglish) {
  std::vector<std::string> asked;
  // Records each name asked for and refuses all but English, so asked shows the order of the
  // attempts: DE first, then English.
  Localization table("de", [&](const std::string& name) -> std::optional<std::string> {
    asked.push_back(name);
    if (name == "English") return std::string("UPGRADE=UPGRADE\n");
    return std::nullopt;
  });
  EXPECT_EQ(asked, (std::vector<std::string>{"DE", "English"}));
  // The language field names the resource that was really loaded, not the one the tag called for.
  EXPECT_EQ(table.language, "English");
  EXPECT_FALSE(table.useNativeNames);
  EXPECT_EQ(table.Get("UPGRADE"), "UPGRADE");
}

// The keys the code asks for must be in every language; every key of any language must be in
// English (which is complete); no line of a resource may be one the parser skips.
TEST(Localization, BuiltInResourcesAreCompleteAndClean) {
  const std::vector<std::string> codeKeys{"ATTR",    "SKILL",    "paragliding",     "Bamboo Dragonfly",
                                          "propeller", "UPGRADE", "LIFE",            "RESTART",
                                          "CONTINUE", "Not enough Gems", "Reward based video ad is not ready yet",
                                          "NOADS"};
  const auto english = Localization::LoadBuiltIn("English");
  // Stops the test here, because the next line dereferences the result and every language is
  // compared with it.
  ASSERT_TRUE(english);
  const auto englishTexts = Localization::Parse(*english);
  for (const char* name : {"English", "Chinese", "ChineseTW", "DE", "FR", "PT", "RU", "KO", "JA"}) {
    SCOPED_TRACE(name);
    const auto text = Localization::LoadBuiltIn(name);
    ASSERT_TRUE(text) << "every language has its resource";
    size_t start = 0;
    while (start < text->size()) {
      // Without a further newline find returns npos, which min turns into size(): the last line is
      // read whole, and start then passes the size and ends the loop.
      const size_t end = std::min(text->find('\n', start), text->size());
      const std::string line = text->substr(start, end - start);
      if (!line.empty()) {
        // Checked on the raw text because Parse drops such a line silently, and the parsed table
        // would no longer show it.
        EXPECT_EQ(std::count(line.begin(), line.end(), '='), 1) << "skipped line: " << line;
        EXPECT_EQ(line.find('\r'), std::string::npos) << line;
      }
      start = end + 1;
    }
    const auto texts = Localization::Parse(*text);
    for (const std::string& key : codeKeys) EXPECT_TRUE(texts.count(key)) << key;
    for (const auto& [key, value] : texts) EXPECT_TRUE(englishTexts.count(key)) << "English lacks " << key;
  }
  // The loader does not fall back by itself; an unknown name gives an empty result.
  EXPECT_FALSE(Localization::LoadBuiltIn("Klingon"));
}

TEST(Localization, InstanceFollowsTheLanguageOverride) {
  Localization::SetLanguageOverride("pt_BR");
  Localization::Reset();
  EXPECT_EQ(Localization::Instance().language, "PT");
  EXPECT_EQ(Localization::Instance().Get("UPGRADE"), "MELHORAR");
  Localization::SetLanguageOverride("it");
  Localization::Reset();
  EXPECT_EQ(Localization::Instance().language, "English");
  // Override and instance are process-wide, so Italian would otherwise carry over into later tests
  // of the same run.
  Localization::SetLanguageOverride("");
  Localization::Reset();
}

TEST(LocalizationText, ShowsTheLocalizedTextOnceItStarts) {
  Localization::SetLanguageOverride("de");
  Localization::Reset();
  engine::Engine eng;
  auto* go = engine::GameObject::CreateUI("label");
  auto* text = go->AddComponent<engine::Text>();
  go->AddComponent<LocalizationText>()->key = "PLAY";
  auto* blank = engine::GameObject::CreateUI("blank");
  auto* blankText = blank->AddComponent<engine::Text>();
  blank->AddComponent<LocalizationText>();
  // The label takes its text when the component starts, so one frame has to run before the checks.
  eng.Frame(1.0 / 60.0);
  EXPECT_EQ(text->text, "SPIELEN");
  EXPECT_EQ(blankText->text, " ") << "the default key is one blank, which no resource has";
  Localization::SetLanguageOverride("");
  Localization::Reset();
}

}  // namespace
}  // namespace Quib::Application::testing
