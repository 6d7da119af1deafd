#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"

namespace Quib::Application {

class Controller;
class Generator;

/// Base of every item generator and scenario: a cursor where its next piece goes, which the
/// track generator advances once per frame until the cursor is far enough ahead of the camera.
class Components : public engine::Behaviour {
 public:
  /// The hub; a generator built without the link takes the running hub when it wakes.
  Controller* controller = nullptr;
  /// Takes part in generation.
  bool active = true;
  /// Where the next piece goes.
  engine::Vec3 position{0, 0, 0};

  virtual engine::Vec3 GetPosition() const { return position; }
  /// Lays the next piece at the cursor and advances the cursor; nothing when State() fails.
  virtual void Create() {}
  virtual void Reset() { position = {0, 0, 0}; }
  /// Active and the cursor less than the generator's look-ahead in front of the main camera.
  virtual bool State() const;

  /// Adds a line for every editor value that would stall generation (a step that cannot move
  /// the cursor on); the scene refuses to load with any.
  virtual void Validate(std::vector<std::string>& errors) const {}

 protected:
  void Awake() override;
  /// World z of the main camera (0 without one).
  float CameraZ() const;
  /// The track generator of the hub, or null.
  Generator* GetGenerator() const;
  /// The generator's look-ahead (0 without a generator).
  float RaceDistance() const;
};

}  // namespace Quib::Application
