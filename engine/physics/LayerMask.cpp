/*
 * Maps layer names to indices and back, and builds bit masks from names. One table shared by all
 * callers holds a name per layer, filled with the defaults on first use.
 */
#include "engine/physics/LayerMask.hpp"

#include <array>

namespace engine {

namespace {

std::array<std::string, LayerMask::kCount> DefaultNames() {
  std::array<std::string, LayerMask::kCount> names;
  names[LayerMask::kDefault] = "Default";
  names[LayerMask::kUI] = "UI";
  names[LayerMask::kPlane] = "PLANE";
  names[LayerMask::kShape] = "SHAPE";
  names[LayerMask::kBall] = "BALL";
  names[LayerMask::kCharacter] = "CHARACTER";
  return names;
}

std::array<std::string, LayerMask::kCount>& Names() {
  static std::array<std::string, LayerMask::kCount> names = DefaultNames();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty query would otherwise match the first of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
  static const std::string none;
  if (layer < 0 || layer >= kCount) return none;
  // Refers into the shared table: a later rename changes what the caller reads.
  return Names()[static_cast<size_t>(layer)];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view n : names) mask |= Of(NameToLayer(n));
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) return;
  auto& names = Names();
  // Keeps a name on one layer at most: giving "BALL" to another layer leaves kBall unnamed.
  // Clearing comes before the move, which empties `name`.
  if (!name.empty())
    for (auto& n : names)
      if (n == name) n.clear();
  names[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayerNames() { Names() = DefaultNames(); }

}  // namespace engine
