/*
 * Limits and tallies the coins of a level and pays out a passed achievement. ShowPassAni fills the
 * bar, its completion calls OnPassAniDone, and that leads to PassAchievement, which pays after a
 * further delay. The endless game is left out of both the coin limit and the tally.
 */
#include "ui/Achievement.hpp"

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "engine/tween/TweenModule.hpp"
#include "engine/ui/Image.hpp"
#include "framework/Sound.hpp"
#include "framework/Storage.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "ui/Localization.hpp"

namespace Quib::Application {

std::string AchievementEntity::GetDisplayName() const {
  return Localization::Instance().useNativeNames ? name : nameEn;
}

void Achievement::OnGame() {
  if (controller && controller->gameType == GameType::NORMAL && reset) Reset();
}

// Each true answer outside the endless game uses up one coin of the allowance, so ask once per
// coin laid. With lvCoinNum 2 the answers are true, true, false.
bool Achievement::GenCoin() {
  if (controller && controller->gameType == GameType::ENDLESS) return true;
  if (genCoinNum < lvCoinNum) {
    ++genCoinNum;
    return true;
  }
  return false;
}

void Achievement::OnCoin(int n) {
  if (controller && controller->gameType == GameType::ENDLESS) return;
  addCoinNum += n;
}

void Achievement::ShowPassAni() {
  if (!progress) return;
  progress->SetFillAmount(0);
  engine::TweenModule* tweens = engine::TweenModule::Current();
  // Without a tween module the bar stays empty and no payout follows from here.
  if (!tweens) return;
  // The bar is asked for 100: the fill stops at 1, so it is full almost at once.
  engine::Ref<Achievement> self(this);
  // Both references are tested at each use, because the tween may outlast the objects.
  engine::Ref<engine::Image> bar(progress);
  tweens
      ->To([bar] { return bar ? bar->fillAmount() : 0.0f; },
           [bar](float v) {
             if (bar) bar->SetFillAmount(v);
           },
           100.0f, 1.0)
      .OnComplete([self] {
        // Runs when the full second is over, however early the bar looks full, so the payout comes
        // about 1.4 s after the start.
        if (Achievement* a = self.get()) a->OnPassAniDone();
      });
}

void Achievement::PassAchievement() {
  if (!curAchievement) return;
  // The award is the one current now, whatever becomes current during the wait.
  const int award = curAchievement->award;
  Sequence({Delay(this, kPayoutDelay), Quib::Finish(this, [this, award] {
              if (Counter* counter = controller ? controller->counter : nullptr) {
                counter->OnCoin(award);
                counter->Save();
              }
              Quib::Sound::Play(this, coinSound);
              // Stored progress moves to the next index and the counts restart at 0, even when
              // there was no counter to pay.
              Quib::Storage::SetInt(kTaskIndexKey, taskIndex + 1);
              Quib::Storage::SetInt(kFinishCount1Key, 0);
              Quib::Storage::SetInt(kFinishCount2Key, 0);
              Quib::Storage::SetInt(kMaxCoinNumKey, 0);
              Quib::Storage::Save();
            })});
}

}  // namespace Quib::Application
