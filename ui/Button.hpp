#pragma once
#include "framework/Button.hpp"

namespace Quib::Application::UI {

/// The framework button with an icon child whose sprite shows the button's state.
class Button : public Quib::Entities::Button {
 public:
  Quib::Node* icon = nullptr;
};

}  // namespace Quib::Application::UI
