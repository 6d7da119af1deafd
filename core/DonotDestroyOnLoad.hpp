#pragma once
#include "engine/core/Behaviour.hpp"

namespace Quib::Misc {

/// Marks its object, at its first frame, to survive scene loads.
class DonotDestroyOnLoad : public engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace Quib::Misc
