#pragma once
#include "framework/Text.hpp"

namespace Quib {

/// Shows the version through its template's "^1".
class ComponentVersion : public Entities::Text {
 public:
  static constexpr const char* kVersion = "1.0";
  void OnStart() override;
};

}  // namespace Quib
