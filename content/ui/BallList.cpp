/*
 * Builds the store's starting records from the loop index alone: ball 0 is selected and the others
 * locked, and every ball begins as NORMAL with its own picture and body.
 */
#include "content/ui/BallList.hpp"

#include "content/ui/UiArt.hpp"

namespace Quib::Application::Content {

std::vector<UI::Store::Reference> MakeBallList() {
  using UI::Store::BallCategory;
  using UI::Store::StoreItemState;
  std::vector<UI::Store::Reference> list(kBallCount);
  for (int i = 0; i < kBallCount; ++i) {
    UI::Store::Reference& r = list[size_t(i)];
    r.Index = i + 1;
    r.wordIndex = i;
    r.state = i == 0 ? StoreItemState::SELECTED : StoreItemState::LOCKED;
    r.category = BallCategory::NORMAL;
    r.sprite = UiArt::BallPicture(i);
    r.body = UiArt::BallBody(i);
  }
  return list;
}

}  // namespace Quib::Application::Content
