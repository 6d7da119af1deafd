#pragma once
#include "ui/screens/Screen.hpp"

namespace Quib::Application::Screens {

/// The daily check-in screen. (Minimal so far.)
class Promotion : public Screen {
 public:
  /// 24 hours have passed since "promotion.time".
  virtual bool State() const;
};

}  // namespace Quib::Application::Screens
