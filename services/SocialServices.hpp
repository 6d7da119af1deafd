#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Quib::Application {

/// Leaderboards and achievements through the platform's social service, each after a sign-in.
/// This platform has no social service, so the sign-in fails and nothing is shown or sent.
class SocialServices {
 public:
  static void ShowLeaderboards();
  static void ShowAchievements();
  static void UpdateLeaderboard(int index, int64_t score, const std::function<void(bool)>& callback);
  static void UpdateAchievement(const std::string& id, double progress, const std::function<void(bool)>& callback);
  static void ShowLeaderboard(int index);
  static void ClearLeaderboards();
  static void ClearAchievements();

 private:
  /// Continues with true when signed in (or once a sign-in succeeded), else false.
  static void Connect(const std::function<void(bool)>& next);
  static bool authenticated_;
};

}  // namespace Quib::Application
