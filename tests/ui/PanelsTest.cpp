/*
 * Exercises the smaller panels of the built scene: options, VIP, remove-ads, achievements and the
 * cross-promotion banner. A test finds the component with Find, calls the handlers a tap would
 * reach, advances time with Run and reads sprites, fades, preferences and coins. The switches for
 * sound, music and vibration and the link launcher are static, so the test class reloads or clears
 * them around each test.
 */
#include "UiFixture.hpp"

#include <array>

#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/LinkOpener.hpp"
#include "engine/ui/Image.hpp"
#include "framework/Math.hpp"
#include "framework/Music.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Sound.hpp"
#include "framework/Vibration.hpp"
#include "services/Media.hpp"
#include "ui/Achievement.hpp"
#include "ui/BannerButton.hpp"
#include "ui/Button.hpp"
#include "ui/popups/More.hpp"
#include "ui/popups/VipUi.hpp"
#include "ui/screens/RemoveAd.hpp"

namespace Quib::Application::testing {
namespace {

class PanelsTest : public UiFixture {
 protected:
  void BeforeBuild() override { Reload(); }
  void TearDown() override {
    // The launcher set by CaptureLinks captures this test object, so it has to be taken out before
    // the object is gone.
    engine::LinkOpener::SetLauncher(nullptr);
    UiFixture::TearDown();
    Reload();
  }
  // Called before the build and after teardown: the switches outlive the fixture, and the options
  // test flips all three.
  static void Reload() {
    Quib::Sound::Reload();
    Quib::Music::Reload();
    Quib::Vibration::Reload();
  }
  template <class T>
  T& Find() {
    T* t = eng.scene().FindObjectOfType<T>(true);
    EXPECT_NE(t, nullptr);
    return *t;
  }
  /// Records the addresses handed to the link opener.
  std::vector<std::string>& CaptureLinks() {
    engine::LinkOpener::SetLauncher([this](const std::string& url) {
      links.push_back(url);
      return true;
    });
    return links;
  }
  std::vector<std::string> links;
};

// ---------------------------------------------------------------- options popup

TEST_F(PanelsTest, OptionsIconsFollowTheSwitches) {
  auto& more = Find<Popups::More>();
  // One switch is off from the start, so the check after Show proves that the icons are read from
  // the switches and are not just the default sprites.
  Quib::Music::ChangeState();  // music off before the popup shows
  more.Show();
  ASSERT_TRUE(Shown(&more));
  auto sprite = [](UI::Button* b) { return b->icon->gameObject().GetComponent<engine::Image>()->sprite; };
  EXPECT_EQ(sprite(more.buttons.sound), more.sprites.soundEnable);
  EXPECT_EQ(sprite(more.buttons.music), more.sprites.musicDisable);
  EXPECT_EQ(sprite(more.buttons.vibration), more.sprites.vibrationEnable);
  more.OnSound();
  more.OnVibration();
  more.OnMusic();
  EXPECT_EQ(sprite(more.buttons.sound), more.sprites.soundDisable);
  EXPECT_EQ(sprite(more.buttons.vibration), more.sprites.vibrationDisable);
  EXPECT_EQ(sprite(more.buttons.music), more.sprites.musicEnable);
  // The stored value is inverted: 1 means switched off and 0 switched on.
  EXPECT_EQ(prefs.GetInt("states.sound"), 1);
  EXPECT_EQ(prefs.GetInt("states.vibration"), 1);
  EXPECT_EQ(prefs.GetInt("states.music"), 0);
  more.OnClose();
  EXPECT_FALSE(Shown(&more)) << "the framework's own hide, at once";
}

TEST_F(PanelsTest, OptionsServiceAndSocialButtonsReachNothing) {
  auto& more = Find<Popups::More>();
  CaptureLinks();
  // The count is static and may already have been raised, so it is compared with its value at the
  // start instead of with 0.
  const int stores = Quib::Platform::Media::storeOpenCount();
  more.Show();
  more.OnServices();
  more.OnFacebook();
  more.OnTwitter();
  EXPECT_TRUE(links.empty());
  EXPECT_EQ(Quib::Platform::Media::storeOpenCount(), stores);
  EXPECT_TRUE(Shown(&more));
}

// ---------------------------------------------------------------- VIP and remove-ads panels

TEST_F(PanelsTest, VipShowsTheTextsAndTermsOfTheLanguage) {
  struct Case {
    const char* lang;
    bool chinese;
  };
  // Only zh_CN gets the Chinese panels. zh_TW has a Chinese string table of its own, yet it shows
  // the English texts and terms like fr.
  for (const Case& c : {Case{"zh_CN", true}, Case{"zh_TW", false}, Case{"fr", false}}) {
    Localization::SetLanguageOverride(c.lang);
    auto& vip = Find<Popups::VipUi>();
    int closed = 0;
    vip.ShowVip([&] { ++closed; });
    Run(0.3);
    ASSERT_TRUE(Shown(&vip)) << c.lang;
    EXPECT_NEAR(GetFade(&vip), 1, 1e-3) << c.lang;
    EXPECT_EQ(vip.tsCn->activeSelf(), c.chinese) << c.lang;
    EXPECT_EQ(vip.tsEn->activeSelf(), !c.chinese) << c.lang;
    vip.ShowTerms();
    EXPECT_EQ(vip.objTermsCn->activeSelf(), c.chinese) << c.lang;
    EXPECT_EQ(vip.objTerms->activeSelf(), !c.chinese) << c.lang;
    vip.ShowPrivacy();
    // Closes whichever terms panel is open but leaves the privacy panel alone; that one is still
    // open when the popup closes, which gives the second ShowVip below something to reset.
    vip.CloseTerms();
    EXPECT_FALSE(vip.objTerms->activeSelf());
    EXPECT_FALSE(vip.objTermsCn->activeSelf());
    EXPECT_TRUE(vip.objPrivacy->activeSelf());
    const int coinsBefore = coins();
    vip.OnBuyWeek();
    vip.OnBuyMonth();
    vip.OnBuyYear();
    vip.OnRestoreWeek();
    EXPECT_EQ(coins(), coinsBefore);
    vip.OnClose();
    // A second close must not run the callback again, so closed stays at 1.
    vip.OnClose();
    EXPECT_FALSE(Shown(&vip));
    EXPECT_EQ(closed, 1) << c.lang;
    // Shown again, the sub-panels start closed.
    vip.ShowVip(nullptr);
    EXPECT_FALSE(vip.objPrivacy->activeSelf());
    vip.OnClose();
  }
}

TEST_F(PanelsTest, RemoveAdsStopsGameTimeWhileShown) {
  auto& removeAd = Find<Screens::RemoveAd>();
  // A value other than the usual 1 shows that the panel puts back the scale it found and not a
  // fixed one.
  engine::Time::Get().timeScale = 0.5;
  removeAd.Show();
  EXPECT_TRUE(Shown(&removeAd));
  EXPECT_EQ(engine::Time::Get().timeScale, 0);
  removeAd.OnRemoveAd();
  removeAd.OnRestore();
  removeAd.OnClose();
  EXPECT_FALSE(Shown(&removeAd));
  EXPECT_EQ(engine::Time::Get().timeScale, 0.5);
  removeAd.Show();
  // Hide without OnClose has to restore the scale as well, or game time would stay stopped.
  removeAd.Hide();
  EXPECT_EQ(engine::Time::Get().timeScale, 0.5);
  // The panel has restored the test's own 0.5, so normal speed is set by hand.
  engine::Time::Get().timeScale = 1;
}

// ---------------------------------------------------------------- achievements

TEST_F(PanelsTest, CoinAllowanceIsPerLevelAndOpenInTheEndlessGame) {
  auto& a = Find<Achievement>();
  a.lvCoinNum = 3;
  std::vector<bool> answers;
  // lvCoinNum is the allowance for the level: with 3, three calls say yes and the fourth says no
  // without raising genCoinNum.
  for (int i = 0; i < 4; ++i) answers.push_back(a.GenCoin());
  EXPECT_EQ(answers, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(a.genCoinNum, 3);
  a.OnCoin(5);
  EXPECT_EQ(a.addCoinNum, 5);
  // In the endless game GenCoin says yes although the allowance is used up, and the level's
  // counters stand still: genCoinNum stays 3 and addCoinNum stays 5.
  hub->gameType = GameType::ENDLESS;
  EXPECT_TRUE(a.GenCoin());
  EXPECT_EQ(a.genCoinNum, 3);
  a.OnCoin(5);
  EXPECT_EQ(a.addCoinNum, 5);
  hub->gameType = GameType::NORMAL;
}

TEST_F(PanelsTest, PayoutPaysTheAwardCurrentWhenPassedAndStoresTheTracker) {
  auto& a = Find<Achievement>();
  a.gameObject().SetActive(true);
  // The awards differ, 70 and 500, so the coins paid tell which one was read. curAchievement holds
  // only an address, so both must live until the last Run has ended.
  const AchievementEntity first{AchievementCategory::SINGLELV, AchievementAction::PASS_LV_FIRST, 1, "", "", 1, 0, 70};
  const AchievementEntity second{AchievementCategory::SINGLELV, AchievementAction::PASS_LV_FIRST, 2, "", "", 1, 0, 500};
  a.PassAchievement();  // nothing current: nothing paid
  Run(0.5);
  EXPECT_EQ(coins(), 0);
  a.taskIndex = 4;
  a.curAchievement = &first;
  a.ShowPassAni();
  Run(0.05);
  EXPECT_NEAR(a.progress->fillAmount(), 1, 1e-3) << "the bar is full almost at once";
  // Swapped 0.05 s after ShowPassAni. The payment falls between 1.15 s, with nothing paid, and
  // 1.55 s, and it is 500, so the award was not fixed when the animation began.
  a.curAchievement = &second;  // changed during the animation and the wait
  Run(1.1);
  EXPECT_EQ(coins(), 0);
  Run(0.4);
  EXPECT_EQ(coins(), 500) << "the award current when the animation ended";
  EXPECT_EQ(prefs.GetInt("counter.values.currency"), 500);
  EXPECT_EQ(prefs.GetInt(Achievement::kTaskIndexKey), 5);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(prefs.GetInt(Achievement::kFinishCount1Key, -1), 0);
  EXPECT_EQ(prefs.GetInt(Achievement::kMaxCoinNumKey, -1), 0);
  // Called directly, it takes the current award at once: the switch to first on the next line
  // comes too late, and another 500 makes 1000. The stored task index stays at 5, as this path
  // does not advance it.
  a.PassAchievement();
  a.curAchievement = &first;
  Run(0.5);
  EXPECT_EQ(coins(), 1000) << "read when passed, paid 0.4 s later";
  EXPECT_EQ(prefs.GetInt(Achievement::kTaskIndexKey), 5);
}

TEST_F(PanelsTest, AchievementNamesAreNativeOnlyForSomeLanguages) {
  const AchievementEntity e{AchievementCategory::NONE, AchievementAction::NONE, 0, "native", "english", 0, 0, 0};
  // The split is that of useNativeNames: true for ko and zh_TW, false for fr and en.
  for (auto [lang, native] : std::vector<std::pair<const char*, bool>>{{"fr", false}, {"ko", true}, {"zh_TW", true}, {"en", false}}) {
    Localization::SetLanguageOverride(lang);
    Localization::Reset();
    EXPECT_EQ(e.GetDisplayName(), native ? "native" : "english") << lang;
  }
}

// ---------------------------------------------------------------- cross-promotion banner

TEST(BannerPages, DrawsSplitFortyThirtyFifteenSixteen) {
  std::array<int, 4> counts{};
  // Both ends are included, which makes 101 draws; hence 16 for the last page, as 40 + 30 + 15 +
  // 16 = 101.
  for (int r = 0; r <= 100; ++r) ++counts[size_t(BannerButton::PageFor(r))];
  EXPECT_EQ(counts, (std::array<int, 4>{40, 30, 15, 16}));
}

TEST_F(PanelsTest, BannerShowsTwoNeighbouringIconsAndFadesTheFrontOne) {
  auto& banner = Find<BannerButton>();
  menu().Show();
  Run(0.1);
  ASSERT_TRUE(Shown(&banner));
  auto sprite = [](Quib::Node* n) { return n->gameObject().GetComponent<engine::Image>()->sprite; };
  const size_t n = banner.icons.size();
  ASSERT_EQ(n, 4u);
  EXPECT_EQ(sprite(banner.nodeIconFg), banner.icons[size_t(banner.iconIndex)]);
  // The back icon is the one after the front icon, wrapping at the end: with four icons, front 3
  // goes with back 0.
  EXPECT_EQ(sprite(banner.nodeIconBg), banner.icons[(size_t(banner.iconIndex) + 1) % n]);
  EXPECT_EQ(GetPositionX(banner.nodeIconFg), -90);
  // At 2.9 s after Show the front icon is still opaque; at 4.1 s it has faded out and the back
  // icon is what remains.
  Run(2.8);
  EXPECT_NEAR(GetFade(banner.nodeIconFg), 1, 1e-3);
  Run(1.2);
  EXPECT_NEAR(GetFade(banner.nodeIconFg), 0, 1e-3);
  EXPECT_NEAR(GetFade(banner.nodeIconBg), 1, 1e-3);
  // Shown again, it starts over.
  menu().Hide();
  Run(0.5);
  menu().Show();
  Run(0.1);
  EXPECT_NEAR(GetFade(banner.nodeIconFg), 1, 1e-3);
}

TEST_F(PanelsTest, BannerTapFiresItsEventThenOpensAPromotedPage) {
  auto& banner = Find<BannerButton>();
  menu().Show();
  Run(0.1);
  CaptureLinks();
  // Links opened so far, seen by each click event.
  std::vector<size_t> seen;
  // Tap number i must see i links: the first sees 0 and the last 119. If the page opened before
  // the event, each count would be one higher.
  banner.pointerClick.AddListener([&] { seen.push_back(links.size()); });
  std::array<int, 4> opened{};
  // Each tap draws its page anew. With draws spread evenly over 0 to 100, the page with 15 values
  // would be missed by all 120 taps about 4 times in a billion, so the check that each page was
  // opened is steady.
  for (int i = 0; i < 120; ++i) banner.OnPointerClick();
  ASSERT_EQ(links.size(), 120u);
  ASSERT_EQ(seen.size(), 120u);
  for (size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i], i) << "the event comes before the page opens";
  for (const std::string& url : links)
    for (size_t k = 0; k < 4; ++k) opened[k] += url == BannerButton::storeLinks[k];
  // An address outside the four store links would be counted nowhere and leave the sum below 120.
  EXPECT_EQ(opened[0] + opened[1] + opened[2] + opened[3], 120);
  for (int c : opened) EXPECT_GT(c, 0);
}

}  // namespace
}  // namespace Quib::Application::testing
