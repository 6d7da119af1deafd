/*
 * Drives the simulated ad network frame by frame and checks which callbacks arrive, in what order
 * and on which frame. A recorder turns each callback into a log entry, and the tests compare that
 * log with the expected names. Requests only queue work: answers come during later engine frames,
 * so a test has to step the engine before it looks at the log. Loads take the latency and shows
 * take the video length, both set in the fixture, while refusals arrive on the next frame.
 */
#include "engine/platform/AdNetwork.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"

namespace engine {
namespace {

// This and the video length have to match the seconds given to Install in the fixture: 0.5 * 60 =
// 30 and 2.0 * 60 = 120.
constexpr int kLatencyFrames = 30;  // 0.5 s at 60 frames a second
constexpr int kVideoFrames = 120;   // 2 s

// Collects every callback with the frame it came in.
struct Recorder {
  struct Entry {
    int64_t frame;
    std::string what;
    std::string unit;
  };
  std::vector<Entry> log;

  void Add(const std::string& what, const std::string& unit) { log.push_back({Time::Get().frameCount, what, unit}); }
  // Builds a set that logs into this recorder. The prefix is copied into each closure, but the
  // recorder is held by pointer, so it must stay where it is while the set is in use. Failures
  // carry their error number in the name, as in "loadFailed:204".
  AdCallbacks Callbacks(const std::string& prefix) {
    AdCallbacks c;
    c.loaded = [this, prefix](const std::string& u) { Add(prefix + "loaded", u); };
    c.loadFailed = [this, prefix](const std::string& u, AdError e) {
      Add(prefix + "loadFailed:" + std::to_string(int(e)), u);
    };
    c.displayed = [this, prefix](const std::string& u) { Add(prefix + "displayed", u); };
    c.displayFailed = [this, prefix](const std::string& u, AdError e) {
      Add(prefix + "displayFailed:" + std::to_string(int(e)), u);
    };
    c.clicked = [this, prefix](const std::string& u) { Add(prefix + "clicked", u); };
    c.hidden = [this, prefix](const std::string& u) { Add(prefix + "hidden", u); };
    c.rewardReceived = [this, prefix](const std::string& u) { Add(prefix + "reward", u); };
    return c;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& e : log) out.push_back(e.what);
    return out;
  }
  // Gives the first match only, or -1 when the callback never came; for a repeated callback, look
  // at the log itself.
  int64_t FrameOf(const std::string& what) const {
    for (const auto& e : log)
      if (e.what == what) return e.frame;
    return -1;
  }
};

class AdNetworkTest : public ::testing::Test {
 protected:
  // Must stay declared before `ads`, whose initialiser already uses it.
  Engine engine{1};
  AdNetwork* ads = AdNetwork::Install(engine, AdNetworkConfig{AdMode::Fill, 0.5, 2.0});
  Recorder rec;

  void SetUp() override {
    ads->SetCallbacks(AdFormat::Rewarded, rec.Callbacks(""));
    // The prefix keeps the two formats apart in the one shared log; names without it belong to
    // rewarded ads.
    ads->SetCallbacks(AdFormat::Interstitial, rec.Callbacks("int."));
  }
  int64_t frame() const { return const_cast<Engine&>(engine).time().frameCount; }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Frame(Time::kFixedDeltaTime);
  }
  // Uses up 30 frames, so tests that care about frame numbers read frame() afterwards. Stepping
  // exactly the latency also makes an answer that comes one frame late fail here.
  void Initialize() {
    bool done = false;
    ads->Initialize([&] { done = true; });
    Step(kLatencyFrames);
    ASSERT_TRUE(done);
    ASSERT_TRUE(ads->initialized());
  }
};

