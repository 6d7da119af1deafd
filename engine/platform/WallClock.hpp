#pragma once
#include <cstdint>

namespace engine {

/// A moment as the local calendar shows it.
struct LocalTime {
  int year = 1970;
  int month = 1;      ///< 1 to 12
  int day = 1;        ///< 1 to 31
  int hour = 0;       ///< 0 to 23
  int minute = 0;
  int second = 0;
  int dayOfYear = 1;  ///< 1 to 366
  int weekday = 4;    ///< 0 Sunday to 6 Saturday
  int64_t utcOffset = 0;  ///< seconds east of UTC in effect at that moment
};

/// The calendar date and time of `unixSeconds` shifted by `utcOffset` seconds (no time zone rules).
LocalTime BreakDown(int64_t unixSeconds, int64_t utcOffset);

/// The wall clock the game reads for daily rewards and cool-downs. The current clock is the
/// system's unless a test puts a fake in; an offset (--clock-offset) is added to either.
class WallClock {
 public:
  virtual ~WallClock();

  /// Seconds since 1970-01-01 00:00:00 UTC, before the offset.
  virtual int64_t UnixSeconds() const = 0;
  /// The local calendar for a moment of this clock.
  virtual LocalTime ToLocal(int64_t unixSeconds) const = 0;

  /// The current clock: the system clock unless one was set.
  static const WallClock& Current();
  /// Replaces the current clock (the caller keeps ownership); null restores the system clock.
  static void SetCurrent(const WallClock* clock);
  /// Seconds added to every reading of the current clock.
  static void SetOffset(int64_t seconds);
  static int64_t Offset();

  /// Now, in seconds since 1970 UTC, offset included.
  static int64_t Now();
  /// Now on the local calendar.
  static LocalTime LocalNow();
  /// Seconds from 1970-01-01 00:00:00 to the local date and time now (what a phone's
  /// "local now minus the epoch" gives): Now() plus the local UTC offset.
  static int64_t LocalNowSeconds();
};

/// The operating system's clock and time zone.
class SystemWallClock : public WallClock {
 public:
  int64_t UnixSeconds() const override;
  LocalTime ToLocal(int64_t unixSeconds) const override;
};

/// A settable clock with a fixed UTC offset, so runs are the same on every machine.
/// Makes itself current while it exists unless `makeCurrent` is false.
class FakeWallClock : public WallClock {
 public:
  explicit FakeWallClock(int64_t unixSeconds = 0, int64_t utcOffset = 0, bool makeCurrent = true);
  ~FakeWallClock() override;

  void SetNow(int64_t unixSeconds) { now_ = unixSeconds; }
  void Advance(int64_t seconds) { now_ += seconds; }
  void SetUtcOffset(int64_t seconds) { utcOffset_ = seconds; }

  int64_t UnixSeconds() const override { return now_; }
  LocalTime ToLocal(int64_t unixSeconds) const override { return BreakDown(unixSeconds, utcOffset_); }

 private:
  int64_t now_;
  int64_t utcOffset_;
};

}  // namespace engine
