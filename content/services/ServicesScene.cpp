// The services of the game scene: the ads facade with its adapter, and the full-screen panel
// that stands for an ad while the network shows one.
#include "content/services/ServicesScene.hpp"

#include "content/SceneBuild.hpp"
#include "content/ui/InterfaceScene.hpp"
#include "content/ui/UiArt.hpp"
#include "content/ui/UiBuild.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "services/AdVideoOverlay.hpp"
#include "services/AdsAdapter.hpp"
#include "services/AdsManager.hpp"

namespace Quib::Application::Content {

using namespace ui;

void BuildServices(SceneBuild&) {
  engine::GameObject* go = engine::GameObject::Create("AdsManager");
  auto* adapter = go->AddComponent<AdsAdapter>();
  auto* manager = go->AddComponent<AdsManager>();
  manager->ads = adapter;

  // A canvas of its own, made after the interface's, so the ad covers and blocks everything.
  engine::GameObject* canvas = engine::GameObject::CreateUI("AdCanvas");
  canvas->AddComponent<engine::Canvas>();
  FitToScreen(&canvas->transform());
  auto* overlay = canvas->AddComponent<AdVideoOverlay>();
  engine::GameObject* panel = Full(&canvas->transform(), "Ad");
  Picture(panel, nullptr, {0.02f, 0.02f, 0.04f, 0.96f}, true);
  engine::GameObject* title = Box(&panel->transform(), "Title", {0, 420}, {1000, 120});
  engine::GameObject* ring = Box(&panel->transform(), "Ring", {0, 0}, {380, 380});
  Picture(ring, UiArt::Ring(380, 24), {1, 1, 1, 0.6f});
  Picture(Box(&panel->transform(), "Play", {0, -330}, {140, 140}), UiArt::Play(), {1, 1, 1, 0.35f});
  engine::GameObject* count = Box(&ring->transform(), "Count", {0, 0}, {300, 240});
  overlay->panel = panel;
  overlay->title = Label(title, "", 64, palette::kWhite);
  overlay->countDown = Label(count, "", 170, palette::kWhite);
  panel->SetActive(false);
}

}  // namespace Quib::Application::Content
