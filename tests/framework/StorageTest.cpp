/*
 * Checks the Storage helpers, the time arithmetic and formatting in Times, and the Settings
 * component. The fixture supplies a preference store and a clock that is moved by hand, so results
 * do not depend on the real time; the save test opens stores of its own on a file. Times finds a
 * start time in Storage by its key, so a test first writes the stamp, then advances the clock and
 * asks how much has passed.
 */
#include <cstdio>

#include "FrameworkFixture.hpp"
#include "framework/Settings.hpp"
#include "framework/Storage.hpp"
#include "framework/Times.hpp"

namespace Quib::test {
namespace {

using StorageTest = FrameworkTest;

TEST_F(StorageTest, BoolsAreTheIntOne) {
  EXPECT_TRUE(Storage::GetBool("absent", true));
  EXPECT_FALSE(Storage::GetBool("absent", false));
  Storage::SetInt("two", 2);
  // Only 1 reads as true. A stored 2 gives false even though the default is true, so the default
  // applies to missing keys alone.
  EXPECT_FALSE(Storage::GetBool("two", true));
  Storage::SetBool("flag", true);
  EXPECT_EQ(Storage::GetInt("flag"), 1);
  Storage::SetBool("flag", false);
  // The default of 7 shows that false is stored as 0 and not by removing the key.
  EXPECT_EQ(Storage::GetInt("flag", 7), 0);
}

TEST_F(StorageTest, IncreaseAndDecreaseStartFromZero) {
  Storage::IncreaseInt("coins", 5);
  EXPECT_EQ(Storage::GetInt("coins"), 5);
  Storage::DecreaseInt("coins", 8);
  // 5 - 8 is stored as -3; the value is not held at zero.
  EXPECT_EQ(Storage::GetInt("coins"), -3);
  Storage::DecreaseInt("debt", 2);
  EXPECT_EQ(Storage::GetInt("debt"), -2);
}

TEST_F(StorageTest, IntsHoldTimesPastTheYear2038) {
  // 2^33 is 8589934592, well past 2147483647, the largest 32-bit signed value.
  const int64_t later = int64_t(1) << 33;
  Storage::SetInt("promotion.time", later);
  EXPECT_EQ(Storage::GetInt("promotion.time"), later);
}

TEST_F(StorageTest, StringsAndClear) {
  EXPECT_EQ(Storage::GetString("name"), "");
  Storage::SetString("name", "ball");
  EXPECT_EQ(Storage::GetString("name"), "ball");
  Storage::Clear();
  EXPECT_EQ(Storage::GetString("name"), "");
  EXPECT_EQ(store.size(), 0u);
}

TEST_F(StorageTest, SaveWritesTheFile) {
  const std::string path = ::testing::TempDir() + "framework_storage_test.json";
  std::remove(path.c_str());
  {
    // The newest store is the one Storage works on, so the value goes to this file and not to the
    // fixture's store.
    engine::PreferenceStore file(path);
    Storage::SetInt("counter.values.level", 12);
    Storage::Save();
  }
  // A second store on the same path has only the file to read from, so finding 12 there proves
  // that Save wrote it.
  engine::PreferenceStore reread(path);
  EXPECT_EQ(Storage::GetInt("counter.values.level"), 12);
  std::remove(path.c_str());
}

TEST_F(StorageTest, ElapsedTimeIsStrictlyMoreThanTheCount) {
  clock.SetUtcOffset(3600);  // the local clock, not UTC
  Storage::SetInt("promotion.time", Times::Now());
  // Exactly 24 hours: the comparison is strict, so this is not yet enough, and one more second is.
  clock.Advance(86400);
  EXPECT_FALSE(Times::HoursElapsedSince("promotion.time", 24));
  EXPECT_FALSE(Times::DaysElapsedSince("promotion.time", 1));
  clock.Advance(1);
  EXPECT_TRUE(Times::HoursElapsedSince("promotion.time", 24));
  EXPECT_TRUE(Times::MinutesElapsedSince("promotion.time", 1440));
  // A missing key counts as a start time of 0, so the whole clock value has elapsed.
  EXPECT_TRUE(Times::SecondsElapsedSince("absent", 1));
}

TEST_F(StorageTest, NowIsTheLocalClock) {
  clock.SetUtcOffset(-7200);
  // The fixture's clock starts at 1,700,000,000 in UTC, and the offset of minus two hours is added
  // to it.
  EXPECT_EQ(Times::Now(), 1'700'000'000 - 7200);
}

TEST_F(StorageTest, TimeLeftTruncatesTowardZeroAndKeepsTheSign) {
  const int64_t now = Times::Now();
  struct Case {
    int64_t offset, hours, minutes, seconds;
  };
  // 12307 seconds split into 3 h, 25 min and 7 s. For -3661 each part is -1; rounding down instead
  // would give -2 hours.
  for (const Case& c : {Case{3 * 3600 + 25 * 60 + 7, 3, 25, 7}, Case{59, 0, 0, 59}, Case{-(3600 + 61), -1, -1, -1},
                        Case{0, 0, 0, 0}}) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(Times::HoursLeft(now + c.offset), c.hours);
    EXPECT_EQ(Times::MinutesLeft(now + c.offset), c.minutes);
    EXPECT_EQ(Times::SecondsLeft(now + c.offset), c.seconds);
  }
}

TEST(TimesFormat, DecorateAndFormat) {
  struct Case {
    int64_t value;
    const char* decorated;
  };
  // Values below 10 get a leading 0 whatever their sign, which is why -3 turns into 0-3.
  for (const Case& c : {Case{7, "07"}, Case{12, "12"}, Case{-3, "0-3"}, Case{0, "00"}, Case{9, "09"}, Case{10, "10"}})
    EXPECT_EQ(Times::Decorate(c.value), c.decorated) << c.value;
  struct Format {
    int64_t seconds;
    const char* text;
  };
  // Whole days are dropped: 90061 is one day plus 3661 s and shows 01:01:01, and forty days plus 5
  // s show only the 5 seconds.
  for (const Format& f : {Format{90061, "01:01:01"}, Format{0, "00:00:00"}, Format{86399, "23:59:59"},
                          Format{int64_t(40) * 86400 + 5, "00:00:05"}})
    EXPECT_EQ(Times::FormatTimeToString(f.seconds), f.text) << f.seconds;
  EXPECT_EQ(Times::Days(2), 172800);
}

TEST_F(StorageTest, SettingsWithDisableStorageStartFromACleanStore) {
  Storage::SetInt("counter.values.coin", 100);
  auto* settings = engine::GameObject::Create("settings")->AddComponent<Settings>();
  EXPECT_EQ(Settings::instance, settings);
  EXPECT_EQ(Storage::GetInt("counter.values.coin"), 100);

  // The first component still holds the instance, so it is cleared to let the second one take the
  // place.
  Settings::instance = nullptr;
  auto* go = engine::GameObject::Create("clean");
  // The store is wiped on activation, so disableStorage must be set while the object is still
  // inactive.
  go->SetActive(false);
  auto* clean = go->AddComponent<Settings>();
  clean->disableStorage = true;
  go->SetActive(true);
  EXPECT_EQ(Settings::instance, clean);
  EXPECT_EQ(Storage::GetInt("counter.values.coin", -1), -1);
}

TEST_F(StorageTest, SettingsAnswersForThisBuild) {
  auto* settings = engine::GameObject::Create("settings")->AddComponent<Settings>();
  settings->publisher = Settings::Publisher::EWQ;
  settings->applicationIDAndroid = "app.android";
  settings->services.leaderboards.android = {"board0", "board1"};
  // The getter answers for the build, so the value just put in the publisher field does not change
  // it.
  EXPECT_EQ(settings->GetPublisher(), Settings::Publisher::NONE);
  EXPECT_EQ(settings->GetVendor(), Settings::Vendor::NONE);
  EXPECT_EQ(settings->GetApplicationID(), "app.android");
  EXPECT_EQ(settings->GetServicesLeaderboardID(1), "board1");
  // An index past the list gives an empty string.
  EXPECT_EQ(settings->GetServicesLeaderboardID(2), "");
  EXPECT_TRUE(Settings::GetStoreLink().ends_with(Settings::GetApplicationBundle()));
  EXPECT_NE(Settings::GetTwitterName(Settings::Publisher::EWQ), Settings::GetTwitterName(Settings::Publisher::HARVELIN));
}

}  // namespace
}  // namespace Quib::test
