#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Module.hpp"

namespace engine {

class Engine;

/// Full-screen ad formats; the banner has its own calls.
enum class AdFormat { Interstitial, Rewarded };

/// How the stand-in network behaves (--ads).
enum class AdMode {
  Fill,      ///< loads fill after the latency; rewarded videos reward
  NoFill,    ///< every load fails with NoFill; banners never appear
  NoReward,  ///< rewarded videos close without the reward
  Fail,      ///< loads fill, but every show fails to display
};
/// "fill", "nofill", "noreward", "fail"; nothing for anything else.
std::optional<AdMode> ParseAdMode(const std::string& text);
const char* AdModeName(AdMode mode);

enum class AdError {
  NoFill = 204,        ///< no ad to load
  NotInitialized = 1,  ///< a load before initialisation finished
  NotReady = 2,        ///< a show with nothing loaded
  DisplayFailed = 3,   ///< the loaded ad could not be displayed
  AlreadyShowing = 4,  ///< another full-screen ad is on screen
};

struct AdNetworkConfig {
  AdMode mode = AdMode::Fill;
  double latency = 0.5;      ///< unscaled seconds from an initialise or load request to its result
  double videoLength = 5.0;  ///< unscaled seconds a full-screen ad stays on screen
};

/// Events of one full-screen format; each receives the ad unit. Unset ones are skipped.
struct AdCallbacks {
  std::function<void(const std::string& unit)> loaded;
  std::function<void(const std::string& unit, AdError)> loadFailed;
  std::function<void(const std::string& unit)> displayed;
  std::function<void(const std::string& unit, AdError)> displayFailed;
  std::function<void(const std::string& unit)> clicked;
  /// The ad closed (after a reward, if there was one).
  std::function<void(const std::string& unit)> hidden;
  /// Rewarded videos only: the viewer earned the reward.
  std::function<void(const std::string& unit)> rewardReceived;
};

/// The ad-mediation SDK stand-in: interstitials, rewarded videos and a banner, by ad unit.
/// Requests answer later, never inside the call: every event is delivered from this module's
/// OnUpdate on the main thread, once its time (in unscaled seconds) has come. A show fires
/// `displayed` at the next step and, `videoLength` seconds after the show, `rewardReceived`
/// (rewarded, when the mode rewards) then `hidden`. A loaded ad is used up by its show.
class AdNetwork : public Module {
 public:
  static constexpr int kOrder = 5;
  explicit AdNetwork(AdNetworkConfig config = {});
  ~AdNetwork() override;

  static AdNetwork* Install(Engine& engine, AdNetworkConfig config = {});
  /// The current network; Get() requires one.
  static AdNetwork& Get();
  static AdNetwork* TryGet();

  const AdNetworkConfig& config() const { return config_; }
  /// Takes effect for requests made from now on.
  void SetConfig(const AdNetworkConfig& config) { config_ = config; }
  void SetMode(AdMode mode) { config_.mode = mode; }

  void SetCallbacks(AdFormat format, AdCallbacks callbacks);

  /// Starts the SDK; `onInitialized` fires after the latency. Loads need it done.
  void Initialize(std::function<void()> onInitialized);
  bool initialized() const { return initialized_; }

  /// Loads an ad of this unit: `loaded` or `loadFailed` after the latency. A load while one
  /// is under way is ignored; a load of a ready unit answers `loaded` at the next step.
  void Load(AdFormat format, const std::string& unit);
  bool IsReady(AdFormat format, const std::string& unit) const;
  /// Shows the loaded ad of this unit with a placement name; failures come as `displayFailed`.
  void Show(AdFormat format, const std::string& unit, const std::string& placement);
  /// The viewer clicks the ad on screen: `clicked` at the next step.
  void ClickShowing();

  /// Whether a full-screen ad is on screen, and which.
  bool showing() const { return showing_.has_value(); }
  AdFormat showingFormat() const { return showing_ ? showing_->format : AdFormat::Interstitial; }
  const std::string& showingPlacement() const;
  /// Unscaled seconds until the ad on screen closes; 0 when none.
  double showingSecondsLeft() const;

  /// Banner, by ad unit: created hidden; shown only when created and the mode fills.
  void CreateBanner(const std::string& unit);
  void ShowBanner(const std::string& unit);
  void HideBanner(const std::string& unit);
  bool bannerVisible(const std::string& unit) const;

  void OnUpdate() override;

 private:
  enum class SlotState { Empty, Loading, Ready };
  struct ShowState {
    AdFormat format;
    std::string unit, placement;
    double start;
    double length;
  };
  struct Pending {
    double due;
    uint64_t seq;
    std::function<void()> fire;
  };
  struct Banner {
    bool shown = false;
    bool filled = false;
  };

  double Now() const;
  void Schedule(double delay, std::function<void()> fire);
  const AdCallbacks& Callbacks(AdFormat format) const { return callbacks_[static_cast<int>(format)]; }

  AdNetworkConfig config_;
  AdCallbacks callbacks_[2];
  std::map<std::pair<AdFormat, std::string>, SlotState> slots_;
  std::map<std::string, Banner> banners_;
  std::optional<ShowState> showing_;
  std::vector<Pending> pending_;
  std::vector<Pending> firing_;
  uint64_t nextSeq_ = 0;
  bool initialized_ = false;
};

}  // namespace engine
