#pragma once
#include <string>

#include "framework/Button.hpp"

namespace Quib::Application {

/// A button that asks the platform to open another application.
class Application : public Quib::Entities::Button {
 public:
  std::string bundle;
  std::string id;

  using Quib::Entities::Button::OnPointerClick;
  /// The button's own click reactions, then the platform's OpenApplication(id, bundle).
  void OnPointerClick() override;
};

}  // namespace Quib::Application
