#pragma once
#include "engine/core/Math.hpp"

namespace Quib {

class Node;

// The 3D rigid body when present. There is no 2D body in this game: the 2D-only operations
// (angular speed, body type, gravity scale) are kept for the callers and do nothing.

engine::Vec3 GetVelocity(const Node* node);
float GetVelocityX(const Node* node);
float GetVelocityY(const Node* node);
float GetVelocityZ(const Node* node);
void SetVelocity(Node* node, const engine::Vec3& velocity);
void SetVelocity(Node* node, double x, double y, double z);
/// z = 0.
void SetVelocity(Node* node, double x, double y);
void SetVelocityX(Node* node, double value);
void SetVelocityY(Node* node, double value);
void SetVelocityZ(Node* node, double value);

engine::Vec3 GetAngularVelocity(const Node* node);
float GetAngularVelocityX(const Node* node);
float GetAngularVelocityY(const Node* node);
float GetAngularVelocityZ(const Node* node);
void SetAngularVelocity(Node* node, const engine::Vec3& velocity);
void SetAngularVelocity(Node* node, double x, double y, double z);
/// z = 0.
void SetAngularVelocity(Node* node, double x, double y);
/// The 2D body's angular speed: nothing here.
void SetAngularVelocity(Node* node, double velocity);
void SetAngularVelocityX(Node* node, double value);
void SetAngularVelocityY(Node* node, double value);
void SetAngularVelocityZ(Node* node, double value);

/// Velocity and angular velocity to zero.
void ResetVelocity(Node* node);

/// Adds a force / torque (continuous) to the 3D body.
void SetForce(Node* node, double x, double y, double z);
void SetTorque(Node* node, double x, double y, double z);
bool GetGravity(const Node* node);
void SetGravity(Node* node, bool state);

/// 2D body types, kept for the callers.
enum class BodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
BodyType2D GetBodyType(const Node* node);
void SetBodyType(Node* node, BodyType2D type);
float GetGravityScale(const Node* node);
void SetGravityScale(Node* node, double scale);

/// 3D body: kinematic = !state.
void SetSimulate(Node* node, bool state);
/// 3D body: not kinematic; false without a body. The flag is not used.
bool GetSimulate(const Node* node, bool state = false);
void DisableSimulations(Node* node);
void EnableSimulations(Node* node);

}  // namespace Quib
