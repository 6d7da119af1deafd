#pragma once
#include <functional>
#include <string>

#include "engine/tween/Tween.hpp"

namespace Quib {

class Node;

// Each acts on the node's open chain (opening one when none is) and returns a null tween, so
// it can stand in a Sequence({...}) list.

/// A callback step: runs when the chain reaches this point.
engine::Tween Finish(Node* node, std::function<void()> callback);
/// Runs each time one loop of the chain completes.
engine::Tween Complete(Node* node, std::function<void()> callback);
/// Endless loops, each restarting from the beginning.
engine::Tween Loops(Node* node);
/// Endless loops of the given type.
engine::Tween Loops(Node* node, engine::LoopType type);
/// `count` loops (-1 = endless).
engine::Tween Loops(Node* node, int count, engine::LoopType type);
/// The chain's id, for GetTween(name) and StopTween(name).
engine::Tween Name(Node* node, const std::string& name);

}  // namespace Quib
