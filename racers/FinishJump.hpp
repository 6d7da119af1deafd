#pragma once
#include <array>

#include "core/Element.hpp"

namespace engine {
class MeshRenderer;
}

namespace Quib::Application {

/// A jump pad of the finish ramp: the player touching it chooses the pad's reward line.
class FinishJump : public Element {
 public:
  /// The 1-based number of the line it stands for.
  int jumpId = 1;
  /// [0]: idle colour of the pad and its line; [1]: once touched or passed.
  std::array<engine::Color, 2> color{engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 1)};
  engine::MeshRenderer* meshRenderer = nullptr;

  void OnActivated() override;
  /// Only the player's ball counts; bots and everything else pass.
  void OnTriggerEnterCharacter(engine::Collider& other) override;
};

}  // namespace Quib::Application
