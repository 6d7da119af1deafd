/*
 * Checks generated sound at two levels: finished 16-bit clips fetched from the library by id, and
 * the float signals that the synth functions make, mix and scale. Clip tests cover length,
 * loudness, quiet ends and the music's loop point. Synth tests measure the samples themselves,
 * such as pitch from zero crossings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/audio/Synth.hpp"

namespace engine {
namespace {

// Works in int because -32768 has no positive counterpart in 16 bits; a clip without samples gives
// 0.
int Peak(const AudioClip& c) {
  int peak = 0;
  for (int16_t s : c.samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Zero crossings upwards per second: the frequency of a plain tone.
double MeasuredHz(const Synth::Signal& s, size_t from, size_t to) {
  int ups = 0;
  // Needs a negative sample before the rise, so a tone that starts at zero going up loses its
  // first one: 440 Hz over one second may count 439, which the tolerance of 2 allows.
  for (size_t i = from + 1; i < to; ++i) ups += s[i - 1] < 0 && s[i] >= 0;
  return ups * static_cast<double>(Synth::kSampleRate) / static_cast<double>(to - from);
}

TEST(ClipLibraryTest, EveryClipIsAudibleUnclippedAndOfItsLength) {
  struct Row {
    const char* id;
    double minSeconds, maxSeconds;
  } rows[] = {
      {"coin", 0.2, 0.6},    {"coins", 0.3, 1.2},  {"letter", 0.2, 0.6},  {"jump", 0.1, 0.4},   {"land", 0.05, 0.3},
      {"boost", 0.2, 0.6},   {"bump", 0.03, 0.2},  {"crash", 0.4, 1.2},   {"smash", 0.15, 0.6}, {"whoosh", 0.3, 1.0},
      {"click", 0.01, 0.1},  {"select", 0.1, 0.3}, {"error", 0.2, 0.6},   {"tick", 0.02, 0.15}, {"go", 0.2, 0.6},
      {"fanfare", 1.0, 2.5}, {"fail", 1.0, 2.5},   {"music", 20.0, 30.0},
  };
  // Equal counts plus a successful Get for each row mean that no clip is left out, as long as the
  // row ids differ.
  ASSERT_EQ(std::size(rows), ClipLibrary::Ids().size()) << "a clip without a row here";
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    auto clip = ClipLibrary::Get(r.id);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), r.id);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_GE(clip->length(), r.minSeconds);
    EXPECT_LE(clip->length(), r.maxSeconds);
    const int peak = Peak(*clip);
    EXPECT_LT(peak, 32767) << "a sample sits at the 16-bit limit";
    EXPECT_GT(peak, 32767 / 4) << "too quiet to hear in a mix";
    // Sounds start and end at silence, so they do not click.
    EXPECT_LT(std::abs(clip->samples().front()), 330);
    EXPECT_LT(std::abs(clip->samples().back()), 330);
  }
}

TEST(ClipLibraryTest, ClipsAreMadeOnceAndUnknownIdsGiveNothing) {
  // Compares the handles, not the samples: a second, equal clip would fail.
  EXPECT_EQ(ClipLibrary::Get("coin"), ClipLibrary::Get("coin"));
  EXPECT_FALSE(ClipLibrary::Has("kazoo"));
  EXPECT_EQ(ClipLibrary::Get("kazoo"), nullptr);
}

TEST(ClipLibraryTest, MusicLoopsWithoutASeam) {
  auto music = ClipLibrary::Get("music");
  ASSERT_TRUE(music);
  const auto& s = music->samples();
  // The loop is whole bars at 120 beats a minute: a multiple of 2 s.
  EXPECT_NEAR(std::fmod(music->length(), 2.0), 0.0, 1e-3);
  // Across the loop point the wave moves no more than it does between neighbours inside:
  // a seam would show as a jump far above the usual step.
  std::vector<int> steps;
  for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  // Puts the 99th percentile step in its place without a full sort; with 1000 steps that is index
  // 990. Taking the maximum would let one loud jump inside the music loosen the limit below.
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
  const int usualStep = steps[steps.size() * 99 / 100];
  EXPECT_LE(std::abs(s.front() - s.back()), usualStep);
  // And the music is not silent anywhere for long: every half second carries sound.
  for (size_t at = 0; at + 22050 <= s.size(); at += 22050) {
    int peak = 0;
    for (size_t i = at; i < at + 22050; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    EXPECT_GT(peak, 1000) << "quiet at " << at / 44100.0 << " s";
  }
}

TEST(SynthTest, TonesAndSweepsHaveTheirFrequencies) {
  const Envelope flat{0, 0, 1, 0};
  EXPECT_NEAR(Synth::NoteHz(69), 440.0f, 1e-3);
  EXPECT_NEAR(Synth::NoteHz(81), 880.0f, 1e-2);
  for (Wave w : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
    const auto tone = Synth::Tone(w, 440, 1.0f, 0.5f, flat);
    ASSERT_EQ(tone.size(), 44100u);
    EXPECT_NEAR(MeasuredHz(tone, 0, tone.size()), 440.0, 2.0) << static_cast<int>(w);
  }
  const auto sweep = Synth::Sweep(Wave::Sine, 200, 800, 1.0f, 0.5f, flat);
  // The window is 4410 samples, or 0.1 s, so one crossing more or less shifts the result by 10 Hz;
  // hence the wide tolerances.
  EXPECT_NEAR(MeasuredHz(sweep, 0, 4410), 207.0, 15.0);
  EXPECT_NEAR(MeasuredHz(sweep, 39690, 44100), 770.0, 40.0);
}

TEST(SynthTest, EnvelopeRisesHoldsAndFallsToSilence) {
  // Over a 1 s sound this rises to 1 by 0.1 s, falls to 0.5 by 0.2 s, holds until 0.8 s and
  // reaches zero at the end, so 0.9 s gives 0.25.
  const Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
  struct Row {
    float t, gain;
  } rows[] = {{0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f}, {0.15f, 0.75f}, {0.5f, 0.5f}, {0.9f, 0.25f}, {1.0f, 0.0f}};
  for (const Row& r : rows) EXPECT_NEAR(env.Gain(r.t, 1.0f), r.gain, 1e-4) << "t " << r.t;
}

TEST(SynthTest, NoiseIsRepeatableAndDarkerWhenFiltered) {
  const Envelope flat{0, 0, 1, 0};
  EXPECT_EQ(Synth::Noise(0.1f, 0.5f, flat, 1.0f, 7), Synth::Noise(0.1f, 0.5f, flat, 1.0f, 7));
  EXPECT_NE(Synth::Noise(0.1f, 0.5f, flat, 1.0f, 7), Synth::Noise(0.1f, 0.5f, flat, 1.0f, 8));
  // Sums the steps between neighbours, which grow with high-frequency content; the signals
  // compared must be equally long.
  auto roughness = [](const Synth::Signal& s) {
    double d = 0;
    for (size_t i = 1; i < s.size(); ++i) d += std::fabs(s[i] - s[i - 1]);
    return d;
  };
  EXPECT_LT(roughness(Synth::Noise(0.2f, 0.5f, flat, 0.05f)), roughness(Synth::Noise(0.2f, 0.5f, flat, 1.0f)) / 3);
}

TEST(SynthTest, MixGrowsAndMixLoopedWrapsTheTail) {
  Synth::Signal a;
  Synth::Mix(a, Synth::Signal(100, 0.25f), 0.01);  // 441 samples in
  ASSERT_EQ(a.size(), 541u);
  EXPECT_EQ(a[440], 0.0f);
  EXPECT_EQ(a[441], 0.25f);

  Synth::Signal ring(1000, 0.0f);
  const double at = 950.0 / Synth::kSampleRate;
  // Of the 100 samples, 50 fill 950 to 999 and the other 50 land on 0 to 49. Mixing twice shows
  // that values add up: 0.5 + 0.5 = 1.
  Synth::MixLooped(ring, Synth::Signal(100, 0.5f), at);
  Synth::MixLooped(ring, Synth::Signal(100, 0.5f), at);
  ASSERT_EQ(ring.size(), 1000u);
  EXPECT_EQ(ring[949], 0.0f);
  EXPECT_EQ(ring[950], 1.0f);
  EXPECT_EQ(ring[999], 1.0f);
  EXPECT_EQ(ring[0], 1.0f) << "the tail wraps to the start";
  EXPECT_EQ(ring[49], 1.0f);
  EXPECT_EQ(ring[50], 0.0f);
}

TEST(SynthTest, ToClipScalesLoudSignalsInsteadOfClipping) {
  // The peak of 2 is too loud, so everything is scaled by 0.9 / 2 = 0.45: -2 becomes -0.9 and 1
  // becomes 0.45.
  Synth::Signal loud = {0.0f, 1.0f, -2.0f, 0.5f};
  auto clip = Synth::ToClip("loud", loud, 0.9f);
  ASSERT_EQ(clip->sampleCount(), 4u);
  const auto& s = clip->samples();
  EXPECT_EQ(s[2], static_cast<int16_t>(std::lround(-0.9 * 32767)));
  EXPECT_EQ(s[1], static_cast<int16_t>(std::lround(0.45 * 32767))) << "shape kept";
  auto quiet = Synth::ToClip("quiet", {0.5f, -0.25f});
  EXPECT_EQ(quiet->samples()[0], static_cast<int16_t>(std::lround(0.5 * 32767))) << "quiet signals untouched";
  EXPECT_NEAR(Synth::ToClip("1s", Synth::Silence(1.0))->length(), 1.0, 1e-9);
}

TEST(SynthTest, NormalizeSetsThePeakBothWays) {
  for (float loudest : {0.1f, 3.0f}) {
    Synth::Signal s = {0.0f, loudest, -loudest / 2};
    Synth::Normalize(s, 0.8f);
    EXPECT_FLOAT_EQ(s[1], 0.8f);
    EXPECT_FLOAT_EQ(s[2], -0.4f);
  }
  // With a peak of zero, a plain division would give NaN, which equals nothing, and the comparison
  // would fail.
  Synth::Signal silent(10, 0.0f);
  Synth::Normalize(silent, 0.8f);
  EXPECT_EQ(silent, Synth::Signal(10, 0.0f));
}

}  // namespace
}  // namespace engine
