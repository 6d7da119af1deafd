/*
 * Takes over the sample buffer and replaces a zero or negative rate with 44100, so length() never
 * divides by zero.
 */
#include "engine/audio/AudioClip.hpp"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate) {}

}  // namespace engine
