#pragma once

namespace engine {
class Transform;
}

namespace Quib::Application::Content {

struct SceneBuild;

/// The screens and popups under `build.interfaceRoot`; sets the hub's `screens` and `popups`
/// (the menu screen starts `build.kaichang`).
void BuildInterface(SceneBuild& build);

/// Sizes a canvas's root object to the virtual screen now, before anything is laid out in it.
void FitToScreen(engine::Transform* canvasRoot);

}  // namespace Quib::Application::Content
