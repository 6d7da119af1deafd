#pragma once
#include "engine/core/Behaviour.hpp"

namespace Quib {

class Capture;

/// Plays a capture's recording on an interface image, oldest frame to newest, looping.
class CapturePreview : public engine::Behaviour {
 public:
  Capture* capture = nullptr;
  int index = 0;

  void Reset();
  /// With at least two frames held: shows the frame at `index` and steps back one.
  void Apply();

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace Quib
