#pragma once
// The store cell is built with the store's list; until then only what the store screen calls
// is declared here, and the store keeps its cell pool empty, so none is ever made.
#include "core/Entity.hpp"
#include "ui/store/Reference.hpp"

namespace Quib::Application::UI::Store {

/// One cell of the store's list.
class Element : public Entity {
 public:
  Reference* reference = nullptr;

  virtual void SetReference(Reference* record) { reference = record; }
  virtual void ChangeState(StoreItemState state) {
    if (reference) reference->SetState(state, false);
  }
  virtual void CollectNewWord() {}
  virtual void CollectCompleted(StoreItemState state) { ChangeState(state); }
};

}  // namespace Quib::Application::UI::Store
