#pragma once
#include <memory>

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace Quib::Application {

/// The shared grey material of interface images.
class MaterialHolder {
 public:
  /// Made once from the shader "Shaders/M_ImageGray"; null (logged) when the shader is missing.
  static std::shared_ptr<engine::Material> GrayMaterial();
  /// Greys out an interface image.
  static void SetGray(engine::Image* image);

  static constexpr const char* kShader = "Shaders/M_ImageGray";

 private:
  static inline std::shared_ptr<engine::Material> grayMaterial_;
};

}  // namespace Quib::Application
