#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Immutable PCM sound: 16-bit mono samples at a fixed rate. Shared between sources
/// through std::shared_ptr<const AudioClip>; the audio system uploads it to the device once.
class AudioClip {
 public:
  static constexpr int kDefaultSampleRate = 44100;

  AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate = kDefaultSampleRate);

  const std::string& name() const { return name_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return 1; }
  size_t sampleCount() const { return samples_.size(); }
  /// Duration in seconds at pitch 1.
  double length() const { return static_cast<double>(samples_.size()) / sampleRate_; }

 private:
  std::string name_;
  std::vector<int16_t> samples_;
  int sampleRate_;
};

}  // namespace engine
