#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
class RectTransform;
class SpriteRenderer;
class MeshRenderer;
class MeshFilter;
class Image;
class CanvasGroup;
class TrailRenderer;
class Text;
class TextMesh;
class Rigidbody;
class Renderable;
class ParticleSystem;
}  // namespace engine

namespace Quib {

class Pool;

/// There is no 2D physics: the cache keeps a slot for it that always stays empty.
class Rigidbody2D;

/// Base of every behaviour of the game: caches the engine components of its own object once, so
/// the node operations never search for them again.
class Base : public engine::Behaviour {
 public:
  struct Components {
    engine::RectTransform* rectTransform = nullptr;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    engine::MeshRenderer* meshRenderer = nullptr;
    engine::MeshFilter* meshFilter = nullptr;
    engine::Image* imageRenderer = nullptr;
    engine::CanvasGroup* canvasRenderer = nullptr;
    engine::TrailRenderer* trailRenderer = nullptr;
    engine::Text* text = nullptr;
    engine::TextMesh* textMesh = nullptr;
    engine::Rigidbody* rigidBody = nullptr;
    Rigidbody2D* rigidBody2d = nullptr;
    engine::Renderable* renderer = nullptr;
    engine::ParticleSystem* particle = nullptr;
  };

  Components components;
  bool isComponentsInited = false;

  /// Looks every component of the object up once (absent ones stay null).
  void InitComponents();
  /// The cache (filled on creation; components added later are not seen).
  const Components& GetComponents() const { return components; }

 protected:
  void Awake() override;
};

/// Bookkeeping of the tween sequences a node opened, so it can stop what it started.
/// Steps are appended to the open sequence; `Sequence({...})` closes it. The braced list runs
/// its elements left to right, so a chain reads in the order it plays:
///   Sequence({Move(this, 1, x, y, z), Delay(this, 0.5), Finish(this, [this] { Done(); }),
///             Name(this, "tween.show")});
class Tweener : public Base {
 public:
  /// Room for the chains a node runs at once, taken when the node is made rather than in play.
  static constexpr size_t kSequencesReserved = 4;

  Tweener() { sequences.reserve(kSequencesReserved); }

  /// Every sequence opened for this node and not destroyed, oldest first.
  std::vector<engine::Sequence> sequences;
  /// The last tween a step operation made for this node.
  engine::Tween tween;
  /// The open chain, if any.
  std::optional<engine::Sequence> sequence;

  virtual engine::Tween SetTween(engine::Tween t);
  virtual engine::Tween GetTween() const { return tween; }
  /// Opens a new empty chain (the previous open one, if any, is left as it is).
  virtual engine::Sequence CreateSequence();
  /// Kills the sequence without completing it and forgets it.
  virtual void DestroySequence(engine::Sequence s);
  /// Does nothing: the chain stays open. Returns a null tween so it can sit inside a chain.
  virtual engine::Tween Spawn(std::initializer_list<engine::Tween> steps = {});
  /// Closes the open chain; the steps were appended while the list was built.
  virtual engine::Tween Sequence(std::initializer_list<engine::Tween> steps = {});
  /// The open chain, or a new one when none is open (or the open one was killed or has ended).
  virtual engine::Sequence GetSequence();
  /// Kills this node's sequences (newest first), then every tween targeting this node.
  virtual void StopTweens();
  /// Kills this node's sequences with this id, then every tween and sequence in the game with it.
  virtual void StopTween(const std::string& name);
  virtual std::vector<engine::Sequence>& GetTweens() { return sequences; }
  /// The newest of this node's sequences with this id that is playing, or nothing.
  virtual std::optional<engine::Sequence> GetTween(const std::string& name);

  /// What tweens of this node target (KillTarget): the node itself.
  const void* tweenTarget() const { return this; }
};

/// A scene object of the game. Activated and deactivated through Create and Destroy, never
/// deleted during play. Engine events map onto the hooks: creation (Awake) fills the cache and
/// runs OnStart; the first frame creates the node when asked to (or switches it off);
/// OnEnable/OnDisable run OnActivated/OnDeactivated; deletion runs OnRelease.
class Node : public Tweener {
 public:
  struct States {
    bool create = false;  ///< handed out / shown
    bool pool = false;    ///< belongs to a pool and goes back to it on Destroy
  };

  /// Creates itself before its first frame.
  bool autocreate = false;
  /// Position in its pool's element list (kept by the pool).
  int poolIndex = 0;
  /// The pool that made the node, or null.
  engine::Ref<Pool> pool;
  States states;

  /// Marks the node created and activates it; with `action`, zeroes its velocities and runs
  /// OnCreate. Does nothing when already created. Returns the node.
  virtual Node* Create(bool action);
  /// Clears the created flag, deactivates, returns a pooled node to its pool; with `action`
  /// stops its tweens and runs OnRelease. With `action` true on a node not created: nothing.
  virtual void Destroy(bool action);

  /// Once, when the engine creates the object (after the cache is filled).
  virtual void OnStart() {}
  /// From Create(true). Base: fills the cache when it is not filled yet.
  virtual void OnCreate();
  /// From Destroy(true), and when the object is deleted.
  virtual void OnRelease() {}
  /// Whenever the object becomes active.
  virtual void OnActivated() {}
  /// Whenever the object becomes inactive. Base: StopTweens.
  virtual void OnDeactivated();

 protected:
  // The engine hooks are taken: game nodes override OnStart, OnActivated, OnDeactivated and
  // OnRelease instead (an OnDestroy of their own would cut OnRelease off).
  void Awake() final;
  /// First frame: Create(true) when created or autocreate, else Destroy(false).
  void Start() override;
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;
};

/// A node that moves itself to the scene root when created, so it no longer follows (or is
/// switched off with) the object it was placed under.
class AudioNode : public Node {
 public:
  void OnStart() override;
};

}  // namespace Quib
