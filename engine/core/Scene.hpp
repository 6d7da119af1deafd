#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace engine {

/// Owns every game object and runs their lifecycle. Walking the behaviour lists is
/// guarded: hooks may create, activate, deactivate or destroy anything; new and
/// re-activated behaviours join on the next frame, destroyed objects go at frame end.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// The current engine's scene.
  static Scene& Get();

  GameObject* CreateObject(const std::string& name, Transform* parent = nullptr, bool rect = false);
  /// Destroys an object (with its children) or a component at the end of the frame.
  void Destroy(Object* obj);
  /// Keeps a root object when another scene is loaded.
  void DontDestroyOnLoad(GameObject* obj);

  /// First active object with this name; a path "a/b" walks from a root object.
  GameObject* Find(const std::string& name) const;
  GameObject* FindWithTag(const std::string& tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (o->destroyRequested() || (!includeInactive && !o->activeInHierarchy())) continue;
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (o->destroyRequested() || (!includeInactive && !o->activeInHierarchy())) continue;
      o->GetComponents<T>(out);
    }
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  size_t objectCount() const { return objects_.size(); }

  /// While a build is open, Awake and OnEnable wait until the outermost build closes,
  /// so builders set their editor values first. Nested builds are fine.
  void BeginBuild();
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }

  // --- frame phases, run by the Engine in this order ---
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunRoutines(double scaledTime, double unscaledTime);
  void RunLateUpdate();
  /// Deletes what was destroyed this frame (OnDisable, OnDestroy, then memory).
  void FlushDestroyed();
  /// Destroys every object (or every object not kept across loads) at once.
  void Unload(bool keepMarked);

  /// Called for every object and component just before it is deleted.
  std::function<void(Object&)> onObjectDeleted;

  // --- used by GameObject, Component and Behaviour ---
  void RefreshActivation(GameObject& go);
  void RefreshComponent(Component& c);
  Behaviour::RoutineId AddRoutine(Behaviour& owner, double delay, std::function<double()> fn, bool unscaled);
  void StopRoutine(Behaviour::RoutineId id);
  void StopRoutines(const Behaviour& owner);
  bool HasRoutines(const Behaviour& owner) const;

 private:
  struct Routine {
    Behaviour* owner;
    Behaviour::RoutineId id;
    double due;
    bool unscaled;
    std::function<double()> fn;
  };
  void Adopt(std::unique_ptr<GameObject> go);
  void Activate(GameObject& go, bool active);
  void SetComponentEnabledState(Component& c, bool on);
  void ApplyComponent(Component& c);
  void AddActive(Behaviour* b);
  void RemoveActive(Behaviour* b);
  void CompactActive();
  template <class F>
  void ForEachActive(F&& f);
  void CollectSubtree(GameObject& go, std::vector<GameObject*>& out);
  void DeleteBatch(std::vector<Ref<Object>>& batch);

  std::vector<std::unique_ptr<GameObject>> objects_;
  struct ActiveEntry {
    uint64_t serial;
    Behaviour* behaviour;  // null once removed during a walk
  };
  std::vector<ActiveEntry> active_;  // enabled behaviours in creation order
  std::vector<ActiveEntry> pendingActive_;
  std::vector<ActiveEntry> mergeScratch_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Component>> startScratch_;
  std::vector<Ref<Object>> pendingDestroy_;
  std::vector<Routine> routines_;
  std::vector<Ref<GameObject>> pendingAwake_;  // objects whose activation waits for EndBuild
  std::vector<GameObject*> subtreeScratch_;
  std::vector<Transform*> kidStack_;
  Behaviour::RoutineId nextRoutine_ = 1;
  int walking_ = 0;
  bool activeHoles_ = false;
  int buildDepth_ = 0;
  bool unloading_ = false;
};

}  // namespace engine
