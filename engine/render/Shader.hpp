#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

/// Vertex attribute slots every shader of the engine uses.
enum VertexAttribute : unsigned { kAttribPosition = 0, kAttribNormal = 1, kAttribUv = 2, kAttribColor = 3 };

/// Source of one pass, without the #version line: the same text compiles as GLSL 3.30 core and
/// as GLSL ES 3.00 (vertex inputs and fragment output use explicit locations; precision is set).
struct ShaderPass {
  std::string vertex;
  std::string fragment;
};

enum class ShaderDialect { Desktop330, Es300 };

/// A named GPU program with one or more passes. Built-ins (see BuiltinShaders.cpp):
///   "Quib/Lit"      world geometry: curvature (_Curvature_x, _Curvature_y), fog, one directional
///                   light, vertex colour * _Color * _MainTex
///   "Quib/Unlit"    the same without lighting (sprites, trails, particles, 3D text)
///   "Quib/UI"       2D quads of the interface: vertex colour * _MainTex, no bend, no fog
///   "Shaders/M_ImageGray"  the same, turned grey (luminance) keeping alpha
///   "Quib/Blit"     copies _MainTex
///   "Quib/PostProcessing/Grayscale"  mixes towards luminance by "intensity"
///   "Quib/PostProcessing/Blur"       box blur: "horizontalStep", "verticalStep", "radius"
///   "Quib/PostProcessing/Bloom"      pass 0 composite (_Bloom), 1 bright-pass (_Parameter,
///                   _OffsetsA, _OffsetsB), 2 blur along _OffsetsA/_OffsetsB
/// The bend: a point d units ahead of the camera moves by (_Curvature_x, _Curvature_y) * d^2 / 1000
/// in view space, so curvature 1 shifts a point 100 units ahead by 10 units.
/// Sources exist headless; GL programs are compiled on first Use() with a current context.
class Shader {
 public:
  Shader(std::string name, std::vector<ShaderPass> passes);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  /// A registered shader by name (the built-ins are always there), or null.
  static Shader* Find(const std::string& name);
  /// Adds (or replaces) a shader under its name; returns it.
  static Shader* Register(std::unique_ptr<Shader> shader);
  /// Names of every registered shader.
  static std::vector<std::string> Names();

  const std::string& name() const { return name_; }
  int passCount() const { return static_cast<int>(passes_.size()); }
  const ShaderPass& pass(int i) const { return passes_.at(static_cast<size_t>(i)); }
  /// Full source of one stage of a pass in a dialect (with the #version line).
  std::string Source(int pass, bool fragment, ShaderDialect dialect = ShaderDialect::Desktop330) const;

  // --- GL side: need a current context ---
  /// Binds the program of `pass`, compiling it first; false when it failed (logged once).
  bool Use(int pass = 0);
  /// Location of a uniform in the program bound by the last Use, or -1.
  int Uniform(const std::string& name);
  void SetFloat(const std::string& name, float v);
  void SetInt(const std::string& name, int v);
  void SetVec2(const std::string& name, const Vec2& v);
  void SetVec3(const std::string& name, const Vec3& v);
  void SetVec4(const std::string& name, const Vec4& v);
  void SetMat4(const std::string& name, const Mat4& m);

  /// A uniform of a linked program (GL type enum and location).
  struct UniformInfo {
    std::string name;
    unsigned type = 0;
    int location = -1;
  };
  /// Every active uniform of the program bound by the last Use.
  const std::vector<UniformInfo>& ActiveUniforms() const;

  /// Compiles and links a vertex/fragment pair in the current context; returns the info log, empty
  /// on success. For checks of the sources (both dialects) in window tests.
  static std::string TryCompile(const std::string& vertex, const std::string& fragment);

 private:
  struct Program {
    unsigned id = 0;
    void* owner = nullptr;
    bool failed = false;
    std::map<std::string, int> uniforms;
    std::vector<UniformInfo> active;
  };
  std::string name_;
  std::vector<ShaderPass> passes_;
  std::vector<Program> programs_;
  int current_ = -1;
};

}  // namespace engine
