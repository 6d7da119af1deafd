/*
 * Keeps a shader together with named values and turns them into GL state at draw time. Setters
 * change CPU data alone, so they work without a context; Apply then walks the shader's active
 * uniforms and looks each one up by name and type. "_Color" and "_MainTex" have fields of their
 * own, and the vector and texture accessors route those names there. Constructors and the
 * destructor keep a shared registry in step with the materials alive.
 */
#include "engine/render/Material.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.hpp"
#include "engine/render/GlContext.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

// Never destroyed: materials held by other statics unregister during exit, in any order.
std::vector<Material*>& Registry() {
  static auto* all = new std::vector<Material*>();
  return *all;
}

// A linear search by exact name. The pointer leads into the list, so it holds only until the next
// insertion; null means no such entry.
template <class T>
T* Lookup(std::vector<std::pair<std::string, T>>& list, const std::string& name) {
  for (auto& [n, v] : list)
    if (n == name) return &v;
  return nullptr;
}
template <class T>
const T* Lookup(const std::vector<std::pair<std::string, T>>& list, const std::string& name) {
  for (const auto& [n, v] : list)
    if (n == name) return &v;
  return nullptr;
}

}  // namespace

Material::Material(Shader* shader, std::string name) : name_(std::move(name)) {
  SetShader(shader);
  Registry().push_back(this);
}

// Written out because the copy has an address of its own to register. Values are duplicated, while
// textures are shared pointers, so both materials refer to the same texture objects.
Material::Material(const Material& o)
    : name_(o.name_),
      shader_(o.shader_),
      color_(o.color_),
      mainTexture_(o.mainTexture_),
      floats_(o.floats_),
      vectors_(o.vectors_),
      textures_(o.textures_) {
  renderMode = o.renderMode;
  cull = o.cull;
  fog = o.fog;
  Registry().push_back(this);
}

Material::~Material() {
  auto& r = Registry();
  auto it = std::find(r.begin(), r.end(), this);
  // Erasing closes the gap without reordering the rest, which keeps All() in creation order.
  if (it != r.end()) r.erase(it);
}

std::shared_ptr<Material> Material::Create(std::string name, Shader* shader) {
  return std::make_shared<Material>(shader, std::move(name));
}

std::shared_ptr<Material> Material::Create(std::string name, const std::string& shaderName) {
  Shader* s = Shader::Find(shaderName);
  if (!s) Log::Warn("material ", name, ": no shader ", shaderName, ", using Quib/Lit");
  // A null shader is passed on as it is; SetShader, called from the constructor, makes the
  // replacement.
  return Create(std::move(name), s);
}

const std::vector<Material*>& Material::All() { return Registry(); }

// If the default is not found either, shader_ stays null and Apply returns false.
void Material::SetShader(Shader* s) { shader_ = s ? s : Shader::Find("Quib/Lit"); }

void Material::SetFloat(const std::string& name, float v) {
  if (float* f = Lookup(floats_, name)) *f = v;
  else floats_.emplace_back(name, v);
}

float Material::GetFloat(const std::string& name, float fallback) const {
  const float* f = Lookup(floats_, name);
  return f ? *f : fallback;
}

bool Material::HasFloat(const std::string& name) const { return Lookup(floats_, name) != nullptr; }

void Material::SetVector(const std::string& name, const Vec4& v) {
  // Kept out of vectors_, so vectors() never lists "_Color" and there is one value for it, shared
  // with SetColor.
  if (name == "_Color") {
    color_ = Color(v.x, v.y, v.z, v.w);
    return;
  }
  if (Vec4* f = Lookup(vectors_, name)) *f = v;
  else vectors_.emplace_back(name, v);
}

Vec4 Material::GetVector(const std::string& name, const Vec4& fallback) const {
  if (name == "_Color") return color_.vec();
  const Vec4* f = Lookup(vectors_, name);
  return f ? *f : fallback;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> t) {
  if (name == "_MainTex") {
    mainTexture_ = std::move(t);
    return;
  }
  // A null texture is stored as an entry too; Apply draws it as white, the same as a missing one.
  if (auto* f = Lookup(textures_, name)) *f = std::move(t);
  else textures_.emplace_back(name, std::move(t));
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
  if (name == "_MainTex") return mainTexture_;
  const auto* f = Lookup(textures_, name);
  return f ? *f : nullptr;
}

