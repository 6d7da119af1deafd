#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace engine {

/// The game's built-in sounds under stable ids, synthesised on first use and kept for the run.
/// Ids: "coin", "coins" (a payout), "letter", "jump", "land", "boost", "bump", "crash",
/// "smash", "whoosh", "click", "select", "error", "tick", "go", "fanfare", "fail" and
/// "music" (a 24 s loop).
class ClipLibrary {
 public:
  /// The clip under `id`, or null (with a warning) for an unknown id.
  static std::shared_ptr<const AudioClip> Get(const std::string& id);
  static bool Has(const std::string& id);
  /// Every id, in a fixed order.
  static const std::vector<std::string>& Ids();
};

}  // namespace engine
