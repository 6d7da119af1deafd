#include "track/pieces/PickUpDecoration.hpp"

#include "framework/Node.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Pool.hpp"
#include "framework/Tweener_Color.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Scale.hpp"

namespace Quib::Application {

namespace {

constexpr double kDecorationScale = 5;
constexpr double kDecorationTime = 0.5;

}  // namespace

void PlayPickUpDecoration(Quib::Pool* pool, const engine::Vec3& position) {
  Quib::Node* decoration = pool ? pool->Create() : nullptr;
  if (!decoration) return;
  Quib::SetPosition(decoration, position);
  Quib::SetRotation(decoration, -90, 0, 0);
  Quib::SetScale(decoration, 0);
  Quib::SetFade(decoration, 1);
  // The callback holds only the decoration: the piece that left it may be handed out again
  // before it ends.
  decoration->Sequence({Quib::Scale(decoration, kDecorationTime, kDecorationScale)});
  decoration->Sequence({Fade(decoration, kDecorationTime, 0),
                        Finish(decoration, [decoration] { decoration->Destroy(true); })});
}

}  // namespace Quib::Application
