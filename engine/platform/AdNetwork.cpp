/*
 * Simulates an ad network inside the process: the configured mode decides whether ads load, show
 * and reward, and no real ad is requested. Callers initialise, load a unit, show it and get the
 * results through the callbacks of its format. Results wait in pending_ until OnUpdate finds them
 * due, so no callback runs inside the call that caused it. A unit's slot moves from empty through
 * loading to ready, and showing uses it up. Banners stand apart from this and send no callbacks.
 */
#include "engine/platform/AdNetwork.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace engine {

namespace {

AdNetwork* gCurrent = nullptr;

// Sums of 1/60 s drift by a few ulps; without slack a 0.5 s wait could take 31 frames.
constexpr double kTimeSlack = 1e-9;

const char* FormatName(AdFormat f) { return f == AdFormat::Rewarded ? "rewarded" : "interstitial"; }

template <class F, class... A>
void Call(const F& f, A&&... a) {
  // Callbacks that were not set are skipped.
  if (f) f(std::forward<A>(a)...);
}

}  // namespace

std::optional<AdMode> ParseAdMode(const std::string& text) {
  // The match is exact, so "fill" parses and "Fill" gives nullopt.
  for (AdMode m : {AdMode::Fill, AdMode::NoFill, AdMode::NoReward, AdMode::Fail})
    if (text == AdModeName(m)) return m;
  return std::nullopt;
}

const char* AdModeName(AdMode mode) {
  switch (mode) {
    case AdMode::Fill: return "fill";
    case AdMode::NoFill: return "nofill";
    case AdMode::NoReward: return "noreward";
    case AdMode::Fail: return "fail";
  }
  return "?";
}

AdNetwork::AdNetwork(AdNetworkConfig config) : Module(kOrder), config_(config) { gCurrent = this; }

AdNetwork::~AdNetwork() {
  if (gCurrent == this) gCurrent = nullptr;
}

AdNetwork* AdNetwork::Install(Engine& engine, AdNetworkConfig config) {
  return engine.AddModule(std::make_unique<AdNetwork>(config));
}

AdNetwork& AdNetwork::Get() {
  if (!gCurrent) throw std::logic_error("AdNetwork::Get: none installed");
  return *gCurrent;
}

AdNetwork* AdNetwork::TryGet() { return gCurrent; }

// Unscaled time keeps latencies and video lengths the same when the game's time scale changes.
double AdNetwork::Now() const { return Time::Get().unscaledTime; }

void AdNetwork::Schedule(double delay, std::function<void()> fire) {
  // A negative delay counts as 0. The sequence number keeps requests with the same due time in the
  // order they were made.
  pending_.push_back({Now() + std::max(0.0, delay), nextSeq_++, std::move(fire)});
}

void AdNetwork::SetCallbacks(AdFormat format, AdCallbacks callbacks) {
  callbacks_[static_cast<int>(format)] = std::move(callbacks);
}

void AdNetwork::Initialize(std::function<void()> onInitialized) {
  Log::Debug("ads: initialising (", AdModeName(config_.mode), ")");
  if (initialized_) {
    Schedule(0, [cb = std::move(onInitialized)] { Call(cb); });
    return;
  }
  // Capturing this is sound because the queue belongs to this object and goes with it. Calls made
  // before the latency has passed each get their own callback.
  Schedule(config_.latency, [this, cb = std::move(onInitialized)] {
    initialized_ = true;
    Call(cb);
  });
}

void AdNetwork::Load(AdFormat format, const std::string& unit) {
  if (!initialized_) {
    Schedule(0, [this, format, unit] { Call(Callbacks(format).loadFailed, unit, AdError::NotInitialized); });
    return;
  }
  SlotState& slot = slots_[{format, unit}];
  // A second request while loading is dropped without a callback of its own; the first one's
  // result answers both.
  if (slot == SlotState::Loading) return;
  if (slot == SlotState::Ready) {
    Schedule(0, [this, format, unit] { Call(Callbacks(format).loaded, unit); });
    return;
  }
  slot = SlotState::Loading;
  // Decided when the load is asked for, not when the result arrives.
  const bool fills = config_.mode != AdMode::NoFill;
  Schedule(config_.latency, [this, format, unit, fills] {
    // The slot changes before the callback runs, so a loaded handler can show at once and a
    // loadFailed handler can load again.
    slots_[{format, unit}] = fills ? SlotState::Ready : SlotState::Empty;
    Log::Debug("ads: ", FormatName(format), " ", unit, fills ? " loaded" : " no fill");
    if (fills)
      Call(Callbacks(format).loaded, unit);
    else
      Call(Callbacks(format).loadFailed, unit, AdError::NoFill);
  });
}

