/*
 * Holds the one shared settings object, built on the first call.
 */
#include "engine/render/RenderSettings.hpp"

namespace engine {

RenderSettings& RenderSettings::Get() {
  static RenderSettings settings;
  return settings;
}

}  // namespace engine
