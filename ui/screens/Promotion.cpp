#include "ui/screens/Promotion.hpp"

#include "framework/Times.hpp"

namespace Quib::Application::Screens {

bool Promotion::State() const { return Quib::Times::HoursElapsedSince("promotion.time", 24); }

}  // namespace Quib::Application::Screens
