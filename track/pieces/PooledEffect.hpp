#pragma once
#include "framework/Node.hpp"

namespace Quib::Application {

/// A pooled effect (the coin's particle burst) that gives itself back to its pool `lifetime`
/// seconds after each hand-out, so a race of many pick-ups reuses a handful of bursts instead
/// of taking a new one for every coin.
class PooledEffect : public Quib::Node {
 public:
  float lifetime = 1.0f;

  void OnCreate() override;
};

}  // namespace Quib::Application
