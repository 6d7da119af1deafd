/*
 * Shows two different neighbours from the icon list on top of each other, fades the front one to
 * reveal the other, and on a tap opens a page picked by a weighted draw.
 */
#include "ui/BannerButton.hpp"

#include "engine/platform/LinkOpener.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Misc.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Tweener_Color.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"

namespace Quib::Application {

std::array<std::string, 4> BannerButton::storeLinks = {
    "https://example.com/ballrace/more/1", "https://example.com/ballrace/more/2",
    "https://example.com/ballrace/more/3", "https://example.com/ballrace/more/4"};

// The bounds are inclusive: 69 gives 1 and 70 gives 2. Whatever the draw, the result is 0 to 3, a
// valid index into storeLinks.
int BannerButton::PageFor(int draw) {
  if (draw <= 39) return 0;
  if (draw <= 69) return 1;
  if (draw <= 84) return 2;
  return 3;
}

void BannerButton::OnActivated() {
  Button::OnActivated();
  // With no icons the index range would be empty and the modulo below would divide by zero.
  if (icons.empty()) return;
  const int n = int(icons.size());
  iconIndex = Math::Random(0, n - 1);
  if (Quib::Node* fg = nodeIconFg) {
    // Ends a fade left from an earlier showing before the new one is queued.
    fg->StopTweens();
    fg->Create(true);
    SetSprite(fg, icons[size_t(iconIndex)], true);
    // The last fade may have left the icon at 0, so it is made opaque again.
    SetFade(fg, 1);
    SetPosition(fg, -90, 0);
    fg->Sequence({Delay(fg, kFrontTime), Fade(fg, kFadeTime, 0)});
  }
  if (Quib::Node* bg = nodeIconBg) {
    bg->Create(true);
    // The next icon, wrapping round: with 3 icons, index 2 is backed by icon 0. A single icon
    // backs itself.
    SetSprite(bg, icons[size_t((iconIndex + 1) % n)], true);
    SetFade(bg, 1);
    SetPosition(bg, -90, 0);
  }
}

void BannerButton::OnPointerClick() {
  Button::OnPointerClick();
  engine::LinkOpener::Open(storeLinks[size_t(PageFor(Math::Random(0, 100)))]);
}

}  // namespace Quib::Application
