#pragma once
// The building blocks every track template is made of, for template files other than
// TrackTemplates.cpp (which defines them).
#include <functional>
#include <string>

#include "engine/core/Math.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quib::Application {
class BlockCell;
class Controller;
}  // namespace Quib::Application

namespace Quib::Application::Content::TrackParts {

/// Builds one piece under `parent`; every entity links to `hub`.
using Builder = std::function<engine::GameObject*(Controller* hub, engine::Transform* parent)>;

/// `base` with a serial: no two objects of the track share a name.
std::string Unique(const std::string& base);
/// A block cell: a unit box sized and placed by its piece, tagged "BLOCK" on the obstacle layer,
/// solid with a trigger of the same size; created with its parent.
BlockCell* Cell(engine::Transform* parent, Controller* hub, const engine::Vec3& size = {1, 1, 1},
                const engine::Vec3& at = {4, 0.5f, 0});
/// An obstacle body (a Shape): a unit box scaled to `size`, centred at `at`, tagged "SHAPE" on
/// the obstacle layer, solid with a trigger of the same size; created with its parent.
engine::GameObject* Body(engine::Transform* parent, Controller* hub, const engine::Vec3& size, const engine::Vec3& at);
/// A jump ramp tagged "JUMP" rising `rise` from z0 to z1, `width` wide, centred at x.
engine::GameObject* Ramp(engine::Transform* parent, float width, float z0, float z1, float rise, float x = 0,
                         float y0 = 0);

/// A jump pad cell at `at` whose ramp (from z0 to z1, rising `rise` from the road) is its child,
/// `offsetX` to the right of the cell; the ramp keeps its yellow.
BlockCell* PadCell(engine::Transform* parent, Controller* hub, float width, float z0, float z1, float rise,
                   const engine::Vec3& at, float offsetX);
/// The yellow ring that marks where a pad is.
engine::Transform* Marker(engine::Transform* parent, const engine::Vec3& at);

}  // namespace Quib::Application::Content::TrackParts
