// Bad input from outside the program: a damaged save file, absurd values stored in a sound one,
// a malformed text resource and a wrong command line. Each must give a clear message or a safe
// default, and the game must still start. The save file and the command line go through the
// built ballrace program; stored values and text resources through the real game scene.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/Race.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/render/Font.hpp"
#include "framework/Storage.hpp"
#include "tests/support/GameHarness.hpp"
#include "ui/Localization.hpp"
#include "ui/screens/Store.hpp"
#include "ui/store/Reference.hpp"

namespace Quib::Application {
namespace {

namespace fs = std::filesystem;
using Testing::GameHarness;
using Testing::GameOptions;

// ---------------------------------------------------------------- the program

/// The ballrace program next to this test in the build tree (or where the build says it is).
std::string ProgramPath() {
#ifdef BALLRACE_BINARY
  return BALLRACE_BINARY;
#else
  // <build>/tests/integration/test_integration -> <build>/app/ballrace
  return (fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "app" / "ballrace").string();
#endif
}

std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct Outcome {
  int status = -1;
  /// Standard output and standard error together.
  std::string output;
};

/// Runs the program with `args` and waits for it.
Outcome RunProgram(const std::vector<std::string>& args) {
  std::string command = Quote(ProgramPath());
  for (const std::string& a : args) command += " " + Quote(a);
  command += " 2>&1";
  Outcome out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.output.append(buf, n);
  const int status = ::pclose(pipe);
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return out;
}

class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/ballrace-badinput-XXXXXX";
    if (::mkdtemp(pattern)) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(ProgramPath())) FAIL() << "the ballrace program is not built at " << ProgramPath();
    ASSERT_FALSE(dir_.path().empty());
  }
  TempDir dir_;
};

// ---------------------------------------------------------------- the save file

TEST_F(Program, ADamagedSaveFileIsKeptAsideAndTheGameStartsFromDefaults) {
  const std::string sound = R"({"version": 1, "int": {"counter.values.currency": 250}, "float": {}, "string": {}})";
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"cut short mid-value", sound.substr(0, sound.size() / 2)},
      {"empty", ""},
      {"binary noise", std::string("\x7f" "ELF\0\x01\x02\xff\xfe", 9)},
      {"a JSON array", "[1, 2, 3]"},
      {"no version", R"({"int": {"counter.values.currency": 250}})"},
      {"a version from the future", R"({"version": 7, "int": {}})"},
      {"a text where a number belongs", R"({"version": 1, "int": {"counter.values.currency": "lots"}})"},
      {"a number past 64 bits", R"({"version": 1, "int": {"counter.values.currency": 99999999999999999999}})"},
      {"a section that is a list", R"({"version": 1, "int": [250]})"},
      {"one key under two types", R"({"version": 1, "int": {"k": 1}, "string": {"k": "1"}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path prefs = dir_.path() / (std::string(c.name) + ".json");
    WriteFile(prefs, c.text);
    const Outcome run = RunProgram({"--headless", "--frames", "30", "--seed", "1", "--prefs", prefs.string()});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("cannot be used"), std::string::npos) << "no word of the damaged file:\n" << run.output;
    // The damaged file is kept, byte for byte, beside a fresh one.
    std::vector<fs::path> aside;
    for (const auto& e : fs::directory_iterator(dir_.path()))
      if (e.path().filename().string().rfind(prefs.filename().string() + ".damaged-", 0) == 0) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), c.text);
    const auto saved = nlohmann::json::parse(ReadFile(prefs), nullptr, false);
    ASSERT_FALSE(saved.is_discarded()) << ReadFile(prefs);
    EXPECT_EQ(saved.value("version", 0), 1);
    EXPECT_FALSE(saved["int"].contains(Counter::Key("currency")) && saved["int"][Counter::Key("currency")] != 0)
        << "coins from the damaged file";
  }
}

TEST_F(Program, ASoundSaveFileIsReadAndWrittenBack) {
  const fs::path prefs = dir_.path() / "prefs.json";
  WriteFile(prefs, R"({"version": 1, "int": {"counter.values.currency": 250}, "float": {}, "string": {}})");
  const Outcome run = RunProgram({"--headless", "--frames", "30", "--seed", "1", "--prefs", prefs.string()});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("cannot be used"), std::string::npos) << run.output;
  const auto saved = nlohmann::json::parse(ReadFile(prefs), nullptr, false);
  ASSERT_FALSE(saved.is_discarded());
  EXPECT_EQ(saved["int"][Counter::Key("currency")], 250);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1) << "a file was set aside";
}

// ---------------------------------------------------------------- the command line

