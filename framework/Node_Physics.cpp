/*
 * Gives nodes a null-tolerant interface to the velocity, spin, forces, gravity and kinematic flag
 * of their rigid body. Each working call looks the body up afresh through Body, so no state is
 * kept here; a null node or one without a body reads as zero or false and ignores writes. The
 * component getters and setters build on the whole-vector ones.
 */
#include "framework/Node_Physics.hpp"

#include "framework/EngineComponents.hpp"
#include "framework/Node.hpp"
#include "framework/VectorAxis.hpp"

namespace Quib {

namespace {
engine::Rigidbody* Body(const Node* node) { return node ? node->GetComponents().rigidBody : nullptr; }
engine::Vec3 ToVec3(double x, double y, double z) { return {float(x), float(y), float(z)}; }
}  // namespace

engine::Vec3 GetVelocity(const Node* node) {
  engine::Rigidbody* body = Body(node);
  return body ? body->velocity() : engine::Vec3(0);
}

float GetVelocityX(const Node* node) { return GetVelocity(node).x; }
float GetVelocityY(const Node* node) { return GetVelocity(node).y; }
float GetVelocityZ(const Node* node) { return GetVelocity(node).z; }

void SetVelocity(Node* node, const engine::Vec3& velocity) {
  if (engine::Rigidbody* body = Body(node)) body->SetVelocity(velocity);
}

// Callers work in doubles and the body in floats, so ToVec3 narrows the values before the vector
// overload takes over.
void SetVelocity(Node* node, double x, double y, double z) { SetVelocity(node, ToVec3(x, y, z)); }
// Overwrites z instead of keeping it: after (1, 2, 3), a call with 4 and 5 leaves (4, 5, 0). Use
// SetVelocityX and SetVelocityY to change one component at a time.
void SetVelocity(Node* node, double x, double y) { SetVelocity(node, x, y, 0.0); }

// The index picks the component (0 = x, 1 = y, 2 = z). Getter and setter must be a matching pair,
// or one quantity would be written from the values of another.
void SetVelocityX(Node* node, double value) { detail::SetAxis(node, 0, value, GetVelocity, SetVelocity); }
void SetVelocityY(Node* node, double value) { detail::SetAxis(node, 1, value, GetVelocity, SetVelocity); }
void SetVelocityZ(Node* node, double value) { detail::SetAxis(node, 2, value, GetVelocity, SetVelocity); }

engine::Vec3 GetAngularVelocity(const Node* node) {
  engine::Rigidbody* body = Body(node);
  return body ? body->angularVelocity() : engine::Vec3(0);
}

float GetAngularVelocityX(const Node* node) { return GetAngularVelocity(node).x; }
float GetAngularVelocityY(const Node* node) { return GetAngularVelocity(node).y; }
float GetAngularVelocityZ(const Node* node) { return GetAngularVelocity(node).z; }

void SetAngularVelocity(Node* node, const engine::Vec3& velocity) {
  if (engine::Rigidbody* body = Body(node)) body->SetAngularVelocity(velocity);
}

void SetAngularVelocity(Node* node, double x, double y, double z) { SetAngularVelocity(node, ToVec3(x, y, z)); }
void SetAngularVelocity(Node* node, double x, double y) { SetAngularVelocity(node, x, y, 0.0); }
// A call with a single number lands here and leaves the rigid body's spin as it is;
// SetAngularVelocityZ is the one that reaches the body.
void SetAngularVelocity(Node*, double) {}

void SetAngularVelocityX(Node* node, double value) {
  detail::SetAxis(node, 0, value, GetAngularVelocity, SetAngularVelocity);
}

void SetAngularVelocityY(Node* node, double value) {
  detail::SetAxis(node, 1, value, GetAngularVelocity, SetAngularVelocity);
}

void SetAngularVelocityZ(Node* node, double value) {
  detail::SetAxis(node, 2, value, GetAngularVelocity, SetAngularVelocity);
}

// Clears motion only: gravity and the kinematic flag stay as they were.
void ResetVelocity(Node* node) {
  SetVelocity(node, 0.0, 0.0, 0.0);
  SetAngularVelocity(node, 0.0, 0.0, 0.0);
}

// Goes through AddForce, so despite the name a second call adds to the first and does not replace
// it.
void SetForce(Node* node, double x, double y, double z) {
  if (engine::Rigidbody* body = Body(node)) body->AddForce(ToVec3(x, y, z));
}

void SetTorque(Node* node, double x, double y, double z) {
  if (engine::Rigidbody* body = Body(node)) body->AddTorque(ToVec3(x, y, z));
}

// False means either gravity off or no body; the result does not tell them apart.
bool GetGravity(const Node* node) {
  engine::Rigidbody* body = Body(node);
  return body && body->useGravity();
}

void SetGravity(Node* node, bool state) {
  if (engine::Rigidbody* body = Body(node)) body->SetUseGravity(state);
}

// A fixed answer, unaffected by SetBodyType or by SetSimulate making the body kinematic.
BodyType2D GetBodyType(const Node*) { return BodyType2D::Dynamic; }
void SetBodyType(Node*, BodyType2D) {}
float GetGravityScale(const Node*) { return 0; }
void SetGravityScale(Node*, double) {}

// The flag is inverted: simulating (true) means kinematic false.
void SetSimulate(Node* node, bool state) {
  if (engine::Rigidbody* body = Body(node)) body->SetKinematic(!state);
}

// Without a body this stays false even right after EnableSimulations.
bool GetSimulate(const Node* node, bool) {
  engine::Rigidbody* body = Body(node);
  return body && !body->isKinematic();
}

void DisableSimulations(Node* node) { SetSimulate(node, false); }
void EnableSimulations(Node* node) { SetSimulate(node, true); }

}  // namespace Quib
