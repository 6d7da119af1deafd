/*
 * Ends a hide that a screen has animated itself.
 */
#include "ui/screens/Screen.hpp"

namespace Quib::Application::Screens {

void Screen::FinishHide() {
  OnHide();
  Destroy(true);
}

}  // namespace Quib::Application::Screens
