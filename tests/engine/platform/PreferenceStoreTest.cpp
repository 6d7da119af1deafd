/*
 * Exercises a key-value store kept in one JSON file: typed values, deletions, damaged or missing
 * files, failed saves, a process killed in mid-save, the memory-only form and the default path.
 * The fixture gives its tests a temporary folder of their own and collects log lines of warning
 * level and above, so they can check both the disk and what was reported. Round trips use two
 * stores, one that saves and a second built on the same path, because only the second shows what
 * reached the file.
 */
#include "engine/platform/PreferenceStore.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that contents compare byte for byte. A file that cannot be opened gives an
// empty string, the same as an empty file.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces earlier content, and the file is closed by the time the function returns, so a store
// may open it right away.
void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = ::testing::TempDir() + "prefs-XXXXXX";
    // mkdtemp writes the real name over the X characters, so it needs the string's own writable
    // buffer; tmpl holds the created folder afterwards.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    path = (dir / "prefs.json").string();
    Log::SetSink([this](LogLevel level, const std::string& line) {
      if (level >= LogLevel::Warning) warnings.push_back(line);
    });
  }
  void TearDown() override {
    // The sink is global and its lambda points at this fixture, so it has to go before the fixture
    // does.
    Log::SetSink(nullptr);
    fs::remove_all(dir);
  }
  // Every file in the folder except the save itself.
  std::vector<fs::path> Others() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename() != "prefs.json") out.push_back(e.path());
    return out;
  }

  fs::path dir;
  std::string path;
  std::vector<std::string> warnings;
};

// Compares bit patterns, because == would call NaN different from itself and treat -0.0 and 0.0 as
// equal.
bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(PreferenceStoreTest, OddKeysAndValuesSurviveSaveAndLoad) {
  const std::vector<std::pair<std::string, int64_t>> ints = {
      {"", 7},
      {"counter.values.currency", -1},
      {"int64.max", std::numeric_limits<int64_t>::max()},
      {"int64.min", std::numeric_limits<int64_t>::min()},
      {"ключ.名前.🎈", 42},
      {"with \"quotes\" and \\ backslash", 0},
  };
  const std::vector<std::pair<std::string, float>> floats = {
      {"tenth", 0.1f},
      {"whole", 1.0f},  // must come back a float, not an int
      {"negative zero", -0.0f},
      {"max", FLT_MAX},
      {"denormal", std::numeric_limits<float>::denorm_min()},
      {"pi", 3.14159274f},
      {"infinite", -std::numeric_limits<float>::infinity()},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
  };
  // The nul entry passes its length, 3, because a string built from the bare literal would stop at
  // the embedded zero.
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"empty", ""},
      {"quotes", "say \"hi\" \\o/ {\"json\": true}"},
      {"lines", "one\ntwo\r\n\tthree"},
      {"nul", std::string("a\0b", 3)},
      {"unicode", "Grüße, 世界, 🏁"},
  };
  {
    PreferenceStore store(path);
    for (const auto& [k, v] : ints) store.SetInt(k, v);
    for (const auto& [k, v] : floats) store.SetFloat(k, v);
    for (const auto& [k, v] : strings) store.SetString(k, v);
    ASSERT_TRUE(store.Save());
  }
  PreferenceStore loaded(path);
  // A key holds one value across all three types, so the keys must differ between the lists for
  // the lengths to add up: 6 + 8 + 5 = 19.
  EXPECT_EQ(loaded.size(), ints.size() + floats.size() + strings.size());
  // The defaults 99 and "?" occur as values in none of the lists, so a lost key cannot pass for a
  // match.
  for (const auto& [k, v] : ints) EXPECT_EQ(loaded.GetInt(k, 99), v) << k;
  for (const auto& [k, v] : floats) EXPECT_TRUE(SameFloat(loaded.GetFloat(k, 99), v)) << k << " " << loaded.GetFloat(k, 99);
  for (const auto& [k, v] : strings) EXPECT_EQ(loaded.GetString(k, "?"), v) << k;
  EXPECT_TRUE(warnings.empty());
  EXPECT_TRUE(Others().empty()) << "temporary file left behind";
}

TEST_F(PreferenceStoreTest, WrongTypeReadsGiveTheDefault) {
  {
    PreferenceStore store(path);
    store.SetInt("i", 1);
    store.SetFloat("f", 2.0f);
    store.SetString("s", "3");
    store.SetInt("replaced", 5);
    store.SetString("replaced", "five");
    ASSERT_TRUE(store.Save());
  }
  PreferenceStore store(path);
  // Reads do not convert. The int 1 could be read as 1.0 and the string "3" as 3, so getting -1
  // back shows that the type has to match.
  EXPECT_EQ(store.GetFloat("i", -1), -1);
  EXPECT_EQ(store.GetString("i", "d"), "d");
  EXPECT_EQ(store.GetInt("f", -1), -1);
  EXPECT_EQ(store.GetString("f", "d"), "d");
  EXPECT_EQ(store.GetInt("s", -1), -1);
  EXPECT_EQ(store.GetFloat("s", -1), -1);
  // Setting a key under another type replaces the old entry; the int is gone, not hidden behind
  // the string.
  EXPECT_EQ(store.GetInt("replaced", -1), -1);
  EXPECT_EQ(store.GetString("replaced"), "five");
  // Has looks at the key alone, whatever type its value has.
  EXPECT_TRUE(store.Has("i") && store.Has("f") && store.Has("s"));
  EXPECT_EQ(store.GetInt("absent", 12), 12);
  EXPECT_FALSE(store.Has("absent"));
}

