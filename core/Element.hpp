#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Entity.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Collider;
struct Collision;
class Material;
class Mesh;
class Renderable;
}  // namespace engine

namespace Quib::Application {

/// Base of everything that rolls or stands on the track: turns the engine's five contact
/// messages into one hook each, chosen by the other object's tag; repaints its own copy of its
/// mesh; and returns itself to its pool once it is far behind the main camera.
class Element : public Entity {
 public:
  /// Recycled behind the camera (see Update).
  bool autoDestroy = true;
  /// This object's own mesh (a copy of the model's), or null.
  engine::Mesh* mesh = nullptr;
  engine::Renderable* renderer = nullptr;
  /// One colour per vertex of `mesh`, kept across pool reuses.
  std::vector<engine::Color> vertexColors;
  std::vector<engine::Vec3> vertices;
  /// The colours the model was made with: a vertex whose authored red is 0 is never painted.
  std::vector<engine::Color> authoredColors;

  /// How far behind the main camera an element may fall before it is recycled.
  static constexpr float kRecycleDistance = 100.0f;

  void OnStart() override;
  void OnCreate() override;
  void OnRelease() override;

  // Contact handlers: each reads the other object's tag and calls at most one hook.
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Hooks, empty here.
  virtual void OnCollisionEnterWithTrampoline(const engine::Collision&) {}
  virtual void OnCollisionEnterWithBall(const engine::Collision&) {}
  virtual void OnCollisionEnterWithFly(const engine::Collision&) {}
  virtual void OnCollisionEnterWithShape(const engine::Collision&) {}
  virtual void OnCollisionEnterWithJump(const engine::Collision&) {}
  virtual void OnCollisionEnterWithPlane(const engine::Collision&) {}
  virtual void OnCollisionExitWithTrampoline(const engine::Collision&) {}
  virtual void OnCollisionExitWithBall(const engine::Collision&) {}
  virtual void OnCollisionExitWithFly(const engine::Collision&) {}
  virtual void OnCollisionExitWithShape(const engine::Collision&) {}
  virtual void OnCollisionExitWithJump(const engine::Collision&) {}
  virtual void OnCollisionExitWithPlane(const engine::Collision&) {}
  virtual void OnTriggerEnterCharacter(engine::Collider&) {}
  virtual void OnTriggerEnterBall(engine::Collider&) {}
  virtual void OnTriggerEnterShape(engine::Collider&) {}
  virtual void OnTriggerEnterWord(engine::Collider&) {}
  virtual void OnTriggerEnterEvent(engine::Collider&) {}
  virtual void OnTriggerEnterFall(engine::Collider&) {}
  virtual void OnTriggerEnterBoost(engine::Collider&) {}
  virtual void OnTriggerEnterCoin(engine::Collider&) {}
  virtual void OnTriggerStayShape(engine::Collider&) {}
  virtual void OnTriggerStayBall(engine::Collider&) {}
  virtual void OnTriggerExitCharacter(engine::Collider&) {}
  virtual void OnTriggerExitBall(engine::Collider&) {}
  virtual void OnTriggerExitShape(engine::Collider&) {}
  virtual void OnTriggerExitEvent(engine::Collider&) {}
  virtual void OnTriggerExitFall(engine::Collider&) {}
  virtual void OnTriggerExitBoost(engine::Collider&) {}
  virtual void OnTriggerExitCoin(engine::Collider&) {}

  /// Paints every vertex whose authored colour allows it (all of them when the model has no
  /// colours) and hands the whole colour list to the mesh.
  virtual void SetVertexColor(const engine::Color& color);
  /// The renderer takes `material` as its own.
  virtual void SetVertexColor(const std::shared_ptr<engine::Material>& material);
  /// Called by the generators right after placing a pooled element.
  virtual void OnActive() {}
  /// Recolouring from the current theme (block pieces).
  virtual void UpdateColor() {}

  /// The recycle rule; subclasses that keep it call this.
  void Update() override;
};

}  // namespace Quib::Application
