#pragma once
#include <cstdint>

#include "core/Entity.hpp"

namespace Quib::Application {

/// Releases itself once it is more than `length` behind the main camera.
class ElementCell : public Entity {
 public:
  int32_t length = 200;

  void Update() override;
};

}  // namespace Quib::Application