TEST_F(Program, AWrongCommandLineIsRefusedWithAMessageNamingIt) {
  const fs::path badScript = dir_.path() / "input.txt";
  WriteFile(badScript, "10 tap 540 1000\n20 jump 1 2\n");
  struct Case {
    std::vector<std::string> args;
    /// What the message must name.
    std::string named;
  };
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--frames"}, "--frames"},
      {{"--frames", "-3"}, "--frames"},
      {{"--frames", "many"}, "many"},
      {{"--seed", "abc"}, "abc"},
      {{"--window", "0x0"}, "0x0"},
      {{"--window", "wide"}, "wide"},
      {{"--ads", "sometimes"}, "sometimes"},
      {{"--lang", "!!"}, "!!"},
      {{"--input", (dir_.path() / "missing.txt").string()}, "missing.txt"},
      {{"--input", badScript.string()}, "input.txt:2"},
      {{"--screenshot", (dir_.path() / "shot.png").string()}, "--screenshot"},
      {{"stray"}, "stray"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--headless", "--frames", "30", "--prefs", (dir_.path() / "p.json").string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome run = RunProgram(args);
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
  }
  // Refused before anything ran: no save file was written.
  EXPECT_FALSE(fs::exists(dir_.path() / "p.json"));
  // And with the options put right, the same program starts and ends cleanly.
  const Outcome good = RunProgram({"--headless", "--frames", "30", "--prefs", (dir_.path() / "p.json").string()});
  EXPECT_EQ(good.status, 0) << good.output;
  EXPECT_TRUE(fs::exists(dir_.path() / "p.json"));
}

// ---------------------------------------------------------------- stored values

/// What the game must hold after loading whatever was stored: values a race can run on (and,
/// `inRace`, the worn ball's lives). Empty when all hold, else one line per value out of range.
std::string OutOfRange(Controller& hub, bool inRace) {
  std::string out;
  auto bad = [&](const std::string& what) { out += what + "\n"; };
  const Counter& c = *hub.counter;
  if (c.values.currency < 0) bad("coins " + std::to_string(c.values.currency));
  if (c.values.track.current < 0) bad("level " + std::to_string(c.values.track.current));
  if (c.values.finishDistance <= 0) bad("finish distance " + std::to_string(c.values.finishDistance));
  if (hub.race->count <= 0) bad("field of " + std::to_string(hub.race->count));
  if (c.letters.empty()) bad("no word to collect (word index " + std::to_string(c.values.wordIndex) + ")");
  if (c.wordStatus.size() != c.letters.size())
    bad("word status of " + std::to_string(c.wordStatus.size()) + " for " + std::to_string(c.letters.size()) + " letters");
  if (inRace && (c.life <= 0 || c.life > 10)) bad("lives " + std::to_string(c.life));
  if (const Screens::Store* store = hub.screens.store) {
    int selected = 0;
    for (const UI::Store::Reference& r : store->references) {
      selected += r.state == UI::Store::StoreItemState::SELECTED;
      if (r.level < 0 || (r.maxLevel > 0 && r.level >= r.maxLevel))
        bad("ball " + std::to_string(r.Index) + " at level " + std::to_string(r.level));
      if (r.updatePrice < 0) bad("ball " + std::to_string(r.Index) + " priced " + std::to_string(r.updatePrice));
      const int s = static_cast<int>(r.state);
      if (s < 0 || s > static_cast<int>(UI::Store::StoreItemState::LOCKED))
        bad("ball " + std::to_string(r.Index) + " in state " + std::to_string(s));
    }
    if (selected != 1) bad(std::to_string(selected) + " balls worn");
  }
  return out;
}

struct StoredCase {
  const char* name;
  std::map<std::string, int64_t> ints;
  std::map<std::string, std::string> strings;
};

const std::string kLevel = Counter::Key("track.current");
const std::string kCoins = Counter::Key("currency");
const std::string kWord = Counter::Key("wordIndex");
const std::string kStatus = Counter::Key("wordStatus");

/// Starts the game on each case's stored values, checks them at the menu and in a race, and
/// that a coin picked up and a save keep them in range.
void PlayOn(const std::vector<StoredCase>& cases) {
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameOptions options;
    options.storedInts = c.ints;
    options.storedStrings = c.strings;
    GameHarness game(options);
    ASSERT_EQ(game.loadErrors(), "");
    game.Step(30);
    ASSERT_EQ(game.state(), GameState::MENU);
    Controller& hub = *game.hub();
    EXPECT_EQ(OutOfRange(hub, false), "") << "at the menu";

    game.Tap({engine::kVirtualWidth / 2, 1000});
    ASSERT_TRUE(game.StepUntil([&] { return game.state() == GameState::GAME; }, 120)) << GameStateName(game.state());
    game.Step(180);
    EXPECT_EQ(OutOfRange(hub, true), "") << "in the race";
    // A coin picked up at the top of the purse neither wraps nor takes coins away.
    const int32_t before = hub.counter->values.currency;
    hub.counter->OnCoin(10);
    EXPECT_GE(hub.counter->values.currency, before) << "a coin took coins away";
    hub.counter->Save();
    EXPECT_GE(game.prefs().GetInt(kCoins), 0);
    EXPECT_GE(game.prefs().GetInt(kLevel), 0);
  }
}

