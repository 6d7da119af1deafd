/*
 * Plays silent clips through audio sources and checks their state frame by frame: playing, paused,
 * position and overlapping one-shots. The fixture runs without an output device, so those tests
 * cover the bookkeeping alone. The later tests open a device and check that it changes nothing a
 * caller can see, even when it is absent, out of voices or already closed. Time moves only through
 * engine frames or a manual system update, so no test waits for real playback.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

// OpenAL Soft's "null" output stands in for a sound card, so the device path runs on
// machines without one (CI, Xvfb). A developer can still pick a driver by setting it.
const bool kNullDriver = [] { return setenv("ALSOFT_DRIVERS", "null", 0) == 0; }();

constexpr double kFrame = 1.0 / 60;

AudioOptions WithDevice(std::string name = {}) {
  AudioOptions o;
  o.openDevice = true;
  o.deviceName = std::move(name);
  return o;
}

// Only the length matters here, so the samples are zeros: 0.5 s is 22050 of them at 44100 per
// second.
std::shared_ptr<const AudioClip> Silent(double seconds, const std::string& name = "test") {
  return std::make_shared<const AudioClip>(name, std::vector<int16_t>(static_cast<size_t>(seconds * 44100), 0));
}

class AudioTest : public ::testing::Test {
 protected:
  // The system is installed before the source is made, and with default options it opens no
  // device.
  explicit AudioTest(AudioOptions options = {}) {
    system = AudioSystem::Install(engine, std::move(options));
    source = GameObject::Create("speaker")->AddComponent<AudioSource>(Silent(0.5));
  }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame. Without it, a product such as 0.45 * 60 that comes
    // out slightly below 27 would lose a whole frame.
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i) engine.Frame(kFrame);
  }
  Engine engine;
  AudioSystem* system = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioTest, PlayRunsUntilTheClipEndsThenStops) {
  EXPECT_FALSE(system->hasDevice());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Run(0.45);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.45, 1e-6);
  Run(0.1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0);
}

TEST_F(AudioTest, PitchChangesHowLongTheClipPlays) {
  struct Row {
    float pitch;
    double seconds;  // when the 0.5 s clip ends
  } rows[] = {{1.0f, 0.5}, {2.0f, 0.25}, {0.5f, 1.0}, {10.0f, 0.5 / 3}};
  for (const Row& r : rows) {
    source->Stop();
    source->pitch = r.pitch;
    source->Play();
    Run(r.seconds * 0.9);
    EXPECT_TRUE(source->isPlaying()) << "pitch " << r.pitch;
    Run(r.seconds * 0.2);
    EXPECT_FALSE(source->isPlaying()) << "pitch " << r.pitch;
  }
}

TEST_F(AudioTest, PitchZeroHoldsTheSound) {
  source->Play();
  Run(0.1);
  source->pitch = 0;
  Run(2.0);
  EXPECT_TRUE(source->isPlaying());
  // Pitch 0 is not a pause: the source still counts as playing, but its position no longer moves.
  EXPECT_NEAR(source->time(), 0.1, 1e-6);
}

TEST_F(AudioTest, LoopingSourceWrapsAndKeepsPlaying) {
  source->loop = true;
  source->Play();
  Run(1.25);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.25, 1e-6);
  source->loop = false;
  // The position is 0.25 after two wraps, so 0.3 s more passes the clip's end at 0.5.
  Run(0.3);
  EXPECT_FALSE(source->isPlaying()) << "a loop switched off ends at the clip's end";
}

TEST_F(AudioTest, PauseKeepsThePositionAndPlayOrUnPauseResume) {
  source->Play();
  Run(0.2);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  Run(1.0);
  EXPECT_NEAR(source->time(), 0.2, 1e-6);

  source->UnPause();
  Run(0.1);
  EXPECT_NEAR(source->time(), 0.3, 1e-6);

  source->Pause();
  source->Play();  // resumes, as the music does when the menu finds it paused
  EXPECT_NEAR(source->time(), 0.3, 1e-6);
  EXPECT_TRUE(source->isPlaying());

  source->Play();  // on a playing source: from the start
  EXPECT_EQ(source->time(), 0.0);
  // Playing on from 0.3 would have ended the clip by now, so this also proves the restart.
  Run(0.45);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, UnPauseLeavesStoppedSourcesStopped) {
  source->UnPause();
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  source->Stop();
  source->UnPause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0);
}

TEST_F(AudioTest, TimeScaleOnlyStopsSourcesThatFollowIt) {
  auto* scaled = GameObject::Create("scaled")->AddComponent<AudioSource>(Silent(0.5));
  scaled->ignoreTimeScale = false;
  source->Play();
  scaled->Play();
  engine.time().timeScale = 0;
  Run(1.0);
  // Sources ignore the time scale unless told otherwise, so this one finished its 0.5 s during the
  // stopped second.
  EXPECT_FALSE(source->isPlaying()) << "real time runs on while the game is paused";
  EXPECT_TRUE(scaled->isPlaying());
  EXPECT_EQ(scaled->time(), 0.0);
  engine.time().timeScale = 2;
  // 0.3 s at double speed is 0.6 s of game time, enough to finish the 0.5 s clip.
  Run(0.3);
  EXPECT_FALSE(scaled->isPlaying());
}

TEST_F(AudioTest, SetTimeSeeksAndAStoppedSourceStartsThere) {
  source->SetTime(0.4);
  source->Play();
  EXPECT_NEAR(source->time(), 0.4, 1e-9);
  Run(0.15);
  EXPECT_FALSE(source->isPlaying());
  source->SetTime(7.0);  // past the end: back to the start
  EXPECT_EQ(source->time(), 0.0);
}

TEST_F(AudioTest, InactiveObjectsStopAndIgnorePlay) {
  source->loop = true;
  source->Play();
  Run(0.1);
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  source->PlayOneShot();
  EXPECT_FALSE(source->isPlaying());
  source->gameObject().SetActive(true);
  Run(0.1);
  // The source loops, so it cannot have just run out: it is silent because deactivation stopped it
  // and the calls made meanwhile were dropped rather than kept.
  EXPECT_FALSE(source->isPlaying()) << "reactivation does not resume";
  EXPECT_EQ(source->time(), 0.0);
}

TEST_F(AudioTest, OneShotsOverlapAndEndOnTheirOwn) {
  auto longer = Silent(1.0, "longer");
  source->PlayOneShot();
  Run(0.25);
  source->PlayOneShot(longer, 0.5f);
  source->PlayOneShot();
  // The three sounds end at 0.5, 0.75 and 1.25 s after the first call. The checks below fall at
  // 0.55 and 0.85, between those ends.
  EXPECT_EQ(source->oneShotCount(), 3);
  EXPECT_TRUE(source->isPlaying());
  Run(0.3);  // the first short one ends
  EXPECT_EQ(source->oneShotCount(), 2);
  Run(0.3);  // the second short one ends; the longer goes on
  EXPECT_EQ(source->oneShotCount(), 1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0) << "one-shots leave the main clip alone";
  source->Stop();
  EXPECT_EQ(source->oneShotCount(), 0);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, MuteKeepsTimeRunning) {
  source->mute = true;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Run(0.6);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, RegistryReachesEverySourceActiveOrNot) {
  auto* hidden = GameObject::Create("hidden")->AddComponent<AudioSource>(Silent(0.5));
  auto* idle = GameObject::Create("idle")->AddComponent<AudioSource>(Silent(0.5));
  source->loop = true;
  source->Play();
  hidden->Play();
  hidden->gameObject().SetActive(false);
  // The list holds sources in the order they were made and includes the inactive one, so code that
  // goes through it must expect sources that are not playing.
  ASSERT_EQ(AudioSource::All(), (std::vector<AudioSource*>{source, hidden, idle}));

  // What the sound switch does: pause everything, later resume everything.
  for (AudioSource* s : AudioSource::All()) s->Pause();
  Run(0.2);
  EXPECT_FALSE(source->isPlaying());
  // The pause came before any frame ran, so the position must still be at the very start.
  EXPECT_EQ(source->time(), 0.0);
  for (AudioSource* s : AudioSource::All()) s->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(hidden->isPlaying());
  EXPECT_FALSE(idle->isPlaying()) << "resuming does not start what was not playing";

  engine.scene().Destroy(&idle->gameObject());
  Run(kFrame);
  EXPECT_EQ(AudioSource::All(), (std::vector<AudioSource*>{source, hidden}));
}

TEST_F(AudioTest, ListenerHearsEveryStartedClip) {
  std::vector<std::string> heard;
  system->SetPlayListener([&](const AudioSource&, const AudioClip& clip, bool oneShot) {
    heard.push_back(clip.name() + (oneShot ? "*" : ""));
  });
  source->Play();
  source->PlayOneShot(Silent(0.1, "ping"));
  source->gameObject().SetActive(false);
  source->Play();  // ignored: not heard
  EXPECT_EQ(heard, (std::vector<std::string>{"test", "ping*"}));
}

TEST_F(AudioTest, SourceWithoutClipDoesNothing) {
  source->SetClip(nullptr);
  source->Play();
  source->PlayOneShot();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ChangingTheClipStopsTheMainClip) {
  source->Play();
  source->PlayOneShot();
  Run(0.1);
  source->SetClip(Silent(2.0));
  EXPECT_EQ(source->time(), 0.0);
  // The one-shot keeps the clip it was started with and plays on. Its 0.5 s are over before the
  // last check, so by then only the new 2 s clip can be playing.
  EXPECT_EQ(source->oneShotCount(), 1);
  source->Play();
  Run(1.0);
  EXPECT_TRUE(source->isPlaying());
}

// --- the device and its absence ---

struct LogCapture {
  LogCapture() {
    Log::SetSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { Log::SetSink(nullptr); }
  int Count(const std::string& word) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(word) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;
};

// One script of source operations, recorded frame by frame as (playing, paused, time, shots).
std::vector<std::string> RunScript(AudioOptions options, bool* hadDevice) {
  // Each run has its own engine, which is gone before the next run starts, so the two traces share
  // no state.
  Engine engine;
  AudioSystem* sys = AudioSystem::Install(engine, std::move(options));
  *hadDevice = sys->hasDevice();
  auto* music = GameObject::Create("music")->AddComponent<AudioSource>(Silent(0.4));
  auto* sfx = GameObject::Create("sfx")->AddComponent<AudioSource>(Silent(0.15));
  music->loop = true;
  music->volume = 0.5f;
  sfx->pitch = 1.5f;
  std::vector<std::string> trace;
  for (int f = 0; f < 90; ++f) {
    if (f == 0) music->Play();
    // A one-shot lasts 0.15 / 1.5 = 0.1 s, or six frames, so those started at frames 5 and 7
    // overlap.
    if (f == 5 || f == 7 || f == 40) sfx->PlayOneShot();
    if (f == 10) sfx->Play();
    if (f == 20) music->Pause();
    if (f == 30) music->UnPause();
    // Game time stays stopped to the end of the script. Both sources run on real time, so the
    // actions after it still take effect.
    if (f == 50) engine.time().timeScale = 0;
    if (f == 55) sfx->Play();
    if (f == 60) music->Stop();
    if (f == 70) sfx->gameObject().SetActive(false);
    engine.Frame(kFrame);
    std::string row;
    // Positions are cut to whole microseconds, so rows can be compared as plain text.
    for (AudioSource* s : {music, sfx})
      row += std::to_string(s->isPlaying()) + std::to_string(s->isPaused()) + " " +
             std::to_string(static_cast<int>(s->time() * 1e6)) + " " + std::to_string(s->oneShotCount()) + "|";
    trace.push_back(row);
  }
  return trace;
}

TEST(AudioDeviceTest, SameSourceStateWithAndWithoutADevice) {
  ASSERT_TRUE(kNullDriver);
  // Both flags start at the opposite of the expected result, so a run that failed to set them
  // could not pass unnoticed.
  bool withDevice = false, headless = true;
  const auto played = RunScript(WithDevice(), &withDevice);
  const auto silent = RunScript({}, &headless);
  EXPECT_TRUE(withDevice) << "the null output should open";
  EXPECT_FALSE(headless);
  EXPECT_EQ(played, silent);
}

TEST(AudioDeviceTest, MissingDevicePlaysSilentlyAndSaysSoOnce) {
  // Declared before the engine and so destroyed after it, which keeps the capture in place while
  // the engine shuts down.
  LogCapture log;
  Engine engine;
  AudioSystem* sys = AudioSystem::Install(engine, WithDevice("no such device"));
  EXPECT_FALSE(sys->hasDevice());
  auto* s = GameObject::Create("s")->AddComponent<AudioSource>(Silent(0.2));
  s->Play();
  for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(log.Count("silently"), 1);
}

TEST(AudioDeviceTest, DeviceVoicesFollowTheSources) {
  Engine engine;
  AudioSystem* sys = AudioSystem::Install(engine, WithDevice());
  ASSERT_TRUE(sys->hasDevice());
  auto* s = GameObject::Create("s")->AddComponent<AudioSource>(Silent(0.2));
  s->Play();
  s->PlayOneShot();
  engine.Frame(kFrame);
  // The main clip and the one-shot each take a voice of their own, although they come from one
  // source.
  EXPECT_EQ(sys->deviceVoicesInUse(), 2);
  s->Stop();
  // No frame runs between Stop and this check: the voices must be given back at once.
  EXPECT_EQ(sys->deviceVoicesInUse(), 0);

  // More sounds than device voices: the rest play silently with the same state.
  std::vector<AudioSource*> many;
  for (int i = 0; i < AudioSystem::kMaxDeviceVoices + 4; ++i) {
    many.push_back(GameObject::Create("m")->AddComponent<AudioSource>(Silent(0.2)));
    many.back()->Play();
  }
  engine.Frame(kFrame);
  EXPECT_EQ(sys->deviceVoicesInUse(), AudioSystem::kMaxDeviceVoices);
  for (AudioSource* m : many) EXPECT_TRUE(m->isPlaying());
  // With the frame above this makes 16, or 0.267 s. The four sources that got no voice must end
  // with the others, as the end is counted from engine time and not reported by the device.
  for (int i = 0; i < 15; ++i) engine.Frame(kFrame);
  for (AudioSource* m : many) EXPECT_FALSE(m->isPlaying());
  EXPECT_EQ(sys->deviceVoicesInUse(), 0);
}

TEST(AudioDeviceTest, SourcesOutlivingTheSystemLetGoOfTheDevice) {
  Engine engine;
  // Owned here instead of being installed in the engine, so that it can be destroyed while the
  // source lives on. For the same reason its update has to be called by hand below.
  auto sys = std::make_unique<AudioSystem>(WithDevice());
  auto* s = GameObject::Create("s")->AddComponent<AudioSource>(Silent(0.5));
  s->Play();
  sys->OnUpdate();
  sys.reset();
  EXPECT_EQ(AudioSystem::Current(), nullptr);
  s->Stop();  // must not reach the closed device
  s->Play();
  EXPECT_TRUE(s->isPlaying());
}

}  // namespace
}  // namespace engine
