/*
 * Takes game objects from creation through activation, hooks and timed routines to deletion.
 * Activation flows from RefreshActivation down the tree into ApplyComponent, which compares a
 * component's wanted state with the hooks already called. Enabled behaviours wait in
 * pendingActive_ until RunStarts merges them into active_, the serial-sorted list that the update
 * phases walk. Destroy only marks and queues; FlushDestroyed runs the final hooks and frees the
 * memory. Hooks can call back into the scene, so several loops swap their list out first, walk by
 * index, or leave holes to be swept later.
 */
#include "engine/core/Scene.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/RectTransform.hpp"

namespace engine {

Scene::Scene() = default;

Scene::~Scene() { Unload(false); }

Scene& Scene::Get() { return Engine::Get().scene(); }

// ---------------------------------------------------------------- objects

GameObject* Scene::CreateObject(const std::string& name, Transform* parent, bool rect) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, name, rect));
  GameObject* go = owned.get();
  // Listed before it is parented, because activation can run hooks that search the scene. The raw
  // pointer stays good when objects_ grows, since only the unique_ptr moves.
  objects_.push_back(std::move(owned));
  if (parent) {
    go->transform_->SetParent(parent, false);  // refreshes activation
  } else {
    RefreshActivation(*go);
  }
  if (auto* rt = go->rectTransform()) rt->SetAnchoredPosition(Vec3(0, 0, 0));
  return go;
}

void Scene::Destroy(Object* obj) {
  if (!obj || obj->destroyRequested_) return;
  if (dynamic_cast<Transform*>(obj)) {
    Log::Warn("a Transform cannot be destroyed on its own; destroy its object");
    return;
  }
  // The flag hides the object from the lookups at once and keeps it from being queued twice; the
  // memory stays until FlushDestroyed.
  obj->destroyRequested_ = true;
  pendingDestroy_.emplace_back(obj);
}

void Scene::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  // Unload looks at the flag on roots only, so marking the root keeps the whole tree, siblings of
  // obj included.
  obj->transform().root()->gameObject().keepOnLoad_ = true;
}

GameObject* Scene::Find(const std::string& name) const {
  size_t slash = name.find('/');
  if (slash == std::string::npos) {
    for (const auto& o : objects_)
      if (o->activeInHierarchy() && !o->destroyRequested() && o->name() == name) return o.get();
    return nullptr;
  }
  // For "a/b/c" the root must be named "a" and "b/c" is resolved below it. The root itself may be
  // inactive; only the object found must be active. If one root gives no match, the next root of
  // that name is tried.
  std::string first = name.substr(0, slash);
  for (const auto& o : objects_) {
    if (o->transform().parent() || o->name() != first || o->destroyRequested()) continue;
    if (Transform* t = o->transform().Find(name.substr(slash + 1)))
      if (t->gameObject().activeInHierarchy()) return &t->gameObject();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy() && !o->destroyRequested() && o->tag() == tag) return o.get();
  return nullptr;
}

// ---------------------------------------------------------------- activation

void Scene::BeginBuild() { ++buildDepth_; }

void Scene::EndBuild() {
  if (buildDepth_ == 0) return;
  if (--buildDepth_ > 0) return;
  // Objects were queued parents first; activation cascades, so each call is idempotent.
  std::vector<Ref<GameObject>> queued;
  // Swapped out first, so a build that a hook opens and closes during the loop fills and drains a
  // list of its own.
  queued.swap(pendingAwake_);
  for (auto& ref : queued) {
    GameObject* go = ref.get();
    if (!go) continue;
    // This returns early if the object's activity is unchanged, as when a component was added
    // during the build to an object already active. The pass over the components then brings those
    // up to date.
    RefreshActivation(*go);
    for (const auto& c : go->components_) ApplyComponent(*c);
  }
}

