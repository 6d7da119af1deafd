#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/render/Mesh.hpp"

namespace engine {

class Camera;
class Material;
class Texture;

/// What the renderer hands a component when it draws it.
struct DrawContext {
  Camera* camera = nullptr;
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Vec3 cameraPosition{0, 0, 0};
  Vec3 cameraForward{0, 0, 1};
  /// Fog for this camera (the settings' fog and the camera's switch).
  bool fog = false;
};

/// Base of everything drawn in the world (mesh, sprite, trail, particles, 3D text). Holds a shared
/// material and, once material() was asked for, the object's own copy of it, which is then what
/// draws. All data stays on the CPU without a window; GL work happens only in Draw.
class Renderable : public Behaviour {
 public:
  Renderable();
  ~Renderable() override;

  /// The material shared with other renderers: changing it changes them all.
  const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
  /// Replaces the shared material and drops this renderer's own copy.
  void SetSharedMaterial(std::shared_ptr<Material> m);
  /// This object's own material: made on first call as a copy of the shared one (registered in
  /// Material::All like any other). Null when there is no material at all.
  Material* material();
  /// Makes `m` this renderer's own material (no copy).
  void SetMaterial(std::shared_ptr<Material> m);
  bool hasOwnMaterial() const { return static_cast<bool>(ownMaterial_); }
  /// What draws: the own copy if there is one, else the shared material (may be null).
  Material* drawMaterial() const;

  /// Draw order among transparent renderers (higher draws later, over the others).
  int sortingOrder = 0;

  /// World-space box of what it draws.
  virtual Bounds worldBounds() const;
  /// Draws with the current camera; only the renderer calls it, with a GL context.
  virtual void Draw(const DrawContext& ctx) = 0;

  /// Renderers that are enabled on active objects (in no fixed order).
  static const std::vector<Renderable*>& Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// The material to use when none was set (e.g. the sprite or font material); may be null.
  virtual std::shared_ptr<Material> DefaultMaterial() const { return nullptr; }
  /// Sets the engine uniforms (matrices, fog, light) after the material was applied.
  static void SetObjectUniforms(Material& m, const DrawContext& ctx, const Mat4& model);
  /// Applies `m`, sets the engine uniforms and draws `mesh`; draws nothing if `m` does not apply.
  static void DrawMesh(Material& m, Mesh& mesh, const DrawContext& ctx, const Mat4& model);
  /// The same with `texture` standing in for the material's main texture (put back afterwards).
  static void DrawMesh(Material& m, Mesh& mesh, const DrawContext& ctx, const Mat4& model,
                       std::shared_ptr<Texture> texture);

 private:
  void Unlist();
  std::shared_ptr<Material> sharedMaterial_;
  std::shared_ptr<Material> ownMaterial_;
  size_t listIndex_ = SIZE_MAX;
};

}  // namespace engine
