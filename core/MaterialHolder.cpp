#include "core/MaterialHolder.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Shader.hpp"

namespace Quib::Application {

std::shared_ptr<engine::Material> MaterialHolder::GrayMaterial() {
  if (grayMaterial_) return grayMaterial_;
  engine::Shader* shader = engine::Shader::Find(kShader);
  if (!shader) {
    engine::Log::Info("grey image shader ", kShader, " is missing");
    return nullptr;
  }
  grayMaterial_ = engine::Material::Create("ImageGray", shader);
  return grayMaterial_;
}

void MaterialHolder::SetGray(engine::Image* image) {
  // Interface images draw with the canvas's own shader and carry no material slot yet: the
  // grey material is only made ready here.
  if (image) GrayMaterial();
}

}  // namespace Quib::Application
