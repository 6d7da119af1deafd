/*
 * Checks the settings popup: its three switches, the way back to the menu, the community link and
 * the rating button. The switches live outside the popup and are shared by the whole process, so
 * they are reloaded from the preferences before the screens are built and after a test. Open
 * enters SETTING before showing the popup, because closing it has to lead from that state to MENU.
 * Stored values are inverted: 0 means on, while a toggle's status is true for on.
 */
#include "UiFixture.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/platform/LinkOpener.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "framework/Button.hpp"
#include "framework/Music.hpp"
#include "framework/Sound.hpp"
#include "framework/ToggleButton.hpp"
#include "framework/Vibration.hpp"
#include "ui/popups/Setting.hpp"

namespace Quib::Application::testing {
namespace {

using Popups::Setting;

// The switches are process-wide: every test starts from what its own store holds.
void ReloadSwitches() {
  Quib::Sound::Reload();
  Quib::Music::Reload();
  Quib::Vibration::Reload();
}

class SettingTest : public UiFixture {
 protected:
  // Loads the switches from this test's preferences ahead of the build, so nothing set by an
  // earlier test is still in force.
  void BeforeBuild() override { ReloadSwitches(); }
  void TearDown() override {
    // A test's launcher may hold a reference to a local variable of that test, which is gone by
    // now, so it is dropped before the rest is torn down.
    engine::LinkOpener::SetLauncher(nullptr);
    UiFixture::TearDown();
    ReloadSwitches();
  }
  Setting& popup() { return *hub->popups.setting; }
  void Open() {
    Enter(GameState::SETTING);
    popup().Show();
  }
  // Toggles act on the press itself, so this sends a pointer-down event and no click.
  static void Press(Quib::Entities::ToggleButton* toggle) { toggle->OnPointerDown(engine::PointerEventData{}); }
};

// Each toggle shows its own switch when the popup opens.
TEST_F(SettingTest, TogglesShowTheSwitchesWhenOpened) {
  struct Case {
    int sound, music, vibration;  // stored: 0 on, 1 off
  };
  // Switching off one at a time would expose two toggles wired to each other's setting, which all
  // on or all off cannot show.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{0, 1, 0}, Case{0, 0, 1}, Case{1, 1, 1}}) {
    prefs.SetInt("states.sound", c.sound);
    prefs.SetInt("states.music", c.music);
    prefs.SetInt("states.vibration", c.vibration);
    ReloadSwitches();
    Open();
    ASSERT_TRUE(Shown(&popup()));
    EXPECT_EQ(popup().buttons.btnSound->status, c.sound == 0);
    EXPECT_EQ(popup().buttons.btnMusic->status, c.music == 0);
    EXPECT_EQ(popup().buttons.btnVibrator->status, c.vibration == 0);
    EXPECT_TRUE(Shown(popup().buttons.btnSound));
    popup().OnClose();
    // The popup has to finish closing here, since the next round relies on opening it again to
    // refresh the toggles.
    Run(0.05);
    ASSERT_FALSE(Shown(&popup()));
  }
}

TEST_F(SettingTest, MusicSwitchedOnResumesMusicAndPlaysThePressSound) {
  prefs.SetInt("states.music", 1);
  ReloadSwitches();
  auto* source = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>(engine::ClipLibrary::Get("music"));
  // Music starts switched off, so it is turned on just long enough to register the source. Turning
  // it off again leaves a paused source that the toggle can resume.
  Quib::Music::ChangeState();  // on, to start the source as music
  Quib::Music::Play(source, 0.5, 1);
  Quib::Music::ChangeState();  // off again: the music pauses
  ASSERT_FALSE(source->isPlaying());
  Open();
  Quib::Entities::ToggleButton* toggle = popup().buttons.btnMusic;
  ASSERT_FALSE(toggle->status);
  Press(toggle);
  EXPECT_TRUE(toggle->status);
  // On is stored as 0, so the press moves the value from 1 to 0.
  EXPECT_EQ(prefs.GetInt("states.music"), 0);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(toggle->audios.onPointerDown->isPlaying()) << "switching on clicks";
}

TEST_F(SettingTest, SoundSwitchedOffPausesEverySourceSilently) {
  auto* music = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>(engine::ClipLibrary::Get("music"));
  // Music is used to show that the sound switch covers it too: switching sound off pauses it and
  // switching back on resumes it, with the music switch untouched.
  Quib::Music::Play(music, 0.5, 1);
  ASSERT_TRUE(music->isPlaying());
  Open();
  Quib::Entities::ToggleButton* toggle = popup().buttons.btnSound;
  ASSERT_TRUE(toggle->status);
  Press(toggle);
  EXPECT_FALSE(toggle->status);
  EXPECT_EQ(prefs.GetInt("states.sound"), 1);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(toggle->audios.onPointerDown->isPlaying()) << "switching off is silent";
  Press(toggle);
  EXPECT_TRUE(toggle->status);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(SettingTest, VibrationSwitchIsStored) {
  Open();
  Press(popup().buttons.btnVibrator);
  EXPECT_FALSE(popup().buttons.btnVibrator->status);
  EXPECT_EQ(prefs.GetInt("states.vibration"), 1);
  Press(popup().buttons.btnVibrator);
  EXPECT_EQ(prefs.GetInt("states.vibration"), 0);
}

// Closing waits for the next tween update, then returns to the menu screens only; a second
// close meanwhile still returns once.
TEST_F(SettingTest, ClosingReturnsToTheMenuOnce) {
  Open();
  // Set on purpose, so that finding it false afterwards proves that closing cleared it.
  hub->turnScene = true;
  const size_t before = changes.size();
  popup().OnClose();
  popup().OnClose();
  EXPECT_TRUE(Shown(&popup())) << "the hide finishes on the next tween update";
  EXPECT_EQ(hub->state, GameState::SETTING);
  Run(0.05);
  EXPECT_FALSE(Shown(&popup()));
  EXPECT_EQ(hub->state, GameState::MENU);
  EXPECT_FALSE(hub->turnScene) << "the menu comes back without its scene-change cover";
  // Fatal on failure, because back() on an empty list is undefined.
  ASSERT_EQ(changes.size(), before + 1);
  EXPECT_EQ(changes.back(), std::make_pair(GameState::SETTING, GameState::MENU));
}

TEST_F(SettingTest, CommunityOpensTheSocialPageAndRateStartsTheReview) {
  std::vector<std::string> opened;
  // Records the address and reports success, so no link is really opened.
  engine::LinkOpener::SetLauncher([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Open();
  popup().OnFacebook();
  EXPECT_EQ(opened, std::vector<std::string>{AdsManager::socialPageLink});
  // Compared with a count taken just before, so reviews started earlier do not matter.
  const int reviews = AdsManager::Ins()->reviewsStarted();
  popup().OnRate();
  EXPECT_EQ(AdsManager::Ins()->reviewsStarted(), reviews + 1);
}

TEST_F(SettingTest, TheMenuSettingsButtonEntersTheSettings) {
  ASSERT_NE(menu().buttons.btnSetting, nullptr);
  menu().Show();
  Run(0.6);
  menu().buttons.btnSetting->OnPointerClick();
  EXPECT_EQ(hub->state, GameState::SETTING);
}

}  // namespace
}  // namespace Quib::Application::testing
