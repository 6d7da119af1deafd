#pragma once
#include <cstdint>
#include <string>

#include "core/Entity.hpp"

namespace Quib::Application {

/// Owns the world's bend and writes it into every loaded material. The bend is this node's
/// local x (sideways) and y (vertical), so the node stays at the scene root without children.
class Curvature : public Entity {
 public:
  /// Off: every push writes a flat world.
  bool active = true;
  /// Seconds of one drift leg (and between the starts of two legs); must be above 0.
  float speed = 8.0f;
  float factorMinX = -1.0f;
  float factorMaxX = 1.0f;
  float factorMinY = -0.8f;
  float factorMaxY = 0.3f;
  int32_t applyTick = 0;

  virtual void OnMenu();
  virtual void OnGame();
  virtual void OnRevive() { StopTweens(); }
  virtual void OnFinish() { StopTweens(); }
  /// Pushes on every second call.
  virtual void UpdateGame();
  virtual void UpdateMenu() {}
  virtual void UpdateRevive() {}
  virtual void UpdateFinish() {}
  virtual void BendCurve();
  virtual void ApplyCurvature();

  // Strings made once: the bend is written into every material every other frame.
  static inline const std::string kPropertyX = "_Curvature_x";
  static inline const std::string kPropertyY = "_Curvature_y";
};

}  // namespace Quib::Application
