#pragma once
#include "framework/Node.hpp"

namespace engine {
class Material;
}

namespace Quib::Application {

/// A road decal: keeps its material and can be tinted.
class RoadDesc : public Quib::Node {
 public:
  engine::Material* material = nullptr;

  void OnStart() override;
  /// Opaque blue, whatever the type.
  void SetColorType(int type);
};

}  // namespace Quib::Application