TEST_F(PreferenceStoreTest, DeletionsAreSaved) {
  {
    PreferenceStore store(path);
    store.SetInt("keep", 1);
    store.SetInt("drop", 2);
    // This save puts "drop" in the file, so the next one has to write the contents anew without
    // it, not merge into what is there.
    ASSERT_TRUE(store.Save());
    store.DeleteKey("drop");
    ASSERT_TRUE(store.Save());
  }
  {
    PreferenceStore store(path);
    EXPECT_TRUE(store.Has("keep"));
    EXPECT_FALSE(store.Has("drop"));
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
  }
  EXPECT_EQ(PreferenceStore(path).size(), 0u);
}

TEST_F(PreferenceStoreTest, DamagedFileIsKeptAsideAndDefaultsUsed) {
  // 18446744073709551615 is 2^64 - 1, and 1e300 lies far above the float limit of about 3.4e38.
  // Both are valid JSON numbers, so only a range check can turn them down.
  const char* cases[] = {
      "{\"version\": 1, \"int\": {\"a\": 1",                                 // cut short
      "",                                                                  // empty
      "[1, 2, 3]",                                                         // not an object
      "{\"int\": {\"a\": 1}}",                                             // no version
      "{\"version\": 2, \"int\": {}}",                                     // from a newer game
      "{\"version\": 1, \"int\": {\"a\": \"x\"}}",                         // wrong type in a section
      "{\"version\": 1, \"int\": {\"a\": 18446744073709551615}}",          // past int64
      "{\"version\": 1, \"float\": {\"a\": 1e300}}",                       // past float
      "{\"version\": 1, \"int\": {\"a\": 1}, \"string\": {\"a\": \"b\"}}",  // one key, two types
      "{\"version\": 1, \"string\": []}",                                  // section not an object
      "\x89PNG\r\n\x1a\n",                                                 // not text at all
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // Each case gets an empty folder, so a copy set aside by the previous case cannot affect this
    // one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    warnings.clear();
    WriteFile(path, text);

    PreferenceStore store(path);
    // Loading is all or nothing: the file without a version holds a readable "a" of 1, yet the
    // store stays empty and the read gives the default 5.
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(store.GetInt("a", 5), 5);
    // One warning has to carry both paths, the save and its copy. ASSERT is used because the next
    // lines index into the list.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];
    ASSERT_FALSE(store.setAsidePath().empty());
    EXPECT_NE(warnings[0].find(store.setAsidePath()), std::string::npos) << warnings[0];
    EXPECT_EQ(ReadFile(store.setAsidePath()), text);
    // The damaged file is moved, not copied, which leaves the path free for the next save.
    EXPECT_FALSE(fs::exists(path));

    // The next save starts a fresh file and leaves the damaged one alone.
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(path).GetInt("a"), 1);
    EXPECT_EQ(ReadFile(store.setAsidePath()), text);
  }
}

TEST_F(PreferenceStoreTest, RepeatedDamageNeverOverwritesAnEarlierCopy) {
  for (int i = 0; i < 3; ++i) {
    WriteFile(path, "damaged " + std::to_string(i));
    // Building the store is enough to move the damaged file away. The rounds follow each other at
    // once, so the names must differ even for copies made in quick succession.
    PreferenceStore store(path);
  }
  std::vector<std::string> kept;
  for (const auto& p : Others()) kept.push_back(ReadFile(p));
  // Directory iteration has no fixed order, so the contents are sorted before comparing.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"damaged 0", "damaged 1", "damaged 2"}));
}

TEST_F(PreferenceStoreTest, MissingFileIsAFirstRunNotDamage) {
  PreferenceStore store(path);
  EXPECT_EQ(store.size(), 0u);
  EXPECT_TRUE(store.setAsidePath().empty());
  EXPECT_TRUE(warnings.empty());
  // The folder is made on the first save.
  PreferenceStore nested((dir / "a" / "b" / "prefs.json").string());
  nested.SetString("k", "v");
  ASSERT_TRUE(nested.Save());
  EXPECT_EQ(PreferenceStore((dir / "a" / "b" / "prefs.json").string()).GetString("k"), "v");
}

