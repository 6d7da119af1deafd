#pragma once
#include "core/Element.hpp"

namespace Quib::Application {

/// A trampoline pad. It has no behaviour of its own: its tag "TRAMPOLINE" selects the ball's
/// launcher reactions, and its sloped, springy face gives the height.
class Trampoline : public Element {};

}  // namespace Quib::Application
