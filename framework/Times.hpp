#pragma once
#include <cstdint>
#include <string>

namespace Quib {

/// Seconds on the local clock (what the phone's calendar shows), 64-bit. Divisions truncate
/// toward zero and remainders keep the sign of the dividend.
class Times {
 public:
  /// Seconds from 1970-01-01 00:00:00 to the local date and time now.
  static int64_t Now();
  static int64_t Seconds(int64_t count) { return count; }
  static int64_t Minutes(int64_t count) { return count * 60; }
  static int64_t Hours(int64_t count) { return count * 3600; }
  static int64_t Days(int64_t count) { return count * 86400; }
  /// Now() minus the time stored under `index` (absent: 0) is more than `count` seconds.
  static bool SecondsElapsedSince(const std::string& index, int64_t count);
  static bool MinutesElapsedSince(const std::string& index, int64_t count);
  static bool HoursElapsedSince(const std::string& index, int64_t count);
  static bool DaysElapsedSince(const std::string& index, int64_t count);
  /// Whole hours until `value`.
  static int64_t HoursLeft(int64_t value);
  /// Minutes within the hour until `value`.
  static int64_t MinutesLeft(int64_t value);
  /// Seconds within the minute until `value`.
  static int64_t SecondsLeft(int64_t value);
  /// Decimal, with a leading "0" when the value is 9 or less (so -3 gives "0-3").
  static std::string Decorate(int64_t value);
  /// "HH:MM:SS" of the time within the day (whole days are dropped).
  static std::string FormatTimeToString(int64_t second);
};

}  // namespace Quib
