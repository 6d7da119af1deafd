#pragma once
#include <vector>

#include "ui/screens/Screen.hpp"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace Quib::Application::Screens {

/// The coin-award overlay: its coin animation pays an amount half a second later.
class Task : public Screen {
 public:
  engine::Animator* ani = nullptr;
  engine::AudioSource* coinSound = nullptr;

  static constexpr double kPayDelay = 0.5;

  Task();

  /// Plays the coin animation and pays `amount` (saved at once) after the delay.
  void AddCoinAni(int amount);
  void OnGame() {}
  void OnMenu() {}
  void OnRevive() {}
  void OnFinish() {}

  /// Coins announced and not paid yet.
  int unpaid() const;

 protected:
  /// Hiding the overlay must not lose coins that were announced: they are paid at once.
  void OnDeactivated() override;

 private:
  void Pay(size_t slot, bool withSound);
  std::vector<int> pending_;
  std::vector<bool> paid_;
};

}  // namespace Quib::Application::Screens
