/*
 * Reads the time through one replaceable clock and splits seconds since 1970 into calendar fields.
 * Now() adds the shared offset to the current clock's raw reading; the local readings hand that
 * sum to the same clock's ToLocal, which finds the UTC offset and leaves the date arithmetic to
 * BreakDown. The current clock and the offset are plain globals, shared by the whole program.
 */
#include "engine/platform/WallClock.hpp"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

const WallClock* gClock = nullptr;
int64_t gOffset = 0;

const SystemWallClock& System() {
  static const SystemWallClock clock;
  return clock;
}

// Rounds down where `/` rounds toward zero, so moments before 1970 fall on the right day:
// FloorDiv(-1, 86400) is -1, which leaves 86399 seconds, 23:59:59.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

LocalTime BreakDown(int64_t unixSeconds, int64_t utcOffset) {
  const int64_t t = unixSeconds + utcOffset;
  const int64_t days = FloorDiv(t, 86400);
  const int64_t secs = t - days * 86400;
  // Days to civil date (proleptic Gregorian), after H. Hinnant's algorithm.
  const int64_t z = days + 719468;
  // Years here start on 1 March, so the leap day comes last; an era is 400 of them. Day 0 gives
  // era 4, doe 135080, yoe 369, doy 306, mp 10: 1 January, and (m <= 2) lifts 1969 to 1970.
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = yoe + era * 400 + (m <= 2);

  static constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  LocalTime lt;
  lt.year = static_cast<int>(y);
  lt.month = static_cast<int>(m);
  lt.day = static_cast<int>(d);
  lt.hour = static_cast<int>(secs / 3600);
  lt.minute = static_cast<int>(secs / 60 % 60);
  lt.second = static_cast<int>(secs % 60);
  lt.dayOfYear = kDaysBefore[m - 1] + static_cast<int>(d) + (m > 2 && IsLeap(y) ? 1 : 0);
  const int64_t weekday = (days + 4) % 7;  // 1970-01-01 was a Thursday
  // `%` keeps the dividend's sign: day -5 gives -1, which becomes 6, a Saturday.
  lt.weekday = static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
  lt.utcOffset = utcOffset;
  return lt;
}

WallClock::~WallClock() {
  // A clock that dies while current would leave a dangling pointer; null sends later readings to
  // the system clock.
  if (gClock == this) gClock = nullptr;
}

const WallClock& WallClock::Current() { return gClock ? *gClock : System(); }
void WallClock::SetCurrent(const WallClock* clock) { gClock = clock; }
void WallClock::SetOffset(int64_t seconds) { gOffset = seconds; }
int64_t WallClock::Offset() { return gOffset; }

int64_t WallClock::Now() { return Current().UnixSeconds() + gOffset; }
LocalTime WallClock::LocalNow() { return Current().ToLocal(Now()); }
int64_t WallClock::LocalNowSeconds() {
  const int64_t now = Now();
  return now + Current().ToLocal(now).utcOffset;
}

int64_t SystemWallClock::UnixSeconds() const {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

LocalTime SystemWallClock::ToLocal(int64_t unixSeconds) const {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  if (!::localtime_r(&t, &tm)) return BreakDown(unixSeconds, 0);
  return BreakDown(unixSeconds, tm.tm_gmtoff);
}

FakeWallClock::FakeWallClock(int64_t unixSeconds, int64_t utcOffset, bool makeCurrent)
    : now_(unixSeconds), utcOffset_(utcOffset) {
  if (makeCurrent) SetCurrent(this);
}

FakeWallClock::~FakeWallClock() = default;

}  // namespace engine