TEST_F(AdNetworkTest, EachModeGivesItsCallbacksOnceEach) {
  struct Case {
    AdMode mode;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {AdMode::Fill, {"loaded", "displayed", "reward", "hidden"}},
      {AdMode::NoReward, {"loaded", "displayed", "hidden"}},
      {AdMode::NoFill, {"loadFailed:204", "displayFailed:2"}},
      {AdMode::Fail, {"loaded", "displayFailed:3"}},
  };
  Initialize();
  for (const Case& c : cases) {
    SCOPED_TRACE(AdModeName(c.mode));
    rec.log.clear();
    ads->SetMode(c.mode);
    ads->Load(AdFormat::Rewarded, "unit-r");
    Step(kLatencyFrames);
    ads->Show(AdFormat::Rewarded, "unit-r", "Revive");
    // The ten frames beyond the video would catch a callback delivered late or twice.
    Step(kVideoFrames + 10);
    EXPECT_EQ(rec.Names(), c.expected);
    for (const auto& e : rec.log) EXPECT_EQ(e.unit, "unit-r");
    EXPECT_FALSE(ads->showing());
    // This also keeps the rows independent, since the next one has to load its ad anew.
    EXPECT_FALSE(ads->IsReady(AdFormat::Rewarded, "unit-r")) << "a show, even a failed one, uses the ad up";
  }
}

TEST_F(AdNetworkTest, LatencyAndVideoLengthAreCountedInUnscaledFrames) {
  engine.time().timeScale = 0;  // the game pauses behind a video; the ad's clock does not
  ads->Initialize(nullptr);
  // 29 frames are one too few, and the 30th completes it, which pins the latency to the frame.
  Step(kLatencyFrames - 1);
  EXPECT_FALSE(ads->initialized());
  Step(1);
  ASSERT_TRUE(ads->initialized());

  const int64_t requested = frame();
  ads->Load(AdFormat::Rewarded, "r");
  Step(kLatencyFrames);
  EXPECT_EQ(rec.FrameOf("loaded"), requested + kLatencyFrames);
  EXPECT_TRUE(ads->IsReady(AdFormat::Rewarded, "r"));

  const int64_t shown = frame();
  ads->Show(AdFormat::Rewarded, "r", "Finish");
  EXPECT_TRUE(ads->showing());
  EXPECT_EQ(ads->showingFormat(), AdFormat::Rewarded);
  EXPECT_EQ(ads->showingPlacement(), "Finish");
  EXPECT_DOUBLE_EQ(ads->showingSecondsLeft(), 2.0);
  Step(60);
  EXPECT_NEAR(ads->showingSecondsLeft(), 1.0, 1e-9);
  // Only 60 frames of video were left, so this runs 60 past the end; the time left has to stop at
  // 0 and not go negative.
  Step(kVideoFrames);
  // Even a show that succeeds reports on the next frame. The reward and the hiding then share one
  // frame, 120 after the call.
  EXPECT_EQ(rec.FrameOf("displayed"), shown + 1);
  EXPECT_EQ(rec.FrameOf("reward"), shown + kVideoFrames);
  EXPECT_EQ(rec.FrameOf("hidden"), shown + kVideoFrames);
  EXPECT_EQ(ads->showingSecondsLeft(), 0);
}

TEST_F(AdNetworkTest, NothingIsDeliveredInsideTheCall) {
  Initialize();
  ads->Show(AdFormat::Rewarded, "never-loaded", "Coin");
  ads->Load(AdFormat::Interstitial, "i");
  EXPECT_TRUE(rec.log.empty());
  Step(1);
  // The refusal needs one frame, while the interstitial's load still has 29 to go and is not in
  // the log yet.
  EXPECT_EQ(rec.Names(), std::vector<std::string>{"displayFailed:2"});
}

