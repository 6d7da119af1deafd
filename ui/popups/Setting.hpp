#pragma once
#include "ui/popups/Popup.hpp"

namespace Quib::Application::Popups {

/// The settings popup. (Minimal so far.)
class Setting : public Popup {};

}  // namespace Quib::Application::Popups
