// Wall clock, locale, link opener and analytics: the small desktop stand-ins of phone services.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/LinkOpener.hpp"
#include "engine/platform/Locale.hpp"
#include "engine/platform/WallClock.hpp"

namespace engine {
namespace {

// Restores an environment variable when it goes out of scope.
class EnvGuard {
 public:
  // Copies the old value, since a later setenv may invalidate the pointer from getenv. had_
  // records whether the variable existed, so the destructor can unset it instead of leaving it
  // empty.
  explicit EnvGuard(const char* name) : name_(name) {
    const char* v = std::getenv(name);
    had_ = v != nullptr;
    if (had_) old_ = v;
  }
  ~EnvGuard() {
    if (had_)
      ::setenv(name_, old_.c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is stored, so the name must outlive the guard; the string literals used here
  // do.
  const char* name_;
  bool had_;
  std::string old_;
};

// Collects log lines of warning level and above while it lives. The sink is global and its lambda
// points at this object, so a second capture would take over from the first, and the end of either
// one clears the sink.
class LogCapture {
 public:
  LogCapture() {
    Log::SetSink([this](LogLevel level, const std::string& line) {
      if (level >= LogLevel::Warning) warnings.push_back(line);
    });
  }
  ~LogCapture() { Log::SetSink(nullptr); }
  std::vector<std::string> warnings;
};

// --- wall clock ---

TEST(WallClock, BreakDownGivesTheCalendar) {
  // Offsets are seconds east of UTC. Month, day and dayOfYear count from 1, but weekday counts
  // from 0 for Sunday, so Thursday, 1 January 1970, is 4.
  struct Case {
    int64_t unix, offset;
    int year, month, day, hour, minute, second, dayOfYear, weekday;
  };
  // Times before 1970 have to round down to the day: -1 / 86400 is 0 in C++, but the right answer
  // is day -1 with 86399 seconds gone, which is 23:59:59. Leap day is day 60, from 31 + 29.
  const Case cases[] = {
      {0, 0, 1970, 1, 1, 0, 0, 0, 1, 4},
      {-1, 0, 1969, 12, 31, 23, 59, 59, 365, 3},
      {951782400, 0, 2000, 2, 29, 0, 0, 0, 60, 2},       // leap day
      {978307199, 0, 2000, 12, 31, 23, 59, 59, 366, 0},  // last second of a leap year
      {2147483648LL, 0, 2038, 1, 19, 3, 14, 8, 19, 2},   // past 32 bits
      {0, 9 * 3600, 1970, 1, 1, 9, 0, 0, 1, 4},
      {0, -3600, 1969, 12, 31, 23, 0, 0, 365, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unix);
    const LocalTime t = BreakDown(c.unix, c.offset);
    EXPECT_EQ(t.year, c.year);
    EXPECT_EQ(t.month, c.month);
    EXPECT_EQ(t.day, c.day);
    EXPECT_EQ(t.hour, c.hour);
    EXPECT_EQ(t.minute, c.minute);
    EXPECT_EQ(t.second, c.second);
    EXPECT_EQ(t.dayOfYear, c.dayOfYear);
    EXPECT_EQ(t.weekday, c.weekday);
    EXPECT_EQ(t.utcOffset, c.offset);
  }
}

TEST(WallClock, BreakDownAgreesWithTheCLibraryAcrossCenturies) {
  std::mt19937_64 rng(7);
  // Spans roughly the years 1843 to 2223, which takes in 1900, 2100 and 2200, century years
  // without a leap day, as well as 2000, which has one.
  std::uniform_int_distribution<int64_t> moment(-4'000'000'000LL, 8'000'000'000LL);
  for (int i = 0; i < 2000; ++i) {
    const int64_t unix = moment(rng);
    const std::time_t tt = static_cast<std::time_t>(unix);
    std::tm tm{};
    ASSERT_NE(::gmtime_r(&tt, &tm), nullptr);
    const LocalTime t = BreakDown(unix, 0);
    ASSERT_EQ(t.year, tm.tm_year + 1900) << unix;
    // The C struct counts years from 1900 and both months and days of the year from 0, hence the
    // added constants. Its weekday already matches.
    ASSERT_EQ(t.month, tm.tm_mon + 1) << unix;
    ASSERT_EQ(t.day, tm.tm_mday) << unix;
    ASSERT_EQ(t.hour * 3600 + t.minute * 60 + t.second, tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec) << unix;
    ASSERT_EQ(t.dayOfYear, tm.tm_yday + 1) << unix;
    ASSERT_EQ(t.weekday, tm.tm_wday) << unix;
  }
}

TEST(WallClock, FakeClockAndOffsetReplaceTheSystemClock) {
  {
    // The fake is the current clock from its construction until the end of this block.
    FakeWallClock fake(1'700'000'000, 2 * 3600);
    EXPECT_EQ(WallClock::Now(), 1'700'000'000);
    fake.Advance(90);
    EXPECT_EQ(WallClock::Now(), 1'700'000'090);
    WallClock::SetOffset(86400);
    // 1,700,000,090 + 86,400 = 1,700,086,490. The offset is added on top of whichever clock is
    // current, the fake included.
    EXPECT_EQ(WallClock::Now(), 1'700'086'490);
    EXPECT_EQ(WallClock::LocalNowSeconds(), 1'700'086'490 + 7200);
    // 2023-11-15 22:14:50 UTC plus a day, seen two hours east: 2023-11-16 00:14:50.
    const LocalTime local = WallClock::LocalNow();
    EXPECT_EQ(local.day, 16);
    EXPECT_EQ(local.hour, 0);
    EXPECT_EQ(local.minute, 14);
    fake.SetNow(0);
    EXPECT_EQ(WallClock::Now(), 86400);
    // The offset belongs to WallClock and not to the fake, so it would outlast the block and shift
    // the system clock checks below by a day.
    WallClock::SetOffset(0);
  }
  // The fake is gone: the system clock is back, not a dangling one.
  const int64_t system = std::time(nullptr);
  // The tolerance of five seconds covers the time that passes between the two readings.
  EXPECT_NEAR(static_cast<double>(WallClock::Now()), static_cast<double>(system), 5.0);
  WallClock::SetOffset(-3600);
  EXPECT_NEAR(static_cast<double>(WallClock::Now()), static_cast<double>(system - 3600), 5.0);
  WallClock::SetOffset(0);
}

TEST(WallClock, SystemClockUsesTheTimeZone) {
  EnvGuard tz("TZ");
  ::setenv("TZ", "XYZ-2", 1);  // POSIX form: two hours east of UTC, no zone files needed
  ::tzset();
  const LocalTime t = SystemWallClock().ToLocal(0);
  // POSIX writes the zone with the opposite sign, so -2 means 7200 seconds ahead and the epoch
  // falls at 02:00 local time.
  EXPECT_EQ(t.utcOffset, 7200);
  EXPECT_EQ(t.hour, 2);
  ::unsetenv("TZ");
  ::tzset();
}

// --- locale ---

TEST(Locale, LanguageComesFromTheFirstUsableVariable) {
  struct Case {
    const char *language, *lcAll, *lcMessages, *lang, *expected;
  };
  // Priority runs from left to right. LANGUAGE may be a list split by colons, and its first usable
  // entry wins, so "fr:en" gives fr. Region, encoding and modifier are cut off, the result is
  // lower case, and "en" is the answer when nothing fits.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, nullptr, "en"},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
      {nullptr, nullptr, nullptr, "C", "en"},
      {nullptr, nullptr, nullptr, "POSIX", "en"},
      {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
      {"fr:en", "de_DE", "de_DE", "de_DE", "fr"},
      {":it", nullptr, nullptr, "de", "it"},
      {"", "es_ES@euro", "de", "ja", "es"},
      {nullptr, "", "pt_BR", "de", "pt"},
      {nullptr, nullptr, nullptr, "EN_us", "en"},
      {nullptr, "fil_PH", nullptr, "ko_KR", "ko"},  // no two-letter code: skipped
      {nullptr, nullptr, nullptr, "sr@latin", "sr"},
      {nullptr, nullptr, nullptr, "12", "en"},
  };
  for (const Case& c : cases) {
    // A null pointer is shown as "-", because building a std::string from null is undefined.
    SCOPED_TRACE(std::string(c.language ? c.language : "-") + " " + (c.lcAll ? c.lcAll : "-") + " " +
                 (c.lcMessages ? c.lcMessages : "-") + " " + (c.lang ? c.lang : "-"));
    EXPECT_EQ(Locale::FromValues(c.language, c.lcAll, c.lcMessages, c.lang), c.expected);
  }
}

TEST(Locale, OverrideWinsAndRejectsNonsense) {
  // All four variables are guarded, and three are then unset so that LANG alone decides; a
  // LANGUAGE or LC_ALL from the user's own shell would otherwise win.
  EnvGuard language("LANGUAGE"), lcAll("LC_ALL"), lcMessages("LC_MESSAGES"), lang("LANG");
  ::unsetenv("LANGUAGE");
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  ::setenv("LANG", "ru_RU.UTF-8", 1);
  EXPECT_EQ(Locale::Language(), "ru");
  EXPECT_TRUE(Locale::SetOverride("FR"));
  EXPECT_EQ(Locale::Language(), "fr");
  // A refused override changes nothing: the earlier "fr" stays in force.
  EXPECT_FALSE(Locale::SetOverride("french"));
  EXPECT_EQ(Locale::Language(), "fr");
  EXPECT_TRUE(Locale::SetOverride(""));
  EXPECT_EQ(Locale::Language(), "ru");
}

// --- link opener ---

class LinkOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Records the address instead of starting a program, and returns true to report success.
    LinkOpener::SetLauncher([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  // The launcher is global and its lambda points at this fixture, so it must not outlive it.
  void TearDown() override { LinkOpener::SetLauncher(nullptr); }
  std::vector<std::string> opened;
  LogCapture log;
};

TEST_F(LinkOpenerTest, RefusesAnythingButWebAddresses) {
  const char* refused[] = {
      "file:///etc/passwd", "javascript:alert(1)", "-n", "--help", "-https://x.org", "", "ftp://x.org",
      "mailto:a@b.org", "http://", "https:///path", "http://a b.org", "https://x.org/\nrm", " https://x.org",
      "httpx://x.org", "data:text/html,<b>hi</b>",
  };
  for (const char* url : refused) {
    SCOPED_TRACE(url);
    log.warnings.clear();
    EXPECT_FALSE(LinkOpener::Open(url));
    EXPECT_EQ(log.warnings.size(), 1u);
  }
  // Refusal comes before the launcher is called, so it has recorded nothing.
  EXPECT_TRUE(opened.empty());
}

TEST_F(LinkOpenerTest, HandsWebAddressesOverUnchanged) {
  // Quotes, semicolon and $(id) pass through as given, so a launcher must treat the address as one
  // argument and not as shell text. The scheme is matched without regard to case, but the address
  // keeps its capitals.
  const std::vector<std::string> accepted = {
      "https://example.org/page?q=1&r='2';$(id)",
      "HTTP://EXAMPLE.ORG",
      "http://localhost:8080/",
  };
  for (const auto& url : accepted) EXPECT_TRUE(LinkOpener::Open(url)) << url;
  EXPECT_EQ(opened, accepted);
  EXPECT_TRUE(log.warnings.empty());
}

TEST(LinkOpener, ReportsAnOpenerThatCannotStartAndLeavesNoZombie) {
  // No launcher is set here, so the built-in one runs; with this PATH it cannot find its program.
  EnvGuard path("PATH");
  ::setenv("PATH", "/nonexistent", 1);
  LogCapture log;
  EXPECT_FALSE(LinkOpener::Open("https://example.org"));
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find("xdg-open"), std::string::npos) << log.warnings[0];
  // waitpid gives -1 with ECHILD only when the process has no children left; a zombie would return
  // its pid and a running child 0. errno is cleared first so that an old value cannot pass.
  errno = 0;
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

// --- analytics ---

TEST(Analytics, LinesHaveTheFixedFormatAndEscapeText) {
  EXPECT_EQ(Analytics::FormatLine({12, "video", {{"revive", "1"}}}),
            R"({"frame": 12, "name": "video", "params": {"revive": "1"}})");
  EXPECT_EQ(Analytics::FormatLine({0, "passLevel", {}}), R"({"frame": 0, "name": "passLevel", "params": {}})");
  // Parameters come out sorted by key whatever order they were given in, so equal events give
  // equal lines.
  EXPECT_EQ(Analytics::FormatLine({3, "e", {{"b", "2"}, {"a", "1"}}}),
            R"({"frame": 3, "name": "e", "params": {"a": "1", "b": "2"}})");
  // Parsed back instead of compared as text, since JSON allows more than one way to escape the
  // same character.
  const auto odd = nlohmann::json::parse(Analytics::FormatLine({1, "say \"hi\"\n", {{"k\\", "é\t"}}}));
  EXPECT_EQ(odd["name"], "say \"hi\"\n");
  EXPECT_EQ(odd["params"]["k\\"], "é\t");
}

TEST(Analytics, EventsGoToTheSinkAndAppendToTheFile) {
  const std::string path = ::testing::TempDir() + "platform_analytics.jsonl";
  std::filesystem::remove(path);
  // Stands for a line left by an earlier run. It must still be the first of the three lines at the
  // end, which shows that the file is appended to.
  std::ofstream(path) << "{\"frame\": 0, \"name\": \"earlier run\", \"params\": {}}\n";

  Engine engine{1};
  Analytics analytics;
  EXPECT_EQ(&Analytics::Get(), &analytics);
  ASSERT_TRUE(analytics.SetLogPath(path));
  engine.Frame(Time::kFixedDeltaTime);
  engine.Frame(Time::kFixedDeltaTime);
  analytics.Send("failLevel", {{"12", "1"}});
  engine.Frame(Time::kFixedDeltaTime);
  analytics.Send("game_over", {{"2", "1"}});

  ASSERT_EQ(analytics.events().size(), 2u);
  EXPECT_EQ(analytics.events()[0].name, "failLevel");
  EXPECT_EQ(analytics.events()[0].params.at("12"), "1");
  // One frame runs between the two sends, so their stamps differ by exactly one.
  EXPECT_EQ(analytics.events()[1].frame, analytics.events()[0].frame + 1);

  // Analytics is still alive here, so each line must have reached the file by the time Send
  // returned, not at destruction.
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], Analytics::FormatLine(analytics.events()[0]));
  EXPECT_EQ(lines[2], Analytics::FormatLine(analytics.events()[1]));
}

TEST(Analytics, UnwritablePathIsReportedAndEventsStillRecorded) {
  LogCapture log;
  Analytics analytics;
  EXPECT_FALSE(analytics.SetLogPath("/nonexistent/dir/a.jsonl"));
  EXPECT_FALSE(log.warnings.empty());
  // No engine exists in this test, so the event is stamped with frame 0.
  analytics.Send("x");
  EXPECT_EQ(analytics.events().size(), 1u);
  EXPECT_EQ(analytics.events()[0].frame, 0);
}

}  // namespace
}  // namespace engine
