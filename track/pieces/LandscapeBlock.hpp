#pragma once
#include "track/pieces/PartedWall.hpp"

namespace Quib::Application {

/// A low wall across the whole road in one, two or three parts. Centred on its own origin.
class LandscapeBlock : public PartedWall {
 public:
  /// Narrowest part a three-part wall may have.
  static constexpr float kMinPart = 2.5f;

  void OnCreate() override;
};

}  // namespace Quib::Application
