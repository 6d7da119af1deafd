/*
 * Keeps the list of enabled renderers that a frame walks, picks the material each one draws with,
 * and feeds the per-object uniforms to its shader. Enabling a renderer lists it; disabling,
 * destroying or deleting it unlists it, and its stored index makes both constant-time. A draw
 * applies the material first, then sets uniforms, then draws the mesh.
 */
#include "engine/render/Renderable.hpp"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Shader.hpp"

namespace engine {
namespace {

// Never destroyed, so components outliving it at exit can still unlist themselves.
std::vector<Renderable*>& ActiveList() {
  static auto* list = new std::vector<Renderable*>();
  return *list;
}

}  // namespace

Renderable::Renderable() = default;

Renderable::~Renderable() { Unlist(); }

// This is the live list: a loop that enables or disables renderers changes its order and length
// under itself.
const std::vector<Renderable*>& Renderable::Active() { return ActiveList(); }

void Renderable::OnEnable() {
  // SIZE_MAX means not listed, so a second enable adds no duplicate. An override that does not
  // call this base method leaves its renderer unlisted.
  if (listIndex_ != SIZE_MAX) return;
  listIndex_ = ActiveList().size();
  ActiveList().push_back(this);
}

void Renderable::OnDisable() { Unlist(); }
void Renderable::OnDestroy() { Unlist(); }

void Renderable::Unlist() {
  if (listIndex_ == SIZE_MAX) return;
  auto& list = ActiveList();
  // Swap with the last entry: enabling and disabling thousands of pooled objects stays cheap.
  list[listIndex_] = list.back();
  // The moved entry must learn its new slot. If this renderer was itself last, the swap does
  // nothing and the reset below still clears its index.
  list[listIndex_]->listIndex_ = listIndex_;
  list.pop_back();
  listIndex_ = SIZE_MAX;
}

void Renderable::SetSharedMaterial(std::shared_ptr<Material> m) {
  sharedMaterial_ = std::move(m);
  ownMaterial_.reset();
}

Material* Renderable::material() {
  if (!ownMaterial_) {
    std::shared_ptr<Material> base = sharedMaterial_ ? sharedMaterial_ : DefaultMaterial();
    if (!base) return nullptr;
    // The copy is taken once; later changes to the shared material do not replace it until
    // SetSharedMaterial drops it.
    ownMaterial_ = base->Clone();
  }
  return ownMaterial_.get();
}

void Renderable::SetMaterial(std::shared_ptr<Material> m) { ownMaterial_ = std::move(m); }

Material* Renderable::drawMaterial() const {
  if (ownMaterial_) return ownMaterial_.get();
  if (sharedMaterial_) return sharedMaterial_.get();
  // The returned shared_ptr ends with this statement, so DefaultMaterial must hand out a material
  // that something else keeps alive.
  return DefaultMaterial().get();
}

Bounds Renderable::worldBounds() const { return Bounds{transform().position(), Vec3(0)}; }

void Renderable::DrawMesh(Material& m, Mesh& mesh, const DrawContext& ctx, const Mat4& model) {
  if (!m.Apply()) return;
  SetObjectUniforms(m, ctx, model);
  mesh.Draw();
}

void Renderable::DrawMesh(Material& m, Mesh& mesh, const DrawContext& ctx, const Mat4& model,
                          std::shared_ptr<Texture> texture) {
  std::shared_ptr<Texture> keep = m.mainTexture();
  m.SetMainTexture(std::move(texture));
  const bool ok = m.Apply();
  m.SetMainTexture(std::move(keep));
  if (!ok) return;
  SetObjectUniforms(m, ctx, model);
  mesh.Draw();
}

void Renderable::SetObjectUniforms(Material& m, const DrawContext& ctx, const Mat4& model) {
  Shader* s = m.shader();
  if (!s) return;
  const RenderSettings& rs = RenderSettings::Get();
  s->SetMat4("uModel", model);
  s->SetMat4("uView", ctx.view);
  s->SetMat4("uProj", ctx.projection);
  // The inverse transpose keeps normals perpendicular to their surfaces when the model is scaled
  // unevenly.
  s->SetMat4("uNormalMatrix", glm::inverseTranspose(model));
  s->SetVec4("uFogColor", rs.fogColor.vec());
  // The third component is the fog switch: 1 only when both the camera's context and the material
  // want fog.
  s->SetVec4("uFog", Vec4(rs.fogStart, rs.fogEnd, (ctx.fog && m.fog) ? 1.0f : 0.0f, 0.0f));
  s->SetVec3("uLightDir", glm::normalize(rs.lightDirection));
  s->SetVec4("uLightColor", rs.lightColor.vec());
  s->SetVec4("uAmbient", rs.ambientColor.vec());
}

}  // namespace engine
