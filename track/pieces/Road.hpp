#pragma once
#include "framework/Node.hpp"

namespace Quib::Application {

/// A plain node of the road templates.
class Road : public Quib::Node {};

}  // namespace Quib::Application
