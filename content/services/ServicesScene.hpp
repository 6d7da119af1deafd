#pragma once

namespace Quib::Application::Content {

struct SceneBuild;

/// The services facade (ads, analytics, review prompt) of the game scene.
void BuildServices(SceneBuild& build);

}  // namespace Quib::Application::Content