TEST(StoredValues, OddValuesTheGameAlreadyCopesWith) {
  PlayOn({
      {"nothing stored", {}, {}},
      {"a word status too long", {}, {{kStatus, std::string(64, '1')}}},
      {"a word status too short", {}, {{kStatus, "10"}}},
      {"a word status of other characters", {}, {{kStatus, "x?\n\t"}}},
      {"coins stored as text", {}, {{kCoins, "lots"}}},
  });
}

// Absurd values: the loads clamp them into what a race can run on.
TEST(StoredValues, AbsurdValuesGiveSafeDefaultsAndARaceStillRuns) {
  PlayOn({
      {"a negative level", {{kLevel, -5}}, {}},
      {"a level no table reaches", {{kLevel, 50'000'000}}, {}},
      {"negative coins", {{kCoins, -500}}, {}},
      {"coins past 32 bits", {{kCoins, 1'000'000'000'000}}, {}},
      {"coins at the 32-bit top", {{kCoins, INT32_MAX}}, {}},
      {"a word index past the list", {{kWord, 999}}, {}},
      {"a negative word index", {{kWord, -3}}, {}},
      {"the worn ball's level past its top", {{"store.element.1.level", 1'000'000'000}}, {}},
      {"a negative ball level", {{"store.element.1.level", -7}}, {}},
      {"a ball state that does not exist", {{"store.element.1.state", 99}}, {}},
      {"two balls worn", {{"store.element.1.state", 2}, {"store.element.2.state", 2}}, {}},
      {"no ball worn", {{"store.element.1.state", 1}}, {}},
  });
}

// ---------------------------------------------------------------- text resources

TEST(TextResource, AMalformedResourceKeepsItsGoodLinesAndShowsKeysForTheRest) {
  const std::string resource = std::string("PLAY=Play\n") +
                               "no equals sign here\n"
                               "A=B=C\n"
                               "=value without a key\n"
                               "BROKEN=\xff\xfe\xc3(\n" +         // not UTF-8
                               std::string("NUL=a\0b\n", 8) +       // a NUL inside a value
                               "LONG=" + std::string(100000, 'x') + "\n" +
                               "STORE=Store";                       // cut off: no last newline
  const Localization table("en", [&](const std::string& name) -> std::optional<std::string> {
    if (name == Localization::English) return resource;
    return std::nullopt;
  });
  EXPECT_EQ(table.Get("PLAY"), "Play");
  EXPECT_EQ(table.Get("STORE"), "Store");
  EXPECT_EQ(table.Get("A"), "A") << "a line with two '=' is no entry";
  EXPECT_EQ(table.Get("MISSING"), "MISSING");
  // Every value, however broken, lays out as interface text without harm.
  engine::Font& font = engine::Font::Get();
  for (const auto& [key, value] : table.texts) {
    engine::TextLayoutOptions o;
    o.box = {600, 200};
    o.wrap = true;
    const engine::TextLayout layout = font.Layout(value, o);
    EXPECT_GE(layout.lineCount, 0) << key;
  }
}

// A resource saved with CR LF line ends: the carriage return would show at the end of each text.
TEST(TextResource, ACarriageReturnIsNoPartOfTheText) {
  const Localization table("en", [](const std::string& name) -> std::optional<std::string> {
    if (name == Localization::English) return std::string("PLAY=Play\r\nSTORE=Store\r\n");
    return std::nullopt;
  });
  EXPECT_EQ(table.Get("PLAY"), "Play");
  EXPECT_EQ(table.Get("STORE"), "Store");
}

TEST(TextResource, AMissingResourceFallsBackToEnglishAndNoneAtAllShowsKeys) {
  const Localization english("ko", [](const std::string& name) -> std::optional<std::string> {
    if (name == Localization::English) return std::string("PLAY=Play\n");
    return std::nullopt;
  });
  EXPECT_EQ(english.language, Localization::English);
  EXPECT_EQ(english.Get("PLAY"), "Play");
  const Localization none("ko", [](const std::string&) -> std::optional<std::string> { return std::nullopt; });
  EXPECT_EQ(none.Get("PLAY"), "PLAY");
}

}  // namespace
}  // namespace Quib::Application