void Scene::RefreshActivation(GameObject& go) {
  if (buildDepth_ > 0) {
    pendingAwake_.emplace_back(&go);
    return;
  }
  Transform* parent = go.transform_->parent();
  bool want = go.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  // A child's state depends only on its own flag and its parent's state, so an unchanged object
  // means nothing below it has to change either.
  if (want == go.activeInHierarchy_) return;
  go.activeInHierarchy_ = want;
  // Hooks may add components or flip this object again; the nested call then owns the rest.
  for (size_t i = 0; i < go.components_.size(); ++i) {
    if (go.activeInHierarchy_ != want) return;
    ApplyComponent(*go.components_[i]);
  }
  // Hooks may re-parent children: walk a copy, kept on a shared stack so nothing allocates.
  const size_t start = kidStack_.size();
  const auto& kids = go.transform_->children();
  kidStack_.insert(kidStack_.end(), kids.begin(), kids.end());
  const size_t end = kidStack_.size();
  for (size_t i = start; i < end; ++i) {
    if (go.activeInHierarchy_ != want) break;
    Transform* kid = kidStack_[i];
    // A kid that a hook moved elsewhere was already refreshed by SetParent under its new parent.
    if (kid->parent() == go.transform_) RefreshActivation(kid->gameObject());
  }
  kidStack_.resize(start);
}

void Scene::RefreshComponent(Component& c) {
  if (buildDepth_ > 0) {
    // Queues the whole object, as EndBuild applies every component of a queued object anyway.
    pendingAwake_.emplace_back(&c.gameObject());
    return;
  }
  ApplyComponent(c);
}

void Scene::ApplyComponent(Component& c) {
  if (c.destroyedCalled_) return;
  GameObject& go = c.gameObject();
  // Awake needs only an active object, so a disabled component is awoken too, and just once.
  if (go.activeInHierarchy_ && !c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Worked out after Awake, since that hook may have disabled the component or deactivated its
  // object.
  bool on = go.activeInHierarchy_ && c.awoken_ && c.enabled() && !c.destroyedCalled_;
  if (on && !c.enabledCalled_) {
    // Set before OnEnable, so a nested call from the hook sees the change as done and does not
    // repeat it.
    c.enabledCalled_ = true;
    if (auto* b = c.AsBehaviour()) AddActive(b);
    // A component switched on, off and on again before its Start keeps its single queue entry.
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      pendingStart_.emplace_back(&c);
    }
    c.OnEnable();
  } else if (!on && c.enabledCalled_) {
    c.enabledCalled_ = false;
    if (auto* b = c.AsBehaviour()) {
      RemoveActive(b);
      StopRoutines(*b);
    }
    c.OnDisable();
  }
}

// ---------------------------------------------------------------- behaviour lists

void Scene::AddActive(Behaviour* b) {
  // listState_ tells where a behaviour is listed: 1 for active_, 2 for pendingActive_, 0 after
  // removal.
  if (b->listState_ == 1) {
    // Removed during a walk, its slot is a hole: it joins again with the pending ones.
    auto it = std::lower_bound(active_.begin(), active_.end(), b->serial(),
                               [](const ActiveEntry& e, uint64_t s) { return e.serial < s; });
    if (it != active_.end() && it->serial == b->serial() && it->behaviour == b) return;
  }
  if (b->listState_ == 2) return;
  b->listState_ = 2;
  pendingActive_.push_back({b->serial(), b});
}

void Scene::RemoveActive(Behaviour* b) {
  if (b->listState_ == 2) {
    auto it = std::find_if(pendingActive_.begin(), pendingActive_.end(),
                           [b](const ActiveEntry& e) { return e.behaviour == b; });
    // Erased outright, because RunStarts dereferences every pending entry without a null check.
    if (it != pendingActive_.end()) pendingActive_.erase(it);
    b->listState_ = 0;
    return;
  }
  if (b->listState_ != 1) return;
  // A hole keeps its serial and loses only its pointer, so the list stays sorted and binary search
  // still works.
  auto it = std::lower_bound(active_.begin(), active_.end(), b->serial(),
                             [](const ActiveEntry& e, uint64_t s) { return e.serial < s; });
  if (it != active_.end() && it->behaviour == b) {
    // A hole, not an erase: pools release many behaviours a frame, and one compaction per
    // frame is cheaper than shifting the list for each.
    it->behaviour = nullptr;
    activeHoles_ = true;
  }
  b->listState_ = 0;
}

void Scene::CompactActive() {
  // Compacting during a walk would shift entries under its index. walking_ is a count, so with
  // nested walks only the outermost one compacts.
  if (!activeHoles_ || walking_ > 0) return;
  active_.erase(std::remove_if(active_.begin(), active_.end(), [](const ActiveEntry& e) { return !e.behaviour; }),
                active_.end());
  activeHoles_ = false;
}

