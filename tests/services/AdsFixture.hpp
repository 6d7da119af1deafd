#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/AdNetwork.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/platform/WallClock.hpp"
#include "services/AdsAdapter.hpp"
#include "services/AdsManager.hpp"

namespace Quib::Application::testing {

/// One scene with the ad network, the adapter and the facade, a fake wall clock and a store
/// in memory. Latency 0.5 s and video 2 s, so a whole show fits in a few simulated seconds.
class AdsFixture : public ::testing::Test {
 protected:
  static constexpr double kLatency = 0.5;
  static constexpr double kVideo = 2.0;
  static constexpr int64_t kStart = 1'700'000'000;

  engine::Engine eng{3};
  engine::FakeWallClock clock{kStart};
  engine::PreferenceStore prefs;
  engine::Analytics analytics;
  engine::AdNetwork* net = engine::AdNetwork::Install(eng, {engine::AdMode::Fill, kLatency, kVideo});
  AdsAdapter* adapter = nullptr;
  AdsManager* manager = nullptr;

  /// Builds the facade and adapter; the facade's wake-up starts the network.
  void Build(engine::AdMode mode = engine::AdMode::Fill) {
    net->SetMode(mode);
    eng.scene().BeginBuild();
    engine::GameObject* go = engine::GameObject::Create("ads");
    adapter = go->AddComponent<AdsAdapter>();
    manager = go->AddComponent<AdsManager>();
    manager->ads = adapter;
    eng.scene().EndBuild();
  }
  /// Simulated seconds of frames at 60 a second (the wall clock does not move).
  void Run(double seconds) {
    const int frames = int(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) eng.Frame(1.0 / 60.0);
  }
  /// Until the network has started and both formats have loaded.
  void RunUntilLoaded() { Run(2 * kLatency + 0.2); }
  bool RewardedReady() const { return net->IsReady(engine::AdFormat::Rewarded, AdsAdapter::rewardedAdUnitId); }
  bool InterstitialReady() const {
    return net->IsReady(engine::AdFormat::Interstitial, AdsAdapter::interstitialAdUnitId);
  }
};

/// Counts the answers a callback gets.
struct Answers {
  std::vector<bool> got;
  std::function<void(bool)> Callback() {
    return [this](bool ok) { got.push_back(ok); };
  }
};

}  // namespace Quib::Application::testing
