#pragma once
// Vector maths for the whole engine: GLM types with the few conventions the game relies on.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// RGBA colour, each channel 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  Vec4 vec() const { return {r, g, b, a}; }
  static Color Lerp(const Color& a, const Color& b, float t);
  /// HSV (each 0 to 1) to RGB, alpha 1.
  static Color HSVToRGB(float h, float s, float v);
  static void RGBToHSV(const Color& c, float& h, float& s, float& v);
};

/// Euler angles in degrees, applied z, then x, then y (yaw outermost).
Quat EulerToQuat(const Vec3& degrees);
/// Inverse of EulerToQuat; each angle in [0, 360).
Vec3 QuatToEuler(const Quat& q);

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

inline Vec3 Forward() { return {0, 0, 1}; }
inline Vec3 Up() { return {0, 1, 0}; }
inline Vec3 Right() { return {1, 0, 0}; }

}  // namespace engine
