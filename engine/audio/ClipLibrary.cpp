/*
 * Builds the game's sounds in code and hands them out by id. Each builder function layers tones,
 * sweeps and noise into a float signal, and the recipe table ties it to an id and a loudness. Get
 * looks up the recipe, runs the builder on the first request, normalises the result, converts it
 * to a clip and caches it, so later requests share one clip. Builders need not watch their total
 * level, because normalising comes after them.
 */
#include "engine/audio/ClipLibrary.hpp"

#include <array>
#include <functional>
#include <map>

#include "engine/audio/Synth.hpp"
#include "engine/core/Log.hpp"

namespace engine {

namespace {

using Signal = Synth::Signal;
constexpr auto N = Synth::NoteHz;

// Short plucked notes: quick attack, fall to a low sustain.
const Envelope kPluck{0.002f, 0.06f, 0.35f, 0.04f};
// The four values are attack, decay, sustain level and release, with times in seconds.
const Envelope kBlip{0.001f, 0.02f, 0.5f, 0.02f};
const Envelope kHit{0.001f, 0.03f, 0.25f, 0.08f};

// Two notes, B5 and then E6. The second starts at 0.07 s, just as the first ends, so the sound
// lasts 0.35 s. The signal starts empty and Mix grows it.
Signal Coin() {
  Signal s;
  Synth::Mix(s, Synth::Tone(Wave::Square, N(83), 0.07f, 0.25f, kBlip), 0.0);
  Synth::Mix(s, Synth::Tone(Wave::Square, N(88), 0.28f, 0.25f, {0.001f, 0.08f, 0.4f, 0.15f}), 0.07);
  return s;
}

Signal Coins() {
  // A shower of pings climbing the pentatonic scale.
  const std::array<int, 7> notes{79, 84, 81, 86, 88, 91, 96};
  Signal s;
  for (size_t i = 0; i < notes.size(); ++i)
    Synth::Mix(s, Synth::Tone(Wave::Square, N(static_cast<float>(notes[i])), 0.16f, 0.16f, kPluck), 0.065 * i);
  // Starts one step after the last ping, at 0.065 * 7 = 0.455 s, and rings until 0.855 s. The
  // pings are 0.16 s long but only 0.065 s apart, so they overlap.
  Synth::Mix(s, Synth::Tone(Wave::Sine, N(96), 0.4f, 0.2f, {0.002f, 0.1f, 0.4f, 0.25f}), 0.065 * notes.size());
  return s;
}

Signal Letter() {
  const std::array<int, 4> notes{84, 88, 91, 96};
  Signal s;
  for (size_t i = 0; i < notes.size(); ++i) {
    const float hz = N(static_cast<float>(notes[i]));
    Synth::Mix(s, Synth::Tone(Wave::Triangle, hz, 0.2f, 0.35f, kPluck), 0.055 * i);
    // A quiet sine an octave higher brightens each note of the C major arpeggio.
    Synth::Mix(s, Synth::Tone(Wave::Sine, hz * 2, 0.15f, 0.1f, kPluck), 0.055 * i);
  }
  return s;
}

Signal Jump() { return Synth::Sweep(Wave::Square, 220, 700, 0.2f, 0.22f, {0.003f, 0.05f, 0.6f, 0.08f}); }

Signal Land() {
  Signal s = Synth::Sweep(Wave::Sine, 150, 50, 0.16f, 0.7f, kHit);
  // The last argument is the noise seed. Every burst in these sounds has a fixed seed of its own,
  // so the clips come out the same on each run without sharing one noise pattern.
  Synth::Mix(s, Synth::Noise(0.06f, 0.25f, kHit, 0.08f, 11), 0.0);
  return s;
}

Signal Boost() {
  Signal s = Synth::Sweep(Wave::Saw, 260, 1100, 0.38f, 0.2f, {0.01f, 0.1f, 0.8f, 0.12f});
  Synth::Mix(s, Synth::Noise(0.38f, 0.12f, {0.08f, 0.1f, 0.8f, 0.2f}, 0.3f, 21), 0.0);
  return s;
}

Signal Bump() {
  Signal s = Synth::Tone(Wave::Sine, 190, 0.09f, 0.6f, kHit);
  Synth::Mix(s, Synth::Noise(0.03f, 0.3f, kBlip, 0.5f, 31), 0.0);
  return s;
}

Signal Crash() {
  Signal s = Synth::Noise(0.7f, 0.6f, {0.001f, 0.15f, 0.35f, 0.4f}, 0.12f, 41);
  Synth::Mix(s, Synth::Sweep(Wave::Square, 420, 55, 0.5f, 0.2f, {0.001f, 0.1f, 0.5f, 0.2f}), 0.0);
  Synth::Mix(s, Synth::Sweep(Wave::Sine, 120, 40, 0.3f, 0.5f, kHit), 0.0);
  return s;
}

Signal Smash() {
  Signal s = Synth::Noise(0.3f, 0.45f, {0.001f, 0.05f, 0.3f, 0.18f}, 0.7f, 51);
  // Three short notes, 90, 95 and 100, enter 0.03 s apart over the noise and give the burst a
  // pitched edge.
  for (int i = 0; i < 3; ++i)
    Synth::Mix(s, Synth::Tone(Wave::Triangle, N(static_cast<float>(90 + 5 * i)), 0.12f, 0.15f, kPluck), 0.03 * i);
  return s;
}

Signal Whoosh() {
  // The 0.18 s attack makes the noise swell instead of strike. The release covers the last 0.3 s,
  // so the fade begins at 0.25 s, while the decay is still running.
  Signal s = Synth::Noise(0.55f, 0.5f, {0.18f, 0.1f, 0.8f, 0.3f}, 0.06f, 61);
  Synth::Mix(s, Synth::Sweep(Wave::Sine, 180, 720, 0.55f, 0.15f, {0.15f, 0.1f, 0.8f, 0.3f}), 0.0);
  return s;
}

Signal Click() {
  Signal s = Synth::Tone(Wave::Square, 1200, 0.03f, 0.2f, {0.0005f, 0.01f, 0.3f, 0.015f});
  Synth::Mix(s, Synth::Noise(0.015f, 0.15f, kBlip, 0.9f, 71), 0.0);
  return s;
}

Signal Select() {
  Signal s = Synth::Tone(Wave::Triangle, N(76), 0.06f, 0.4f, kBlip);
  // Enters at 0.05 s, 10 ms before the first note ends, so the two run together without a gap.
  Synth::Mix(s, Synth::Tone(Wave::Triangle, N(81), 0.1f, 0.4f, kPluck), 0.05);
  return s;
}

Signal Error() {
  Signal s = Synth::Tone(Wave::Square, N(57), 0.14f, 0.18f, kBlip);
  // The first note ends at 0.14 s, which leaves 10 ms of silence before this lower one and makes
  // two separate buzzes.
  Synth::Mix(s, Synth::Tone(Wave::Square, N(52), 0.22f, 0.18f, {0.001f, 0.05f, 0.6f, 0.08f}), 0.15);
  return s;
}

Signal Tick() { return Synth::Tone(Wave::Triangle, 1400, 0.06f, 0.5f, {0.0005f, 0.015f, 0.2f, 0.03f}); }

Signal Go() {
  Signal s = Synth::Tone(Wave::Triangle, 1760, 0.35f, 0.45f, {0.001f, 0.05f, 0.6f, 0.15f});
  Synth::Mix(s, Synth::Tone(Wave::Sine, 880, 0.35f, 0.3f, {0.001f, 0.05f, 0.6f, 0.15f}), 0.0);
  return s;
}

Signal Fanfare() {
  // Rising arpeggio, then the major chord held with a little sparkle on top.
  const std::array<int, 4> run{67, 72, 76, 79};
  Signal s;
  for (size_t i = 0; i < run.size(); ++i) {
    const float hz = N(static_cast<float>(run[i]));
    Synth::Mix(s, Synth::Tone(Wave::Square, hz, 0.13f, 0.12f, kPluck), 0.11 * i);
    Synth::Mix(s, Synth::Tone(Wave::Triangle, hz, 0.13f, 0.25f, kPluck), 0.11 * i);
  }
  const Envelope held{0.01f, 0.15f, 0.6f, 0.35f};
  // The chord begins where a fifth note of the run would, at 0.11 * 4 = 0.44 s, and ends at 1.34
  // s.
  const double at = 0.11 * run.size();
  Synth::Mix(s, Synth::Chord(Wave::Square, {N(72), N(76), N(79)}, 0.9f, 0.08f, held), at);
  // The amplitude counts per voice: these four reach up to 0.72 and the three square voices up to
  // 0.24. With the sparkle the sum could be 1.04, above full scale, until Get normalises it.
  Synth::Mix(s, Synth::Chord(Wave::Triangle, {N(72), N(76), N(79), N(84)}, 0.9f, 0.18f, held), at);
  Synth::Mix(s, Synth::Tone(Wave::Sine, N(96), 0.5f, 0.08f, kPluck), at + 0.1);
  return s;
}

Signal Fail() {
  // Three falling notes and a long low one.
  const std::array<int, 3> fall{67, 66, 65};
  Signal s;
  for (size_t i = 0; i < fall.size(); ++i)
    Synth::Mix(s, Synth::Tone(Wave::Triangle, N(static_cast<float>(fall[i])), 0.26f, 0.4f, {0.01f, 0.05f, 0.7f, 0.06f}),
               0.28 * i);
  // Takes over at 0.84 s, the slot after three notes spaced 0.28 s apart, and slides down one
  // semitone, from about 330 Hz to 311 Hz.
  Synth::Mix(s, Synth::Sweep(Wave::Triangle, N(64), N(63), 0.7f, 0.4f, {0.01f, 0.1f, 0.7f, 0.3f}), 0.84);
  return s;
}

// The menu and race music: 12 bars at 120 beats a minute in C major,
// progression C G Am F | C G F G | Am F C G, with bass, off-beat chord stabs, a lead
// line and a light drum kit. Everything is mixed into a buffer of exactly 12 bars with
// tails wrapping to the start, so the loop has no seam.
Signal Music() {
  constexpr double kBeat = 0.5;
  constexpr int kBars = 12;
  constexpr double kBar = 4 * kBeat;
  // The full 24 s is allocated up front because MixLooped never grows its target. The last bass
  // note ends at 23.95 s; a longer one would wrap to the start instead of lengthening the loop.
  Signal s = Synth::Silence(kBars * kBar);

  struct Chord {
    int root;  // MIDI note of the bass root
    std::array<int, 3> triad;
  };
  // The triads are voiced so that all their notes lie between 59 and 69. Chord changes therefore
  // move each voice only a little, while the bass root makes the larger jumps.
  const Chord C{48, {60, 64, 67}}, G{43, {59, 62, 67}}, Am{45, {60, 64, 69}}, F{41, {60, 65, 69}};
  const std::array<Chord, kBars> bars{C, G, Am, F, C, G, F, G, Am, F, C, G};

  const Envelope bassEnv{0.005f, 0.08f, 0.6f, 0.06f};
  const Envelope stabEnv{0.003f, 0.05f, 0.4f, 0.05f};
  for (int b = 0; b < kBars; ++b) {
    const double bar = b * kBar;
    const Chord& ch = bars[static_cast<size_t>(b)];
    // Bass: root, fifth, octave, fifth.
    const std::array<int, 4> bass{ch.root, ch.root + 7, ch.root + 12, ch.root + 7};
    for (int q = 0; q < 4; ++q)
      Synth::MixLooped(
          s, Synth::Tone(Wave::Triangle, N(static_cast<float>(bass[static_cast<size_t>(q)])), 0.45f, 0.4f, bassEnv),
          bar + q * kBeat);
    // Chord stabs on every off-beat.
    for (int q = 0; q < 4; ++q)
      Synth::MixLooped(s,
                       Synth::Chord(Wave::Square,
                                    {N(static_cast<float>(ch.triad[0])), N(static_cast<float>(ch.triad[1])),
                                     N(static_cast<float>(ch.triad[2]))},
                                    0.18f, 0.035f, stabEnv),
                       bar + q * kBeat + kBeat / 2);
    // Drums: kick on 1 and 3, snare on 2 and 4, hats on the off-beats.
    for (int q = 0; q < 4; ++q) {
      const double at = bar + q * kBeat;
      if (q % 2 == 0) {
        Synth::MixLooped(s, Synth::Sweep(Wave::Sine, 130, 45, 0.16f, 0.55f, kHit), at);
      } else {
        // The seed depends on bar and beat, so each snare hit differs slightly: 101 for the first,
        // 147 for the last. The hats use 300 to 347, which keeps them apart from the snares.
        Synth::MixLooped(s, Synth::Noise(0.12f, 0.16f, kHit, 0.5f, static_cast<uint32_t>(100 + b * 4 + q)), at);
        Synth::MixLooped(s, Synth::Tone(Wave::Triangle, 190, 0.08f, 0.15f, kHit), at);
      }
      Synth::MixLooped(s, Synth::Noise(0.035f, 0.05f, kBlip, 1.0f, static_cast<uint32_t>(300 + b * 4 + q)),
                       at + kBeat / 2);
    }
  }

  // Lead: {bar, beat, length in beats, MIDI note}.
  struct Note {
    int bar;
    double beat, beats;
    int midi;
  };
  const Note lead[] = {
      {0, 0, 1, 76},      {0, 1, 1, 79},     {0, 2, 1, 84},     {0, 3, 0.5, 79},   {0, 3.5, 0.5, 76}, {1, 0, 1, 74},
      {1, 1, 1, 79},      {1, 2, 1, 83},     {1, 3, 0.5, 81},   {1, 3.5, 0.5, 79}, {2, 0, 1, 72},     {2, 1, 1, 76},
      {2, 2, 1, 81},      {2, 3, 0.5, 79},   {2, 3.5, 0.5, 76}, {3, 0, 1, 77},     {3, 1, 1, 81},     {3, 2, 2, 84},
      {4, 0, 0.5, 79},    {4, 0.5, 0.5, 76}, {4, 1, 1, 79},     {4, 2, 0.5, 84},   {4, 2.5, 0.5, 83}, {4, 3, 1, 84},
      {5, 0, 0.5, 83},    {5, 0.5, 0.5, 79}, {5, 1, 1, 74},     {5, 2, 1, 79},     {5, 3, 1, 83},     {6, 0, 1, 81},
      {6, 1, 0.5, 77},    {6, 1.5, 0.5, 81}, {6, 2, 1, 84},     {6, 3, 1, 81},     {7, 0, 1, 83},     {7, 1, 1, 86},
      {7, 2, 1, 83},      {7, 3, 1, 79},     {8, 0, 1.5, 81},   {8, 1.5, 0.5, 79}, {8, 2, 1, 76},     {8, 3, 1, 72},
      {9, 0, 1, 77},      {9, 1, 1, 81},     {9, 2, 1.5, 84},   {9, 3.5, 0.5, 81}, {10, 0, 1, 79},    {10, 1, 0.5, 76},
      {10, 1.5, 0.5, 79}, {10, 2, 1, 84},    {10, 3, 1, 88},    {11, 0, 2, 86},    {11, 2, 1, 83},    {11, 3, 0.75, 79},
  };
  const Envelope leadEnv{0.008f, 0.1f, 0.55f, 0.08f};
  for (const Note& n : lead) {
    const double at = n.bar * kBar + n.beat * kBeat;
    // Cutting 0.03 s from each note leaves a short gap before the next. A one-beat note sounds for
    // 0.47 s and a half-beat note for 0.22 s, so lengths in the table must stay well above 0.06
    // beats.
    const float len = static_cast<float>(n.beats * kBeat - 0.03);
    const float hz = N(static_cast<float>(n.midi));
    Synth::MixLooped(s, Synth::Tone(Wave::Square, hz, len, 0.09f, leadEnv), at);
    Synth::MixLooped(s, Synth::Tone(Wave::Triangle, hz, len, 0.15f, leadEnv), at);
  }
  return s;
}

struct Recipe {
  const char* id;
  Signal (*build)();
  float peak;  // loudest sample, which sets how loud the sound is against the others
};

// The single list behind Get, Has and Ids, so a new sound needs only a builder and a row here. Ids
// must be unique: the lookup stops at the first match, while Ids would list both.
const Recipe kRecipes[] = {
    {"coin", Coin, 0.8f},    {"coins", Coins, 0.8f},   {"letter", Letter, 0.8f}, {"jump", Jump, 0.8f},
    {"land", Land, 0.8f},    {"boost", Boost, 0.8f},   {"bump", Bump, 0.8f},     {"crash", Crash, 0.9f},
    {"smash", Smash, 0.85f}, {"whoosh", Whoosh, 0.7f}, {"click", Click, 0.7f},   {"select", Select, 0.7f},
    {"error", Error, 0.7f},  {"tick", Tick, 0.7f},     {"go", Go, 0.8f},         {"fanfare", Fanfare, 0.85f},
    {"fail", Fail, 0.8f},    {"music", Music, 0.7f},
};

const Recipe* FindRecipe(const std::string& id) {
  for (const Recipe& r : kRecipes)
    if (id == r.id) return &r;
  return nullptr;
}

}  // namespace

// Clips stay in the static cache and are never evicted, so a clip's buffer on the device stays
// valid for reuse as well. The first request pays for the synthesis, which is longest for the 24 s
// music. Unknown ids are not cached, so each such request warns again.
std::shared_ptr<const AudioClip> ClipLibrary::Get(const std::string& id) {
  static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
  if (auto it = cache.find(id); it != cache.end()) return it->second;
  const Recipe* r = FindRecipe(id);
  if (!r) {
    Log::Warn("audio: no clip named '", id, "'");
    return nullptr;
  }
  Signal signal = r->build();
  // Scales up as well as down, so the table alone sets the loudness. A peak of 0.8 puts the
  // loudest sample near 26214 of 32767. ToClip gets the same peak and so has nothing further to
  // reduce, apart from rounding.
  Synth::Normalize(signal, r->peak);
  auto clip = Synth::ToClip(id, signal, r->peak);
  cache.emplace(id, clip);
  return clip;
}

bool ClipLibrary::Has(const std::string& id) { return FindRecipe(id) != nullptr; }

const std::vector<std::string>& ClipLibrary::Ids() {
  // Built on the first call and kept, so the returned reference stays valid between calls.
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> v;
    for (const Recipe& r : kRecipes) v.emplace_back(r.id);
    return v;
  }();
  return ids;
}

}  // namespace engine
