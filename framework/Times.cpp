/*
 * Compares the local clock with times held in Storage and splits or formats second counts. The
 * elapsed checks read a stored time and compare its age with a span in seconds, while the "Left"
 * methods take a target time directly.
 */
#include "framework/Times.hpp"

#include "engine/platform/WallClock.hpp"
#include "framework/Storage.hpp"

namespace Quib {

int64_t Times::Now() { return engine::WallClock::LocalNowSeconds(); }

// The comparison is strict: an age of exactly `count` seconds is not yet enough. An absent key
// counts as time 0, so its age is the whole of Now().
bool Times::SecondsElapsedSince(const std::string& index, int64_t count) {
  return Now() - Storage::GetInt(index, 0) > Seconds(count);
}

bool Times::MinutesElapsedSince(const std::string& index, int64_t count) {
  return Now() - Storage::GetInt(index, 0) > Minutes(count);
}

bool Times::HoursElapsedSince(const std::string& index, int64_t count) {
  return Now() - Storage::GetInt(index, 0) > Hours(count);
}

bool Times::DaysElapsedSince(const std::string& index, int64_t count) {
  return Now() - Storage::GetInt(index, 0) > Days(count);
}

// C++ division truncates toward zero and % keeps the dividend's sign, as these need.
int64_t Times::HoursLeft(int64_t value) { return (value - Now()) / 3600; }
// For a target 3725 seconds ahead, HoursLeft gives 1, this gives 125 / 60 = 2, and SecondsLeft
// gives 5.
int64_t Times::MinutesLeft(int64_t value) { return ((value - Now()) % 3600) / 60; }
int64_t Times::SecondsLeft(int64_t value) { return (value - Now()) % 60; }

std::string Times::Decorate(int64_t value) {
  std::string s = std::to_string(value);
  return value <= 9 ? "0" + s : s;
}

std::string Times::FormatTimeToString(int64_t second) {
  // Each part subtracts the larger units already counted. For 90061 the hours are 25 - 24 = 1, the
  // minutes 1501 - 1500 = 1 and the seconds 1, giving "01:01:01".
  const int64_t hours = second / 3600 - second / 86400 * 24;
  const int64_t minutes = second / 60 - second / 3600 * 60;
  const int64_t seconds = second % 60;
  // Two digits at least, the sign in front of them for negative values.
  auto two = [](int64_t v) {
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
  };
  return two(hours) + ":" + two(minutes) + ":" + two(seconds);
}

}  // namespace Quib
