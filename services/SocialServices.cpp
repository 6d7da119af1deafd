/*
 * Routes the leaderboard and achievement calls through Connect, which runs its continuation with
 * the sign-in result before it returns. State() is false and nothing here sets authenticated_ to
 * true, so the continuations get false and the platform calls behind them are not reached.
 */
#include "services/SocialServices.hpp"

#include "services/Services.hpp"

namespace Quib::Application {

bool SocialServices::authenticated_ = false;

void SocialServices::Connect(const std::function<void(bool)>& next) {
  // Either path calls next exactly once and without a check, so it must not be empty.
  if (authenticated_ || Platform::Services::State()) {
    next(true);
    return;
  }
  // The sign-in of a platform without a social service fails at once.
  authenticated_ = false;
  next(false);
}

void SocialServices::ShowLeaderboards() {
  Connect([](bool ok) {
    if (ok) Platform::Services::ShowLeaderboards();
  });
}

void SocialServices::ShowAchievements() {
  Connect([](bool ok) {
    if (ok) Platform::Services::ShowAchievements();
  });
}

void SocialServices::UpdateLeaderboard(int index, int64_t score, const std::function<void(bool)>& callback) {
  // Copies the arguments into the lambda; when the sign-in fails, callback is dropped without
  // being run.
  Connect([=](bool ok) {
    if (ok) Platform::Services::UpdateLeaderboard(index, score, callback);
  });
}

void SocialServices::UpdateAchievement(const std::string& id, double progress,
                                       const std::function<void(bool)>& callback) {
  Connect([=](bool ok) {
    if (ok) Platform::Services::UpdateAchievement(id, progress, callback);
  });
}

void SocialServices::ShowLeaderboard(int) {
  Connect([](bool) {});
}
void SocialServices::ClearLeaderboards() {
  Connect([](bool) {});
}
void SocialServices::ClearAchievements() {
  Connect([](bool) {});
}

}  // namespace Quib::Application
