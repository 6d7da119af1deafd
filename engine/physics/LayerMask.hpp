#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// Named physics layers (0 to 31) and masks of them. The names are one process-wide registry:
/// content may rename or add layers at start. Defaults, chosen to leave the low indices free:
///   0 "Default", 5 "UI", 8 "PLANE" (road slabs), 9 "SHAPE" (obstacle bodies),
///   10 "BALL" (rival balls), 11 "CHARACTER" (the player's ball).
class LayerMask {
 public:
  static constexpr int kCount = 32;
  static constexpr uint32_t kAll = 0xFFFFFFFFu;
  static constexpr int kDefault = 0;
  static constexpr int kUI = 5;
  static constexpr int kPlane = 8;
  static constexpr int kShape = 9;
  static constexpr int kBall = 10;
  static constexpr int kCharacter = 11;

  /// The layer of that name, or -1.
  static int NameToLayer(std::string_view name);
  /// The name of a layer, or "" when it has none.
  static const std::string& LayerToName(int layer);
  /// Mask of the named layers; unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  /// Mask of one layer; 0 for an index outside 0 to 31.
  static constexpr uint32_t Of(int layer) { return layer >= 0 && layer < kCount ? (1u << layer) : 0u; }
  /// Names a layer (an empty name clears it); a name given to another layer moves here.
  static void SetLayerName(int layer, std::string name);
  /// Back to the default names.
  static void ResetLayerNames();
};

}  // namespace engine
