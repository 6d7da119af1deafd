/*
 * Hands its own object to that object's scene, once, from Start.
 */
#include "core/DonotDestroyOnLoad.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace Quib::Misc {

void DonotDestroyOnLoad::Start() { gameObject().scene().DontDestroyOnLoad(&gameObject()); }

}  // namespace Quib::Misc