template <class F>
void Scene::ForEachActive(F&& f) {
  ++walking_;
  // The length holds for the whole walk, because additions go to pendingActive_ and removals leave
  // holes.
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = active_[i].behaviour;
    if (b && b->isActiveAndEnabled()) f(*b);
  }
  --walking_;
  CompactActive();
}

// ---------------------------------------------------------------- frame phases

void Scene::RunStarts() {
  // Must come before the merge: a behaviour removed and enabled again has both a hole and a
  // pending entry with the same serial. If both were in active_, RemoveActive would find the hole
  // first and miss the live entry.
  CompactActive();
  if (!pendingActive_.empty()) {
    // Objects may be enabled in another order than they were created. With active serials 2, 5, 9
    // and pending 7, 3, sorting and merging gives 2, 3, 5, 7, 9.
    std::sort(pendingActive_.begin(), pendingActive_.end(),
              [](const ActiveEntry& a, const ActiveEntry& b) { return a.serial < b.serial; });
    for (auto& e : pendingActive_) e.behaviour->listState_ = 1;
    mergeScratch_.clear();
    std::merge(active_.begin(), active_.end(), pendingActive_.begin(), pendingActive_.end(),
               std::back_inserter(mergeScratch_),
               [](const ActiveEntry& a, const ActiveEntry& b) { return a.serial < b.serial; });
    active_.swap(mergeScratch_);
    pendingActive_.clear();
  }
  // Start hooks that enable further objects queue them for the next frame.
  startScratch_.clear();
  startScratch_.swap(pendingStart_);
  std::stable_sort(startScratch_.begin(), startScratch_.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    // References whose component is gone sort as 0, to the front, and are skipped below.
    return (a ? a->serial() : 0) < (b ? b->serial() : 0);
  });
  for (auto& ref : startScratch_) {
    Component* c = ref.get();
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;  // queued again on its next enable
    c->started_ = true;
    c->Start();
  }
  startScratch_.clear();
}

void Scene::RunFixedUpdate() {
  ForEachActive([](Behaviour& b) { b.FixedUpdate(); });
}

void Scene::RunUpdate() {
  ForEachActive([](Behaviour& b) { b.Update(); });
}

void Scene::RunLateUpdate() {
  ForEachActive([](Behaviour& b) { b.LateUpdate(); });
}

// ---------------------------------------------------------------- routines

Behaviour::RoutineId Scene::AddRoutine(Behaviour& owner, double delay, std::function<double()> fn, bool unscaled) {
  const Time& t = Engine::Get().time();
  // The due time is on the clock the routine chose, and RunRoutines compares it with that same
  // clock. A negative delay counts as 0.
  Routine r{&owner, nextRoutine_++, (unscaled ? t.unscaledTime : t.time) + std::max(0.0, delay), unscaled, std::move(fn)};
  routines_.push_back(std::move(r));
  return routines_.back().id;
}

void Scene::StopRoutine(Behaviour::RoutineId id) {
  // Only clears the owner, since erasing would shift entries under the index of RunRoutines, which
  // sweeps ownerless ones at its end.
  for (auto& r : routines_)
    if (r.id == id) r.owner = nullptr;
}

void Scene::StopRoutines(const Behaviour& owner) {
  for (auto& r : routines_)
    if (r.owner == &owner) r.owner = nullptr;
}

bool Scene::HasRoutines(const Behaviour& owner) const {
  return std::any_of(routines_.begin(), routines_.end(), [&](const Routine& r) { return r.owner == &owner; });
}

void Scene::RunRoutines(double scaledTime, double unscaledTime) {
  // Routines added by a call lie past n and wait for the next run.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    if (!routines_[i].owner) continue;
    double now = routines_[i].unscaled ? unscaledTime : scaledTime;
    if (routines_[i].due > now + 1e-9) continue;
    // The call may add routines (reallocating the list): run a moved-out copy.
    std::function<double()> fn = std::move(routines_[i].fn);
    double next = fn();
    // Looked up again after the call, which may have moved the list. A cleared owner means the
    // routine was stopped meanwhile and must not be armed again.
    Routine& r = routines_[i];
    if (r.owner && next >= 0) {
      r.fn = std::move(fn);
      // Counted from now, not from the old due time, so a late frame causes no catch-up calls: due
      // 1.0, run at 1.05 with a result of 0.1, next due 1.15. A negative result ends the routine.
      r.due = now + next;
    } else {
      r.owner = nullptr;
    }
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const Routine& r) { return !r.owner; }),
                  routines_.end());
}

