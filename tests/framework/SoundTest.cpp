/*
 * Checks the switches for sound, music and vibration, how audio sources behave under them, and the
 * record that raises the pitch of quickly repeated sounds. A switch keeps its state in the
 * preference store, where 0 is enabled and 1 disabled, and ChangeState flips and stores it. The
 * tests then look at whether sources play or pause and at their volume and pitch. The pitch tests
 * also move time with Run, since the fall back to the normal pitch depends on a pause.
 */
#include <memory>

#include "FrameworkFixture.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "framework/AudioState.hpp"
#include "framework/Storage.hpp"

namespace Quib::test {
namespace {

class SoundTest : public FrameworkTest {
 protected:
  // 220500 samples are five seconds at 44100 per second, long enough that a source does not run
  // out while a test looks at it.
  std::shared_ptr<const engine::AudioClip> clip =
      std::make_shared<engine::AudioClip>("tone", std::vector<int16_t>(44100 * 5, 1000));

  engine::AudioSource* Source(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::AudioSource>(clip);
  }
};

TEST_F(SoundTest, FirstRunHasEverySwitchOn) {
  EXPECT_EQ(Sound::GetState(), Sound::State::ENABLE);
  EXPECT_EQ(Music::GetState(), Music::State::ENABLE);
  EXPECT_EQ(Vibration::GetState(), Vibration::State::ENABLE);
}

TEST_F(SoundTest, SwitchesLoadFromTheStoreOnFirstUse) {
  Storage::SetInt("states.sound", 1);
  Storage::SetInt("states.vibration", 1);
  // Reload makes the next GetState read the store again. Nothing is stored for music, so it stays
  // enabled.
  Sound::Reload();
  Vibration::Reload();
  EXPECT_EQ(Sound::GetState(), Sound::State::DISABLE);
  EXPECT_EQ(Vibration::GetState(), Vibration::State::DISABLE);
  EXPECT_EQ(Music::GetState(), Music::State::ENABLE);
}

TEST_F(SoundTest, ChangeStateStoresAndReturnsTheNewState) {
  EXPECT_EQ(Sound::ChangeState(), Sound::State::DISABLE);
  // The default of -1 tells a stored value from a missing key.
  EXPECT_EQ(Storage::GetInt("states.sound", -1), 1);
  EXPECT_EQ(Sound::ChangeState(), Sound::State::ENABLE);
  EXPECT_EQ(Storage::GetInt("states.sound", -1), 0);
  EXPECT_EQ(Vibration::ChangeState(), Vibration::State::DISABLE);
  EXPECT_EQ(Storage::GetInt("states.vibration", -1), 1);
  EXPECT_FALSE(Vibration::Support());
}

TEST_F(SoundTest, PlayWhileDisabledLeavesTheSourceUntouched) {
  auto* source = Source("coin");
  Sound::ChangeState();
  Sound::Play(source, 0.3, 1.7);
  // Play must return before it touches the source: volume and pitch keep their initial 1 and do
  // not become 0.3 and 1.7.
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->volume, 1);
  EXPECT_FLOAT_EQ(source->pitch, 1);
  Sound::ChangeState();
  Sound::Play(source, 0.3, 1.7);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->volume, 0.3f);
  EXPECT_FLOAT_EQ(source->pitch, 1.7f);
}

TEST_F(SoundTest, PlayAtANodeMovesTheSourceThere) {
  auto* source = Source("hit");
  auto* node = Make<Node>("place");
  node->transform().SetLocalPosition({3, 4, 5});
  Sound::Play(node, source);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->transform().position(), engine::Vec3(3, 4, 5));
}

TEST_F(SoundTest, SwitchingMusicOffPausesEffectsAndOnResumesThem) {
  auto* effect = Source("effect");
  Sound::Play(effect, 1, 1);
  EXPECT_EQ(Music::ChangeState(), Music::State::DISABLE);
  // The music switch also pauses a source that was started through Sound.
  EXPECT_TRUE(effect->isPaused());
  Music::ChangeState();
  EXPECT_FALSE(effect->isPaused());
  EXPECT_TRUE(effect->isPlaying());
}

TEST_F(SoundTest, SwitchingSoundOnDoesNotResumeMusicThatIsOff) {
  auto* music = Source("music");
  auto* effect = Source("effect");
  Music::Play(music, 1, 1);
  Sound::Play(effect, 1, 1);
  Music::ChangeState();  // music off: everything pauses
  Sound::ChangeState();  // sound off
  Sound::ChangeState();  // sound back on
  // Sound coming back on resumes the effect alone; the music waits for its own switch, which is
  // still off.
  EXPECT_TRUE(music->isPaused());
  EXPECT_FALSE(effect->isPaused());
  Music::ChangeState();
  EXPECT_FALSE(music->isPaused());
}

TEST_F(SoundTest, MusicSwitchedOffDoesNotStart) {
  auto* music = Source("music");
  Music::ChangeState();
  Music::Play(music, 0.5, 1);
  // The source was never started, as opposed to started and then paused.
  EXPECT_FALSE(music->isPlaying());
  Music::Stop(nullptr);
}

TEST_F(SoundTest, RepeatedSoundsRiseInPitchAndFallBackAfterAPause) {
  AudioState state(0.5);
  std::vector<double> pitches;
  for (int i = 0; i < 3; ++i) {
    // Update returns the current pitch and then raises it by the step, so three calls give 1.0,
    // 1.1 and 1.2 and leave 1.3 for the next. The gaps of 0.1 s are shorter than the 0.5 s pause,
    // so nothing falls back in between.
    pitches.push_back(state.Update(0.1));
    Run(0.1);
  }
  EXPECT_NEAR(pitches[0], 1.0, 1e-9);
  EXPECT_NEAR(pitches[1], 1.1, 1e-9);
  EXPECT_NEAR(pitches[2], 1.2, 1e-9);
  EXPECT_EQ(state.index, 3);
  Run(0.3);
  EXPECT_NEAR(state.pitch, 1.3, 1e-9);  // 0.4 s since the last one
  // Now about 0.65 s since the last sound, past the pause, so pitch and index both start over.
  Run(0.25);
  EXPECT_DOUBLE_EQ(state.pitch, 1.0);
  EXPECT_EQ(state.index, 0);
}

TEST_F(SoundTest, AudioStateWithoutPauseNeverFallsBack) {
  // No pause is given, so no fall back is planned and only Reset brings the pitch down.
  AudioState state;
  state.Update(0.5);
  Run(2);
  EXPECT_DOUBLE_EQ(state.pitch, 1.5);
  state.Reset();
  EXPECT_DOUBLE_EQ(state.pitch, 1.0);
}

TEST_F(SoundTest, AnAudioStateGoneBeforeItsFallBackIsSafe) {
  {
    // The inner scope ends the record while its 0.2 s fall back is still pending. A callback left
    // running would write into an object that no longer exists.
    AudioState state(0.2);
    state.Update(0.1);
  }
  Run(0.5);  // the fall back was cancelled with the record
}

}  // namespace
}  // namespace Quib::test
