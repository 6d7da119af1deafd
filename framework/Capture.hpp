#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.hpp"

namespace engine {
class RenderTexture;
}

namespace Quib {

/// Records its camera's last `frames` x `time` frames into a ring of render textures. The front
/// texture is the one written next; the newest frame is second.
class Capture : public engine::Behaviour {
 public:
  bool state = false;
  int count = 0;
  int size = 0;
  std::vector<std::shared_ptr<engine::RenderTexture>> textures;
  bool preview = false;
  int frames = 30;
  int time = 2;
  int width = 256;
  int height = 256;

  /// Moves the last texture to the front; count grows up to size.
  void Swap();
  /// On: OnStart (count back to 0); off: OnFinish.
  void SetState(bool state);
  virtual void OnStart() { Reset(); }
  virtual void OnFinish() {}
  void Reset() { count = 0; }
  int GetCount() const { return count; }
  int GetFrames() const { return frames; }
  /// The texture at `index` of the ring (null out of range).
  std::shared_ptr<engine::RenderTexture> GetTexture(int index) const;

 protected:
  /// Makes the ring: size = frames x time textures of width x height with a 24-bit depth buffer.
  void Start() override;
  /// While recording: renders the camera into the front texture, then Swap.
  void LateUpdate() override;
};

}  // namespace Quib
