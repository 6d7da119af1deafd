#pragma once
// Tuning of the game core that the rules leave open: what an editor would hold on the hub's
// parts. Each value is checked when the scene loads (see CoreContent.cpp).

namespace Quib::Application::Content::Tuning {

// Touch control. The virtual screen is 1080 pixels wide and the ball may go 4.5 either side of
// the road's centre: 100 pixels per unit lets a thumb sweep of about 900 pixels cross the road.
constexpr float kControlScale = 100.0f;
// A drag is followed within factor / 1.2 frames: 6 gives 5 frames (83 ms), quick but not a jump.
constexpr float kControlFactor = 6.0f;
// The camera slides a third of the ball's offset, never more than 1.5 either side, and rolls
// 1.2 degrees per unit, so the road's edge stays in view when the ball hugs it.
constexpr float kCameraPositionFactorX = 0.33f;
constexpr float kCameraPositionRangeMinX = -1.5f;
constexpr float kCameraPositionRangeMaxX = 1.5f;
constexpr float kCameraRotationFactor = 1.2f;

// World bend. The lit shader shifts a point by value x 0.001 x (distance ahead)^2, so a value
// of 1 moves the road 200 units ahead by 40 units: a clear curve that keeps the road on screen.
// Sideways bends go both ways; vertical ones mostly dip the far road, so the track reads as
// rolling downhill. A leg of 9 s is slow enough not to be noticed as motion.
constexpr bool kCurvatureActive = true;
constexpr float kCurvatureSpeed = 9.0f;
constexpr float kCurvatureMinX = -1.0f;
constexpr float kCurvatureMaxX = 1.0f;
constexpr float kCurvatureMinY = -0.8f;
constexpr float kCurvatureMaxY = 0.3f;

// Theme colour of track pieces: the hue drifts, saturation and value stay (bright pastels).
constexpr float kThemeSaturation = 0.55f;
constexpr float kThemeValue = 0.95f;

// Opening scene: the ball sits half a unit ahead of the anchor and is launched up and forward.
constexpr float kHoldOffsetZ = 0.5f;
constexpr float kLaunchUp = 50.0f;
constexpr float kLaunchForward = 80.0f;
// The anchor pulls the ball back this far before letting go.
constexpr float kOpeningPull = 2.5f;
// Seconds into the opening animation: pulled back, launched, opening scene removed.
constexpr double kOpeningPulled = 0.5;
constexpr double kOpeningShoot = 0.7;
constexpr double kOpeningReady = 1.0;

// Where the race starts (the track generator puts the ball here on entering the menu).
constexpr float kStartY = 0.5f;
constexpr float kStartZ = 10.0f;

// Event markers prepared before the first race (a section places a handful at a time).
constexpr int kEventPoolPrepare = 8;

}  // namespace Quib::Application::Content::Tuning
