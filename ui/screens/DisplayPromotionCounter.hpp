#pragma once
#include <cstdint>

#include "core/Entity.hpp"

namespace Quib::Entities {
class Text;
}

namespace Quib::Application::Misc {

/// A count-down text ("^1" hours, "^2" minutes, "^3" seconds) to one day after the stored
/// "promotion.bcDay"; at zero it closes a check-in screen that is shown.
class DisplayPromotionCounter : public Entity {
 public:
  Quib::Entities::Text* text = nullptr;

  int64_t GetTime() const;
  void Update() override;
};

}  // namespace Quib::Application::Misc