// ---------------------------------------------------------------- destruction

void Scene::CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  for (Transform* kid : go.transform_->children()) CollectSubtree(kid->gameObject(), out);
}

void Scene::FlushDestroyed() {
  // Hooks run during deletion may destroy more; keep going until nothing is left.
  for (int round = 0; round < 64 && !pendingDestroy_.empty(); ++round) {
    std::vector<Ref<Object>> batch;
    batch.swap(pendingDestroy_);
    DeleteBatch(batch);
  }
}

void Scene::DeleteBatch(std::vector<Ref<Object>>& batch) {
  // Phase 1: every hook of the batch runs while all of its objects still exist.
  std::vector<GameObject*> dyingObjects;
  std::vector<Component*> dyingComponents;
  for (auto& ref : batch) {
    Object* o = ref.get();
    if (!o) continue;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
      subtreeScratch_.clear();
      CollectSubtree(*go, subtreeScratch_);
      for (GameObject* g : subtreeScratch_) {
        // When a parent and its child were both destroyed, the child turns up in both subtrees but
        // is taken once.
        if (g->deleting_) continue;
        g->deleting_ = true;
        g->destroyRequested_ = true;
        dyingObjects.push_back(g);
      }
    } else if (auto* c = dynamic_cast<Component*>(o)) {
      dyingComponents.push_back(c);
    }
  }
  auto finish = [&](Component& c) {
    if (c.enabledCalled_) {
      c.enabledCalled_ = false;
      if (auto* b = c.AsBehaviour()) {
        RemoveActive(b);
        StopRoutines(*b);
      }
      c.OnDisable();
    }
    // A component that never awoke gets no OnDestroy; the flag is set regardless, so
    // ApplyComponent ignores it from here on.
    if (c.awoken_ && !c.destroyedCalled_) {
      c.destroyedCalled_ = true;
      c.OnDestroy();
    }
    c.destroyedCalled_ = true;
  };
  for (GameObject* g : dyingObjects) {
    g->activeInHierarchy_ = false;
    for (size_t i = 0; i < g->components_.size(); ++i) finish(*g->components_[i]);
  }
  for (Component* c : dyingComponents) {
    if (c->destroyedCalled_) continue;  // its object went too
    finish(*c);
  }

  // Phase 2: tell the systems, unlink, free.
  auto notify = [&](Object& o) {
    if (onObjectDeleted) onObjectDeleted(o);
  };
  for (Component* c : dyingComponents) {
    GameObject& g = c->gameObject();
    // Components of a dying object are reported and freed with it, so handling them here too would
    // report them twice.
    if (g.deleting_) continue;
    notify(*c);
    auto& comps = g.components_;
    comps.erase(std::remove_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; }), comps.end());
  }
  if (dyingObjects.empty()) return;
  for (GameObject* g : dyingObjects) {
    for (auto& c : g->components_) notify(*c);
    notify(*g);
  }
  for (GameObject* g : dyingObjects) {
    Transform* t = g->transform_;
    if (Transform* p = t->parent_) {
      // Only a surviving parent needs its child list cleaned; a dying one has its own list cleared
      // in this loop.
      if (!p->gameObject().deleting_) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
      }
    }
    t->parent_ = nullptr;
    t->children_.clear();
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](const std::unique_ptr<GameObject>& p) { return p->deleting_; }),
                 objects_.end());
}

void Scene::Unload(bool keepMarked) {
  unloading_ = true;
  // Unload hooks may create objects; those go too (bounded, so a hook cannot keep it alive).
  for (int round = 0; round < 8; ++round) {
    bool any = false;
    for (const auto& o : objects_) {
      // Roots are enough, as DeleteBatch collects everything below them.
      if (o->transform().parent() || o->destroyRequested()) continue;
      if (keepMarked && o->keepOnLoad_) continue;
      Destroy(o.get());
      any = true;
    }
    if (!any && pendingDestroy_.empty()) break;
    FlushDestroyed();
  }
  // Kept objects keep their routines; those of deleted behaviours were stopped as they were
  // disabled.
  if (!keepMarked) {
    routines_.clear();
  }
  unloading_ = false;
}

}  // namespace engine
