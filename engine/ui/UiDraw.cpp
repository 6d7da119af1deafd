#include "engine/ui/UiSystem.hpp"

namespace engine {

void UiSystem::Draw() {}

}  // namespace engine
