#pragma once
#include "framework/Node.hpp"

namespace Quib::Application {

class Controller;

/// Base of every game object that needs the hub.
class Entity : public Quib::Node {
 public:
  /// The hub; set by the scene builder on every entity and template.
  Controller* controller = nullptr;
};

}  // namespace Quib::Application
