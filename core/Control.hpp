#pragma once
#include "core/Entity.hpp"
#include "engine/core/Math.hpp"

namespace Quib::Application {

/// Turns the finger on the full-screen button of its own object into steering: a sideways drag
/// moves the player's ball relative to where the drag began, a quick upward swipe starts a
/// flight when one is allowed, and in the menu a press above the bottom strip starts play.
/// Each frame it also places the main camera sideways and rolls it with the ball.
class Control : public Entity {
 public:
  // Tuning, set by the scene builder.
  /// Screen pixels per world unit of sideways movement.
  float scale = 100.0f;
  /// A drag distance is covered in factor / 1.2 frames.
  float factor = 6.0f;
  float cameraPositionFactorX = 0.5f;
  float cameraPositionRangeMinX = -2.0f;
  float cameraPositionRangeMaxX = 2.0f;
  /// Camera roll in degrees per unit of ball x.
  float cameraRotationFactor = 1.0f;

  bool dragging = false;
  bool steering = false;
  bool moveRight = false;
  float dragOrigin = 0;
  engine::Vec2 target{0, 0};
  engine::Vec2 lastPosition{0, 0};
  float remaining = 0;
  float step = 0;
  float pressTime = 0;
  engine::Vec2 pressPosition{0, 0};

  /// Presses below this height (pixels) in the menu are left to the menu's buttons.
  static constexpr float kPlayTapMinY = 200.0f;
  /// The ball's sideways target stays within the road.
  static constexpr float kMaxX = 4.5f;
  /// An upward swipe starts a flight when longer than this (pixels) and quicker than kSwipeTime.
  static constexpr float kSwipeMinDistance = 200.0f;
  static constexpr float kSwipeTime = 0.7f;

  virtual void OnPointerMove() { OnPointerUpdate(); }
  virtual void OnGame() { Reset(); }
  virtual void OnMenu() { dragging = false; }
  virtual void Reset() {}
  virtual void OnFinish() {}
  virtual void OnRevive() {}
  virtual void OnPointerDown();
  virtual void OnPointerUpdate();
  virtual void OnPointerUp();

  void OnStart() override;

  void Update() override;
};

}  // namespace Quib::Application
