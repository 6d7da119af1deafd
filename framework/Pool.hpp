#pragma once
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Template.hpp"
#include "framework/Node.hpp"

namespace Quib {

/// Hands out clones of one template and takes them back. Live elements are packed at the front
/// of `elements`; a released element becomes the first idle one, so the last released is the
/// first reused. Clones are made under the pool's own object and never deleted.
class Pool : public engine::Behaviour {
 public:
  struct Parameters {
    int count = 0;      ///< live elements
    int index = -1;     ///< list index of the last live element (count - 1)
    int capacity = 0;   ///< clones made so far
  };

  /// What is cloned; its root must carry a Quib::Node.
  engine::Template reference;
  Parameters parameters;
  /// Every clone, live ones first.
  std::vector<Node*> elements;

  /// The next idle element (cloned when none is idle), created with Create(true). Null when the
  /// pool has no idle element and cannot clone (no template); the counters are then unchanged.
  Node* Create();
  /// Create() cast to the node type the template carries (null when it is another type).
  template <class T>
  T* Create() {
    return dynamic_cast<T*>(Create());
  }
  /// Clones one more element (idle); nothing without a template.
  void CreateElement();
  /// Takes back the live element at `index` (called by Node::Destroy). An index that is not
  /// live is ignored.
  void Destroy(int index);

  /// The last live element (null when none is live).
  Node* Element() const;
  /// The element at `index`, live or idle (null when out of range).
  Node* Element(int index) const;
  /// Exchanges two list entries (their poolIndex is left alone).
  void Swap(int index1, int index2);
  int Count() const { return parameters.count; }
  std::vector<Node*>& GetElements() { return elements; }
  const engine::Template& GetReference() const { return reference; }

  /// Deactivates every element without its release hooks and makes all of them idle.
  void Clear();
  /// Stops the particle systems of the live elements from emitting.
  void CloseParticle();
  /// Does nothing: pools never delete their clones.
  void DestroyElement() {}
};

}  // namespace Quib
