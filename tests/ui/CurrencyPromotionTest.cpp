/*
 * Shows the coin-award popup, advances simulated time with Run and checks when the coins land,
 * that a showing pays once and when the popup hides. The amount goes in through Show and is read
 * back through coins(), the stored preference and the popup's text.
 */
#include "UiFixture.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "framework/Sound.hpp"
#include "ui/popups/CurrencyPromotion.hpp"

namespace Quib::Application::testing {
namespace {

using Popups::CurrencyPromotion;

class CurrencyPromotionTest : public UiFixture {
 protected:
  // The sound switch is static and outlives the fixture, so it is reloaded before the scene is
  // built and again after teardown; one test below turns sound off.
  void BeforeBuild() override { Quib::Sound::Reload(); }
  void TearDown() override {
    UiFixture::TearDown();
    Quib::Sound::Reload();
  }
  CurrencyPromotion& popup() { return *eng.scene().FindObjectOfType<CurrencyPromotion>(true); }
};

TEST_F(CurrencyPromotionTest, PaysOnceHalfASecondInAndClosesItself) {
  popup().Show(250);
  EXPECT_EQ(TextOf(popup().text), "+250");
  Run(0.45);
  EXPECT_EQ(coins(), 0);
  // 0.45 s and 0.55 s bracket the credit step: nothing before it, all 250 after.
  Run(0.1);
  EXPECT_EQ(coins(), 250);
  EXPECT_EQ(prefs.GetInt("counter.values.currency"), 250) << "saved with the credit";
  EXPECT_TRUE(popup().audio.action->isPlaying());
  Run(1.8);  // 2.35 s
  EXPECT_TRUE(Shown(&popup()));
  Run(0.25);  // 2.6 s: the exit has ended
  EXPECT_FALSE(Shown(&popup()));
  EXPECT_EQ(coins(), 250);
}

// Closed before the credit step, the popup still pays what it showed.
TEST_F(CurrencyPromotionTest, AnEarlyCloseStillPaysOnce) {
  popup().Show(80);
  Run(0.2);
  popup().AutoHide();
  EXPECT_EQ(coins(), 80);
  Run(0.6);
  EXPECT_FALSE(Shown(&popup()));
  Run(2.0);
  EXPECT_EQ(coins(), 80);
}

TEST_F(CurrencyPromotionTest, ASecondShowWhileShownChangesNothing) {
  popup().Show(100);
  Run(0.1);
  popup().Show(900);
  Run(0.6);
  EXPECT_EQ(coins(), 100);
  EXPECT_EQ(TextOf(popup().text), "+100");
  Run(2.0);
  popup().Show(30);  // shown again once it has closed
  Run(0.6);
  // 100 from the first showing plus 30 from this one; the refused 900 never arrives.
  EXPECT_EQ(coins(), 130);
}

TEST_F(CurrencyPromotionTest, WithSoundOffTheCoinsComeSilently) {
  Quib::Sound::ChangeState();
  ASSERT_EQ(Quib::Sound::GetState(), Quib::Sound::State::DISABLE);
  popup().Show(40);
  Run(0.6);
  EXPECT_EQ(coins(), 40);
  EXPECT_FALSE(popup().audio.action->isPlaying());
}

}  // namespace
}  // namespace Quib::Application::testing
