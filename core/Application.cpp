/*
 * Extends a button click: the inherited reactions run first, then the platform is asked to open
 * the application.
 */
#include "core/Application.hpp"

#include "services/Media.hpp"

namespace Quib::Application {

void Application::OnPointerClick() {
  Quib::Entities::Button::OnPointerClick();
  Quib::Platform::Media::OpenApplication(id, bundle);
}

}  // namespace Quib::Application