bool AdNetwork::IsReady(AdFormat format, const std::string& unit) const {
  auto it = slots_.find({format, unit});
  return it != slots_.end() && it->second == SlotState::Ready;
}

void AdNetwork::Show(AdFormat format, const std::string& unit, const std::string& placement) {
  auto failLater = [&](AdError error) {
    Schedule(0, [this, format, unit, error] { Call(Callbacks(format).displayFailed, unit, error); });
  };
  // Checked before the slot is touched, so an ad that is ready stays ready when another is on
  // screen.
  if (showing_) return failLater(AdError::AlreadyShowing);
  if (!IsReady(format, unit)) return failLater(AdError::NotReady);
  slots_[{format, unit}] = SlotState::Empty;
  // The slot is already empty here: a failed display uses the ad up, and the unit must be loaded
  // again.
  if (config_.mode == AdMode::Fail) return failLater(AdError::DisplayFailed);

  const bool rewards = format == AdFormat::Rewarded && config_.mode != AdMode::NoReward;
  showing_ = ShowState{format, unit, placement, Now(), config_.videoLength};
  Log::Debug("ads: showing ", FormatName(format), " ", unit, " at ", placement);
  // Queued before the end of the video, so displayed comes before hidden even with a video length
  // of 0.
  Schedule(0, [this, format, unit] { Call(Callbacks(format).displayed, unit); });
  Schedule(config_.videoLength, [this, format, unit, rewards] {
    // The reward comes while the ad still counts as showing, so a Show from that handler gets
    // AlreadyShowing. showing_ is cleared before hidden, so that handler can start the next ad.
    if (rewards) Call(Callbacks(format).rewardReceived, unit);
    showing_.reset();
    Call(Callbacks(format).hidden, unit);
  });
}

void AdNetwork::ClickShowing() {
  if (!showing_) return;
  // Format and unit are copied, since the ad may have ended by the time this fires.
  Schedule(0, [this, format = showing_->format, unit = showing_->unit] { Call(Callbacks(format).clicked, unit); });
}

const std::string& AdNetwork::showingPlacement() const {
  // Static, so the returned reference outlives the call. A reference to a real placement holds
  // only while that ad is showing.
  static const std::string kNone;
  return showing_ ? showing_->placement : kNone;
}

double AdNetwork::showingSecondsLeft() const {
  if (!showing_) return 0;
  // An ad started at 10 s with length 5 has 3 s left at 12 s. The clamp covers the time between
  // its end and the update that clears it.
  return std::max(0.0, showing_->start + showing_->length - Now());
}

void AdNetwork::CreateBanner(const std::string& unit) {
  // Creating a unit again replaces its banner, which is then hidden. An unfilled banner stays
  // invisible even after ShowBanner.
  banners_[unit] = Banner{false, config_.mode != AdMode::NoFill};
}

void AdNetwork::ShowBanner(const std::string& unit) {
  auto it = banners_.find(unit);
  if (it != banners_.end()) it->second.shown = true;
}

void AdNetwork::HideBanner(const std::string& unit) {
  auto it = banners_.find(unit);
  if (it != banners_.end()) it->second.shown = false;
}

bool AdNetwork::bannerVisible(const std::string& unit) const {
  auto it = banners_.find(unit);
  return it != banners_.end() && it->second.shown && it->second.filled;
}

void AdNetwork::OnUpdate() {
  // Only what is due now and was asked before this step fires; what the callbacks ask for
  // waits for the next step, so a callback that reloads cannot spin.
  const double now = Now() + kTimeSlack;
  firing_.clear();
  // Moves due entries to the tail and keeps the order of the rest. With now at 2, dues of 1, 3 and
  // 2 leave 3 waiting and fire 1 and 2.
  auto due = std::stable_partition(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.due > now; });
  std::move(due, pending_.end(), std::back_inserter(firing_));
  pending_.erase(due, pending_.end());
  // A long frame can make several results due together; they fire by due time, then by request
  // order.
  std::sort(firing_.begin(), firing_.end(),
            [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  std::vector<Pending> batch;
  // The callbacks run from a local list, so nothing they do to the members can disturb the loop.
  batch.swap(firing_);
  for (Pending& p : batch) p.fire();
  batch.clear();
  // Hands the emptied buffer back so that the next update can reuse its memory.
  if (firing_.empty()) firing_.swap(batch);
}

}  // namespace engine
