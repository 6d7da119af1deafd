#include "track/pieces/PooledEffect.hpp"

#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"

namespace Quib::Application {

void PooledEffect::OnCreate() {
  Quib::Node::OnCreate();
  // A pool clear deactivates the node, which stops this chain: no release into a later life.
  Sequence({Delay(this, lifetime), Finish(this, [this] { Destroy(true); })});
}

}  // namespace Quib::Application
