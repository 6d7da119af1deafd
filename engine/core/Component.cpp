/*
 * Defines the transform shortcut, which needs the full GameObject type.
 */
#include "engine/core/Component.hpp"

#include "engine/core/GameObject.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

}  // namespace engine
