#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Quib::Platform {

/// Leaderboards and achievements. This platform has no social service: updates go nowhere
/// and their callbacks are never run, so callers must not wait for them.
class Services {
 public:
  static bool connections;

  static void ShowLeaderboard(int index) {}
  static void ShowLeaderboards() {}
  static void UpdateLeaderboard(int index, int64_t value, const std::function<void(bool)>& callback) {}
  static void ClearLeaderboards() {}
  static void ShowAchievements() {}
  static void UpdateAchievement(const std::string& id, double value, const std::function<void(bool)>& callback) {}
  static void ClearAchievements() {}
  static void Disconnect() {}
  /// An automatic connect after an earlier one answers false; otherwise it only records the
  /// attempt (no authentication happens, the callback is not run).
  static void Connect(bool automatic, const std::function<void(bool)>& callback);
  /// Whether the local user is signed in to the social service: never here.
  static bool State() { return false; }
};

}  // namespace Quib::Platform
