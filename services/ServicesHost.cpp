/*
 * Turns the service options into a language override, an analytics sink and an installed ad
 * network, in that order, and throws at the first bad value.
 */
#include "services/ServicesHost.hpp"

#include <stdexcept>

#include "engine/core/Engine.hpp"
#include "engine/platform/AdNetwork.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/Locale.hpp"

namespace Quib::Application {

ServicesHost::ServicesHost(engine::Engine& engine, const ServicesOptions& options) {
  const std::optional<engine::AdMode> mode = engine::ParseAdMode(options.ads);
  if (!mode)
    throw std::invalid_argument("--ads wants fill, nofill, noreward or fail, got '" + options.ads + "'");
  if (!options.lang.empty() && !engine::Locale::SetOverride(options.lang))
    throw std::invalid_argument("--lang wants a two-letter language code, got '" + options.lang + "'");
  analytics_ = std::make_unique<engine::Analytics>();
  if (!options.analyticsPath.empty() && !analytics_->SetLogPath(options.analyticsPath))
    throw std::invalid_argument("--analytics cannot write to '" + options.analyticsPath + "'");
  engine::AdNetworkConfig config;
  config.mode = *mode;
  // Comes last, so an option rejected above throws before anything is installed in the engine.
  network_ = engine::AdNetwork::Install(engine, config);
}

// Defaulted here because deleting the unique_ptr's Analytics needs the complete type, which the
// header only forward-declares.
ServicesHost::~ServicesHost() = default;

}  // namespace Quib::Application