bool Material::Apply(int pass, int firstUnit) {
  // Use has to succeed before anything below, because glUniform calls write to the program that is
  // bound.
  if (!shader_ || !GlContext::Available() || !shader_->Use(pass)) return false;
  switch (renderMode) {
    case RenderMode::Opaque:
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
      break;
    case RenderMode::Transparent:
      glEnable(GL_BLEND);
      // Alpha has factors of its own so that the target's coverage survives: alpha 0.5 over an
      // opaque target gives 0.5 * 1 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5
      // = 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      break;
    case RenderMode::Additive:
      glEnable(GL_BLEND);
      // The target's factor is one, so light adds up and the result does not depend on draw order.
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      glDepthMask(GL_FALSE);
      break;
  }
  if (cull == CullMode::Back) glEnable(GL_CULL_FACE);
  else glDisable(GL_CULL_FACE);

  // Every uniform the program uses gets a value: the material's, or zero. Engine uniforms
  // ("u" and a capital: uModel, uFog, ...) are the renderer's business.
  int unit = firstUnit;
  for (const Shader::UniformInfo& u : shader_->ActiveUniforms()) {
    // "uFog" is skipped here, while "useFog" is looked up in the material. The cast is needed
    // because isupper is undefined for negative char values.
    const bool engineUniform = u.name.size() > 1 && u.name[0] == 'u' && std::isupper(static_cast<unsigned char>(u.name[1]));
    if (u.name.empty() || engineUniform || u.location < 0) continue;
    switch (u.type) {
      case GL_FLOAT:
        glUniform1f(u.location, GetFloat(u.name));
        break;
      case GL_FLOAT_VEC4: {
        Vec4 v = GetVector(u.name);
        // "<texture>_TexelSize" left unset: (1/w, 1/h, w, h) of that texture.
        static const std::string kTexel = "_TexelSize";
        // "_MainTex_TexelSize" is cut to "_MainTex"; a 256 x 128 texture then gives (1/256, 1/128,
        // 256, 128). A vector set under the full name wins. A missing texture counts as 1 x 1,
        // which also keeps the division off zero.
        if (u.name.size() > kTexel.size() && u.name.compare(u.name.size() - kTexel.size(), kTexel.size(), kTexel) == 0 &&
            !Lookup(vectors_, u.name)) {
          std::shared_ptr<Texture> t = GetTexture(u.name.substr(0, u.name.size() - kTexel.size()));
          const float w = float(std::max(t ? t->width() : 1, 1)), h = float(std::max(t ? t->height() : 1, 1));
          v = Vec4(1.0f / w, 1.0f / h, w, h);
        }
        glUniform4f(u.location, v.x, v.y, v.z, v.w);
        break;
      }
      // Shorter vectors come from the same four-component list, with the surplus components
      // ignored.
      case GL_FLOAT_VEC3: {
        const Vec4 v = GetVector(u.name);
        glUniform3f(u.location, v.x, v.y, v.z);
        break;
      }
      case GL_FLOAT_VEC2: {
        const Vec4 v = GetVector(u.name);
        glUniform2f(u.location, v.x, v.y);
        break;
      }
      case GL_SAMPLER_2D: {
        std::shared_ptr<Texture> t = GetTexture(u.name);
        Texture* tex = t ? t.get() : Texture::White().get();
        // Each sampler takes the next unit, white ones included: with firstUnit 2, two samplers
        // use units 2 and 3. The uniform receives the plain index, not the GL_TEXTURE0 enum.
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, tex->glHandle());
        glUniform1i(u.location, unit);
        ++unit;
        break;
      }
      default:
        break;
    }
  }
  // Later glBindTexture calls act on the active unit, so unit 0 is selected again rather than
  // leaving the last sampler's.
  glActiveTexture(GL_TEXTURE0);
  return true;
}

}  // namespace engine
