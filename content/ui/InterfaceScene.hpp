#pragma once

namespace Quib::Application::Content {

struct SceneBuild;

/// The screens and popups under `build.interfaceRoot`; sets the hub's `screens` and `popups`
/// (the menu screen starts `build.kaichang`).
void BuildInterface(SceneBuild& build);

}  // namespace Quib::Application::Content