TEST_F(PreferenceStoreTest, FailedSaveReportsAndKeepsTheOldFile) {
  {
    PreferenceStore store(path);
    store.SetInt("n", 1);
    ASSERT_TRUE(store.Save());
  }
  const std::string before = ReadFile(path);
  // A directory of this name stops the file from being opened even when the tests run as root,
  // which a read-only permission would not.
  fs::create_directory(path + ".tmp");  // the temporary file cannot be created
  PreferenceStore store(path);
  store.SetInt("n", 2);
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(warnings.empty());
  EXPECT_EQ(ReadFile(path), before);
}

TEST_F(PreferenceStoreTest, KilledWhileSavingLeavesTheOldOrTheNewFileWhole) {
  // Each save writes a counter and a blob whose length and letter follow from it, so a torn
  // or mixed file shows as a mismatch, a parse failure or a file set aside.
  auto blobFor = [](int64_t n) { return std::string(50000 + size_t(n % 997), char('a' + n % 26)); };
  {
    PreferenceStore store(path);
    store.SetInt("n", 0);
    // Here the blob is 50000 times 'a'. For n = 30 it would be 50030 times 'e', since 30 % 26 is
    // 4.
    store.SetString("blob", blobFor(0));
    ASSERT_TRUE(store.Save());
  }
  std::mt19937 rng(12345);
  // Microseconds, so the kill comes up to 20 ms after the child reports.
  std::uniform_int_distribution<int> pause(0, 20000);
  int64_t highest = 0;
  for (int round = 0; round < 25; ++round) {
    // The child says when its first save is done, so a slow machine (or a sanitizer build
    // under load) still kills it at random points of later saves rather than before any.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child loops until it is killed. It must not leave this block, or it would go on running
    // the test and remove the folder in TearDown.
    if (child == 0) {
      ::close(ready[0]);
      PreferenceStore store(path);
      // Counting resumes from the saved number, so it keeps rising from round to round.
      for (int64_t n = store.GetInt("n") + 1;; ++n) {
        store.SetInt("n", n);
        store.SetString("blob", blobFor(n));
        store.Save();
        // Reports once, after the first Save returns; the -1 set below keeps later passes from
        // writing to the closed pipe.
        if (ready[1] >= 0) {
          const char done = 1;
          (void)!::write(ready[1], &done, 1);
          ::close(ready[1]);
          ready[1] = -1;
        }
      }
    }
    ::close(ready[1]);
    char done = 0;
    // With the parent's write end closed, a child that dies before reporting makes read return 0
    // instead of blocking forever.
    ASSERT_EQ(::read(ready[0], &done, 1), 1) << "round " << round;
    ::close(ready[0]);
    ::usleep(static_cast<useconds_t>(pause(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure the child is gone before the file is opened; kill itself does not wait
    // for the process to end.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    PreferenceStore store(path);
    ASSERT_TRUE(store.setAsidePath().empty()) << "round " << round;
    ASSERT_TRUE(store.Has("n")) << "round " << round;
    const int64_t n = store.GetInt("n", -1);
    // The child only counts upwards, so a smaller number would mean that an older file had come
    // back.
    EXPECT_GE(n, highest);
    EXPECT_EQ(store.GetString("blob"), blobFor(n)) << "round " << round;
    highest = n;
  }
  // After the fork the child logs into its own copy of memory, so this list holds just what the
  // parent's stores reported.
  EXPECT_TRUE(warnings.empty());
  EXPECT_GT(highest, 0) << "the child never finished a save; the test proved nothing";
}

TEST_F(PreferenceStoreTest, MemoryOnlyStoreIsCurrentAndTouchesNoFile) {
  PreferenceStore store;
  EXPECT_EQ(&PreferenceStore::Get(), &store);
  EXPECT_TRUE(store.memoryOnly());
  store.SetFloat("x", 0.5f);
  // Save succeeds with nothing to write, so callers need no special case for a memory-only store.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.GetFloat("x"), 0.5f);
  {
    PreferenceStore file(path);
    EXPECT_EQ(&PreferenceStore::Get(), &file);
  }
  // The newer store took over as the current one, and its end leaves none: the outer store is
  // still alive but is not put back.
  EXPECT_EQ(PreferenceStore::TryGet(), nullptr);
}

TEST(PreferenceStorePath, FollowsXdgDataHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied before the variable changes, because the pointer from getenv may not survive setenv.
  // Later oldXdg is only compared with null, to tell an unset variable from an empty one.
  const std::string saved = oldXdg ? oldXdg : "";
  const char* home = std::getenv("HOME");
  ASSERT_NE(home, nullptr);

  ::setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(PreferenceStore::DefaultPath(), "/srv/data/ballrace/prefs.json");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(PreferenceStore::DefaultPath(), std::string(home) + "/.local/share/ballrace/prefs.json");
  ::setenv("XDG_DATA_HOME", "relative/dir", 1);  // ignored, as XDG says
  EXPECT_EQ(PreferenceStore::DefaultPath(), std::string(home) + "/.local/share/ballrace/prefs.json");

  if (oldXdg)
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace engine
