/*
 * Runs the hide action before Destroy deactivates the popup.
 */
#include "ui/popups/Popup.hpp"

namespace Quib::Application::Popups {

void Popup::FinishHide() {
  OnHide();
  Destroy(true);
}

}  // namespace Quib::Application::Popups
