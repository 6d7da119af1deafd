#pragma once
#include "engine/core/Template.hpp"

namespace engine {
class Transform;
}

namespace Quib::Application {
class Character;
class Controller;
}

namespace Quib::Application::Content {

// Every entity built is linked to `hub` (the hub starts last, so the link cannot be looked up
// while the scene is built).

/// The player's ball with its effects, sounds and accessories (effects that must outlive a
/// death, and the sounds, are separate root objects).
Character* BuildCharacter(Controller* hub, engine::Transform* parent = nullptr);

// The templates the pools clone (tests build them on their own).
engine::Template BotTemplate(Controller* hub);
engine::Template TrailTemplate(Controller* hub);
engine::Template InfoTemplate(Controller* hub);
/// The death burst's flash (`ball.destroyDecoration1`).
engine::Template BurstTemplate(Controller* hub);
/// The death burst's shards and ground ring (`ball.destroyDecoration2`).
engine::Template ShardTemplate(Controller* hub);
engine::Template BoostPadTemplate(Controller* hub);
engine::Template TrampolineTemplate(Controller* hub);
engine::Template ShieldTemplate(Controller* hub);
engine::Template FinishLineTemplate(Controller* hub);

}  // namespace Quib::Application::Content
