#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class Shader;
class Texture;

/// How a material blends: opaque ones draw first with depth writes; transparent ones after,
/// far to near, alpha-blended (additive adds light).
enum class RenderMode { Opaque, Transparent, Additive };
enum class CullMode { Back, Off };

/// A shader with its values: colour (_Color), main texture (_MainTex), named floats, vectors and
/// textures. Every material alive is in Material::All(), so a value can be set on every loaded
/// material in one loop (the world bend: "_Curvature_x", "_Curvature_y").
/// Uniforms of the shader that a material does not set draw as 0 (textures as white).
class Material {
 public:
  /// Null shader means "Quib/Lit".
  explicit Material(Shader* shader = nullptr, std::string name = {});
  /// A copy of every value, registered as a material of its own.
  Material(const Material& other);
  Material& operator=(const Material&) = delete;
  ~Material();

  static std::shared_ptr<Material> Create(std::string name, Shader* shader = nullptr);
  /// By shader name; an unknown name falls back to "Quib/Lit" (logged).
  static std::shared_ptr<Material> Create(std::string name, const std::string& shaderName);
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  /// Every material alive, in creation order.
  static const std::vector<Material*>& All();

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  Shader* shader() const { return shader_; }
  void SetShader(Shader* s);

  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<Texture> t) { mainTexture_ = std::move(t); }

  void SetFloat(const std::string& name, float v);
  /// The value, or `fallback` when the material has none.
  float GetFloat(const std::string& name, float fallback = 0.0f) const;
  bool HasFloat(const std::string& name) const;
  void SetVector(const std::string& name, const Vec4& v);
  Vec4 GetVector(const std::string& name, const Vec4& fallback = Vec4(0)) const;
  /// Another texture uniform (e.g. "_Bloom"); "_MainTex" is the main texture.
  void SetTexture(const std::string& name, std::shared_ptr<Texture> t);
  std::shared_ptr<Texture> GetTexture(const std::string& name) const;

  const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }
  const std::vector<std::pair<std::string, Vec4>>& vectors() const { return vectors_; }

  RenderMode renderMode = RenderMode::Opaque;
  CullMode cull = CullMode::Back;
  /// Off for materials that must ignore the scene's fog (e.g. a sky backdrop).
  bool fog = true;
  bool transparent() const { return renderMode != RenderMode::Opaque; }

  /// Binds the shader pass and sets blending, culling and every value; textures take units from
  /// `firstUnit`. False without a context or when the shader failed.
  bool Apply(int pass = 0, int firstUnit = 0);

 private:
  std::string name_;
  Shader* shader_ = nullptr;
  Color color_{1, 1, 1, 1};
  std::shared_ptr<Texture> mainTexture_;
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<std::pair<std::string, Vec4>> vectors_;
  std::vector<std::pair<std::string, std::shared_ptr<Texture>>> textures_;
};

}  // namespace engine
