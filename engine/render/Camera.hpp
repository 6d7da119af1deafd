#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class RenderTexture;

enum class CameraClear { SolidColor, DepthOnly, Nothing };

/// A view of the world. The renderer draws every enabled camera each frame: cameras with a
/// target texture first, then the others by `depth` (lower first) into the letter-boxed virtual
/// screen. A camera draws the renderers whose object layer is in `cullingMask`, opaque first,
/// then transparent far to near, then runs the PostEffect components on its object in order.
/// It looks along its object's +z, with +y up and +x to the right of the picture.
class Camera : public Behaviour {
 public:
  Camera();
  ~Camera() override;

  /// Vertical field of view in degrees (perspective).
  float fieldOfView = 60.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  bool orthographic = false;
  /// Half the view's height in world units (orthographic).
  float orthographicSize = 5.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  CameraClear clearFlags = CameraClear::SolidColor;
  float depth = 0;
  /// Bit i set: objects on layer i are drawn.
  uint32_t cullingMask = 0xFFFFFFFFu;
  /// Draws here instead of the screen when set.
  std::shared_ptr<RenderTexture> targetTexture;
  /// Off: the scene's fog does not apply to this camera.
  bool fog = true;

  /// Width / height of what it draws into: its target, else the virtual screen (9:16).
  float aspect() const;
  /// World to view space (GL convention: the camera looks along -z there).
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const { return projectionMatrix(aspect()); }
  /// The projection for a picture of this width / height.
  Mat4 projectionMatrix(float aspect) const;
  /// World point to (x, y) in 0..1 over the picture (bottom left 0, 0) and z = distance ahead.
  /// The world bend of the shaders is not applied.
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  /// The same in virtual-screen pixels (target pixels for a camera with a target).
  Vec3 WorldToScreenPoint(const Vec3& world) const;

  /// Draws this camera now (e.g. an extra capture into a target); false without a renderer
  /// with a GL context.
  bool Render();

  /// The enabled camera tagged "MainCamera", else the enabled screen camera of lowest depth.
  static Camera* main();
  /// Enabled cameras on active objects.
  static const std::vector<Camera*>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Unlist();
};

}  // namespace engine
