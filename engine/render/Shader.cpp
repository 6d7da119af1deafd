/*
 * Compiles GLSL passes into GL programs on demand and keeps shaders in a registry by name. The
 * registry is one map, filled with the built-ins on first access. Use() compiles a pass when the
 * current context has no program for it, binds it and makes it the target of the uniform setters,
 * so setters have to follow a successful Use(). Programs belong to the context that made them and
 * are built anew when another one is current.
 */
#include "engine/render/Shader.hpp"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.hpp"
#include "engine/render/GlContext.hpp"

namespace engine {

// BuiltinShaders.cpp
void RegisterBuiltinShaders(std::map<std::string, std::unique_ptr<Shader>>& into);

namespace {

std::map<std::string, std::unique_ptr<Shader>>& Registry() {
  static std::map<std::string, std::unique_ptr<Shader>> registry = [] {
    std::map<std::string, std::unique_ptr<Shader>> r;
    // Fills the map directly: Shader::Register would call Registry() again while this static is
    // still being initialised.
    RegisterBuiltinShaders(r);
    return r;
  }();
  return registry;
}

const char* Header(ShaderDialect d) {
  return d == ShaderDialect::Es300 ? "#version 300 es\n" : "#version 330 core\n";
}

GLuint CompileStage(GLenum type, const std::string& src, std::string& log) {
  GLuint s = glCreateShader(type);
  const char* text = src.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    std::string msg(static_cast<size_t>(std::max(len, 1)), '\0');
    glGetShaderInfoLog(s, len, nullptr, msg.data());
    log += (type == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + msg;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// Returns the program, or 0 with the reason in `log`.
GLuint Link(const std::string& vs, const std::string& fs, std::string& log) {
  GLuint v = CompileStage(GL_VERTEX_SHADER, vs, log);
  // Compiled even when the vertex stage failed, so the log names the errors of both.
  GLuint f = CompileStage(GL_FRAGMENT_SHADER, fs, log);
  if (!v || !f) {
    if (v) glDeleteShader(v);
    if (f) glDeleteShader(f);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
    std::string msg(static_cast<size_t>(std::max(len, 1)), '\0');
    glGetProgramInfoLog(p, len, nullptr, msg.data());
    log += "link: " + msg;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

}  // namespace

// programs_ is sized from the member passes_, because the parameter is already moved from. This
// relies on passes_ being declared before programs_.
Shader::Shader(std::string name, std::vector<ShaderPass> passes)
    : name_(std::move(name)), passes_(std::move(passes)), programs_(passes_.size()) {}

Shader::~Shader() {
  for (auto& p : programs_)
    if (p.id && GlContext::Owns(p.owner)) glDeleteProgram(p.id);
}

Shader* Shader::Find(const std::string& name) {
  auto& r = Registry();
  auto it = r.find(name);
  return it == r.end() ? nullptr : it->second.get();
}

// Replacing a name destroys the earlier shader, so pointers that Find() returned for it end there.
Shader* Shader::Register(std::unique_ptr<Shader> shader) {
  if (!shader) return nullptr;
  Shader* raw = shader.get();
  Registry()[raw->name()] = std::move(shader);
  return raw;
}

std::vector<std::string> Shader::Names() {
  std::vector<std::string> out;
  for (const auto& [name, s] : Registry()) out.push_back(name);
  return out;
}

std::string Shader::Source(int pass, bool fragment, ShaderDialect dialect) const {
  const ShaderPass& p = passes_.at(static_cast<size_t>(pass));
  return std::string(Header(dialect)) + (fragment ? p.fragment : p.vertex);
}

bool Shader::Use(int pass) {
  void* ctx = GlContext::Current();
  if (!ctx || pass < 0 || pass >= passCount()) return false;
  Program& p = programs_[static_cast<size_t>(pass)];
  if (p.owner != ctx) {  // first use, or the context was replaced
    // Clears the cached locations and the failed flag too, so a pass that failed in one context
    // gets a new try in the next.
    p = Program{};
    std::string log;
    p.id = Link(Source(pass, false), Source(pass, true), log);
    // Set on failure as well: later calls in this context skip the compile and return false
    // without logging again.
    p.owner = ctx;
    if (!p.id) {
      p.failed = true;
      Log::Error("shader ", name_, " pass ", pass, " failed: ", log);
    } else {
      GLint count = 0;
      glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
      for (GLint i = 0; i < count; ++i) {
        char buf[128];
        GLsizei len = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p.id, GLuint(i), sizeof(buf), &len, &size, &type, buf);
        // GL lists arrays under names such as "a[0]"; a lookup of plain "a" misses this map, and
        // Uniform() then asks GL for it.
        UniformInfo u{std::string(buf, size_t(len)), type, glGetUniformLocation(p.id, buf)};
        p.uniforms[u.name] = u.location;
        p.active.push_back(std::move(u));
      }
    }
  }
  if (p.failed) return false;
  glUseProgram(p.id);
  current_ = pass;
  return true;
}

// Looks in the cache first and stores what GL answers, -1 included, so an absent name costs one
// query per program.
int Shader::Uniform(const std::string& name) {
  if (current_ < 0) return -1;
  Program& p = programs_[static_cast<size_t>(current_)];
  auto it = p.uniforms.find(name);
  if (it != p.uniforms.end()) return it->second;
  const int loc = glGetUniformLocation(p.id, name.c_str());
  p.uniforms.emplace(name, loc);
  return loc;
}

// glUniform writes to whichever program is bound, so no other shader may be bound between Use()
// and the setters. Names with location -1 are skipped.
void Shader::SetFloat(const std::string& name, float v) {
  if (int l = Uniform(name); l >= 0) glUniform1f(l, v);
}
void Shader::SetInt(const std::string& name, int v) {
  if (int l = Uniform(name); l >= 0) glUniform1i(l, v);
}
void Shader::SetVec2(const std::string& name, const Vec2& v) {
  if (int l = Uniform(name); l >= 0) glUniform2f(l, v.x, v.y);
}
void Shader::SetVec3(const std::string& name, const Vec3& v) {
  if (int l = Uniform(name); l >= 0) glUniform3f(l, v.x, v.y, v.z);
}
void Shader::SetVec4(const std::string& name, const Vec4& v) {
  if (int l = Uniform(name); l >= 0) glUniform4f(l, v.x, v.y, v.z, v.w);
}
void Shader::SetMat4(const std::string& name, const Mat4& m) {
  if (int l = Uniform(name); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(m));
}

const std::vector<Shader::UniformInfo>& Shader::ActiveUniforms() const {
  static const std::vector<UniformInfo> none;
  return current_ < 0 ? none : programs_[static_cast<size_t>(current_)].active;
}

// Takes complete sources with their #version line, as Source() returns them. Link writes to the
// log only on failure, which makes an empty result mean success.
std::string Shader::TryCompile(const std::string& vertex, const std::string& fragment) {
  if (!GlContext::Available()) return "no GL context";
  std::string log;
  GLuint p = Link(vertex, fragment, log);
  if (p) glDeleteProgram(p);
  return log;
}

}  // namespace engine
