/*
 * Flies a cube to a target while it spins, grows and fades its images one after another, then
 * gives it up through Destroy(true). ActiveColor starts a flight; active and finished record
 * whether one is under way, so that OnActivated can continue it through Resume.
 */
#include "ui/store/UIStoreCube.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Tweener_Color.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "framework/Tweener_Rotate.hpp"
#include "framework/Tweener_Scale.hpp"
#include "ui/NodeVisibility.hpp"

namespace Quib::Application::Entities {

void UIStoreCube::OnCreate() {
  Entity::OnCreate();
  active = false;
  finished = true;
}

void UIStoreCube::OnActivated() {
  Entity::OnActivated();
  if (active && !finished) Resume();
}

void UIStoreCube::OnDeactivated() {
  Entity::OnDeactivated();
  // activeSelf is still true when just a parent was hidden: the flags then stay and the flight
  // resumes later. A cube switched off itself forgets its flight.
  if (gameObject().activeSelf()) return;
  active = false;
  finished = true;
}

void UIStoreCube::ActiveColor(const engine::Vec3& target) {
  active = true;
  finished = false;
  targetPos = target;
  SetScale(this, 0.1);
  SetRotation(this, 0, 0, 0);
  const int spin = Math::Random(1800, 2160);
  Sequence({RotateBy(this, 18.0, 0, 0, spin, engine::RotateMode::Beyond360)});
  Sequence({Move(this, kFlightTime, targetPos), Quib::Finish(this, [this] { MarkFinished(); })});
  const int growTime = Math::Random(4, 8);
  const float size = Math::Random(0.5f, 1.0f);
  Sequence({Delay(this, 0.6), Scale(this, growTime, size)});
  for (Quib::Node* img : imgs) {
    Activate(img);
    SetFade(img, 1);
  }
  // The fades start at 1.8, 2.1, 2.4 seconds and so on, and the last image keeps its full opacity.
  // Writing i + 1 < size also keeps an empty list from wrapping around, as size() - 1 would.
  for (size_t i = 0; i + 1 < imgs.size(); ++i)
    if (Quib::Node* img = imgs[i]) img->Sequence({Delay(img, 1.8 + 0.3 * double(i)), Fade(img, 0.3, 0)});
}

void UIStoreCube::MarkFinished() {
  active = false;
  finished = true;
  Destroy(true);
}

void UIStoreCube::Resume() {
  const float d = glm::length(GetPosition(this) - targetPos);
  if (d < kResumeMinDistance) {
    MarkFinished();
    return;
  }
  const int spin = Math::Random(1800, 2160);
  Sequence({RotateBy(this, 18.0, 0, 0, spin, engine::RotateMode::Beyond360)});
  // Dividing the remaining distance by a fixed speed makes a cube that is nearly there arrive
  // sooner, instead of taking the full kFlightTime again.
  Sequence({Move(this, d / kResumeSpeed, targetPos), Quib::Finish(this, [this] { MarkFinished(); })});
  const float size = Math::Random(0.6f, 1.0f);
  Sequence({Scale(this, Math::Random(3, 5), size)});
  for (size_t i = 0; i + 1 < imgs.size(); ++i) {
    Quib::Node* img = imgs[i];
    if (img && GetFade(img) > 0) img->Sequence({Delay(img, 0.3 * double(i)), Fade(img, 0.3, 0)});
  }
}

}  // namespace Quib::Application::Entities
