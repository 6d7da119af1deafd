/*
 * Recycles clones of one template, keeping live nodes in slots 0 to parameters.index and idle ones
 * behind them. Create extends the live range by one slot and Destroy swaps the released node to
 * its end and shrinks it.
 */
#include "framework/Pool.hpp"

#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Quib {

Node* Pool::Create() {
  const int next = parameters.index + 1;
  if (next >= parameters.capacity) {
    CreateElement();
    // Checked again because CreateElement can return without adding a clone.
    if (next >= parameters.capacity) {
      // Nothing to hand out: leave the counters as they were.
      engine::Log::Warn("pool ", gameObject().name(), ": no template to clone, nothing handed out");
      return nullptr;
    }
  }
  // The slot is claimed before the node's Create runs, so a nested Create on this pool gets a
  // different node.
  parameters.index = next;
  parameters.count += 1;
  return elements[static_cast<size_t>(next)]->Create(true);
}

void Pool::CreateElement() {
  if (!reference) return;
  engine::GameObject* clone = engine::Instantiate(reference, &transform());
  if (!clone) return;
  Node* node = clone->GetComponent<Node>();
  if (!node) {
    engine::Log::Error("pool ", gameObject().name(), ": template '", reference.name, "' has no Quib::Node on its root");
    return;
  }
  elements.push_back(node);
  node->states.pool = true;
  // Capacity still equals the new node's slot here; it must be raised only afterwards.
  node->poolIndex = parameters.capacity;
  node->pool = this;
  parameters.capacity += 1;
}

void Pool::Destroy(int index) {
  if (parameters.index < 0) return;
  // Only live elements come back; anything else would break the packing.
  if (index < 0 || index > parameters.index) return;
  // With four live nodes, Destroy(1) swaps slots 1 and 3, corrects both poolIndex values and
  // leaves index 2, count 3. The next Create reuses slot 3.
  const int last = parameters.index;
  Swap(index, last);
  elements[static_cast<size_t>(index)]->poolIndex = index;
  elements[static_cast<size_t>(last)]->poolIndex = last;
  parameters.count -= 1;
  parameters.index -= 1;
}

Node* Pool::Element() const { return Element(parameters.index); }

Node* Pool::Element(int index) const {
  if (index < 0 || index >= static_cast<int>(elements.size())) return nullptr;
  return elements[static_cast<size_t>(index)];
}

void Pool::Swap(int index1, int index2) {
  std::swap(elements[static_cast<size_t>(index1)], elements[static_cast<size_t>(index2)]);
}

void Pool::Clear() {
  for (Node* node : elements) {
    if (!node) continue;
    // The pool flag is down during Destroy(false); a call back into Pool::Destroy would reorder
    // the list while this loop walks it.
    node->states.pool = false;
    node->Destroy(false);
    node->states.pool = true;
  }
  parameters.index = -1;
  parameters.count = 0;
}

void Pool::CloseParticle() {
  for (Node* node : elements) {
    if (!node || !node->states.create) continue;
    if (engine::ParticleSystem* ps = node->GetComponents().particle) ps->Stop(true);
  }
}

}  // namespace Quib
