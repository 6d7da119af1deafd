#pragma once
// Pieces the hand-built game scenes of the unit fixtures share: the globals a fresh process
// starts with, entities linked to the hub, pools, and the camera rig the racers follow.
#include <string>

#include "core/Controller.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/render/Camera.hpp"
#include "framework/Music.hpp"
#include "framework/Node.hpp"
#include "framework/Pool.hpp"
#include "framework/Sound.hpp"
#include "framework/Vibration.hpp"

namespace Quib::Application::test {

/// Sound, music and vibration settings and the physics layer names as a fresh start has them:
/// an earlier test in the same process must not leak into this one.
inline void ResetSceneGlobals() {
  Quib::Sound::Reload();
  Quib::Music::Reload();
  Quib::Vibration::Reload();
  engine::LayerMask::ResetLayerNames();
}

/// A T on an object of its own, linked to `hub`.
template <class T>
T* LinkedEntity(Controller* hub, const std::string& name) {
  auto* t = engine::GameObject::Create(name)->AddComponent<T>();
  t->controller = hub;
  return t;
}

/// A pool on an object of its own, cloning `reference`.
inline Quib::Pool* MakePool(const std::string& name, engine::Template reference) {
  auto* p = engine::GameObject::Create(name)->AddComponent<Quib::Pool>();
  p->reference = std::move(reference);
  return p;
}

/// The camera rig: the main camera's node under its parent's, both created with the scene, and
/// the camera. Returns the camera's object.
inline engine::GameObject* CameraRig(Controller* hub) {
  auto* rig = engine::GameObject::Create("CameraRig");
  hub->cameras.mainParent = rig->AddComponent<Quib::Node>();
  hub->cameras.mainParent->autocreate = true;
  auto* cam = engine::GameObject::Create("MainCamera", &rig->transform());
  hub->cameras.main = cam->AddComponent<Quib::Node>();
  hub->cameras.main->autocreate = true;
  hub->cameras.camera = cam->AddComponent<engine::Camera>();
  return cam;
}

}  // namespace Quib::Application::test