TEST_F(AdNetworkTest, RequestsOutOfTurnAreAnsweredSoundly) {
  ads->Load(AdFormat::Interstitial, "i");  // before initialisation
  Step(1);
  // A load before initialisation fails with 1 on the next frame, without waiting out the latency.
  EXPECT_EQ(rec.Names(), std::vector<std::string>{"int.loadFailed:1"});
  Initialize();
  rec.log.clear();

  ads->Load(AdFormat::Interstitial, "i");
  ads->Load(AdFormat::Interstitial, "i");  // already loading: one answer
  Step(kLatencyFrames);
  EXPECT_EQ(rec.Names(), std::vector<std::string>{"int.loaded"});
  ads->Load(AdFormat::Interstitial, "i");  // already loaded: answered at once
  Step(1);
  // The log was not cleared, so the first entry is the earlier load and the second the new answer.
  EXPECT_EQ(rec.Names(), (std::vector<std::string>{"int.loaded", "int.loaded"}));
  EXPECT_FALSE(ads->IsReady(AdFormat::Rewarded, "i")) << "units are per format";

  ads->Load(AdFormat::Rewarded, "r");
  Step(kLatencyFrames);
  rec.log.clear();
  ads->Show(AdFormat::Interstitial, "i", "finish");
  ads->Show(AdFormat::Rewarded, "r", "Revive");  // a full-screen ad is already up
  // Called before "displayed" has been delivered. The three answers still arrive in the order of
  // the calls, and the click goes to the interstitial, not to the refused ad.
  ads->ClickShowing();
  Step(kVideoFrames);
  EXPECT_EQ(rec.Names(), (std::vector<std::string>{"int.displayed", "displayFailed:4", "int.clicked", "int.hidden"}));
  EXPECT_TRUE(ads->IsReady(AdFormat::Rewarded, "r")) << "a refused show keeps the loaded ad";
}

TEST_F(AdNetworkTest, ReloadFromTheHiddenCallbackCompletesAfterTheLatency) {
  Initialize();
  AdCallbacks c = rec.Callbacks("");
  // Loads again from inside the network's own delivery, so callbacks must be free to make new
  // requests. The other callbacks still come from the recorder.
  c.hidden = [&](const std::string& u) {
    rec.Add("hidden", u);
    ads->Load(AdFormat::Rewarded, u);
  };
  ads->SetCallbacks(AdFormat::Rewarded, c);
  ads->Load(AdFormat::Rewarded, "r");
  Step(kLatencyFrames);
  ads->Show(AdFormat::Rewarded, "r", "Coin");
  Step(kVideoFrames + kLatencyFrames);
  EXPECT_EQ(rec.Names(), (std::vector<std::string>{"loaded", "displayed", "reward", "hidden", "loaded"}));
  // The new latency counts from the frame of the hidden callback: shown + 120 + 30, the last frame
  // stepped. The entry is taken from the end of the log because FrameOf("loaded") would find the
  // first load.
  EXPECT_EQ(rec.log.back().frame, rec.FrameOf("hidden") + kLatencyFrames);
}

TEST_F(AdNetworkTest, BannerShowsOnlyWhenCreatedAndFilled) {
  // Banners need neither Initialize nor a step here: their state can be read right after each
  // call.
  ads->ShowBanner("b");  // not created: nothing
  EXPECT_FALSE(ads->bannerVisible("b"));
  ads->CreateBanner("b");
  EXPECT_FALSE(ads->bannerVisible("b")) << "created hidden";
  ads->ShowBanner("b");
  EXPECT_TRUE(ads->bannerVisible("b"));
  ads->HideBanner("b");
  EXPECT_FALSE(ads->bannerVisible("b"));

  ads->SetMode(AdMode::NoFill);
  ads->CreateBanner("empty");
  ads->ShowBanner("empty");
  EXPECT_FALSE(ads->bannerVisible("empty"));
}

TEST(AdMode, ParsesTheCommandLineNames) {
  for (AdMode m : {AdMode::Fill, AdMode::NoFill, AdMode::NoReward, AdMode::Fail})
    EXPECT_EQ(ParseAdMode(AdModeName(m)), m);
  EXPECT_EQ(ParseAdMode("Fill"), std::nullopt);
  EXPECT_EQ(ParseAdMode(""), std::nullopt);
}

}  // namespace
}  // namespace engine
