/*
 * Polls the ad network on each update and mirrors what it reports into the panel, the title and
 * the count-down.
 */
#include "services/AdVideoOverlay.hpp"

#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/platform/AdNetwork.hpp"
#include "engine/ui/Text.hpp"

namespace Quib::Application {

void AdVideoOverlay::Update() {
  engine::AdNetwork* net = engine::AdNetwork::TryGet();
  const bool showing = net && net->showing();
  if (engine::GameObject* p = panel.get())
    if (p->activeSelf() != showing) p->SetActive(showing);
  if (!showing) return;
  const bool rewarded = net->showingFormat() == engine::AdFormat::Rewarded;
  if (engine::Text* t = title.get()) t->text = rewarded ? "REWARDED VIDEO" : "ADVERTISEMENT";
  // Rounds up: 4.2 s left reads 5, and 0 appears only once no time is left.
  if (engine::Text* t = countDown.get())
    t->text = std::to_string(int(std::ceil(net->showingSecondsLeft())));
}

}  // namespace Quib::Application
