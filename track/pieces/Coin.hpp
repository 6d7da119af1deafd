#pragma once
#include "track/pieces/Collectable.hpp"

namespace Quib::Application {

/// The collectable coin: spins about its upright axis and pays one coin when collected; a
/// touch also sends a particle burst ahead of it.
class Coin : public Collectable {
 public:
  /// Paid this hand-out: a coin pays once, whichever path collects it.
  bool isPaid = false;

  void OnCreate() override;

 protected:
  /// Credits the coin once per hand-out and saves the progress.
  bool Credit() override;
  void OnTouchCredited() override;
  Quib::Pool* DecorationPool() const override;
};

}  // namespace Quib::Application
