/*
 * Runs the life of a scene object: it caches components, opens and kills tween chains, and
 * switches the object on and off. The engine's hooks lead into overridable ones, with Awake
 * filling the cache before OnStart and Start settling whether the node is shown. `states.create`
 * makes a repeated Create, or a repeated Destroy(true), do nothing.
 */
#include "framework/Node.hpp"

#include <algorithm>

#include "engine/tween/TweenModule.hpp"
#include "framework/EngineComponents.hpp"
#include "framework/Node_Misc.hpp"
#include "framework/Node_Physics.hpp"
#include "framework/Pool.hpp"

namespace Quib {

// ---------------------------------------------------------------- Base

void Base::InitComponents() {
  // Awake and OnCreate both test this flag, so whichever comes first does the lookup and the other
  // skips it.
  isComponentsInited = true;
  engine::GameObject& go = gameObject();
  components.rectTransform = go.rectTransform();
  components.spriteRenderer = go.GetComponent<engine::SpriteRenderer>();
  components.meshRenderer = go.GetComponent<engine::MeshRenderer>();
  components.meshFilter = go.GetComponent<engine::MeshFilter>();
  components.imageRenderer = go.GetComponent<engine::Image>();
  components.canvasRenderer = go.GetComponent<engine::CanvasGroup>();
  components.trailRenderer = go.GetComponent<engine::TrailRenderer>();
  components.text = go.GetComponent<engine::Text>();
  components.textMesh = go.GetComponent<engine::TextMesh>();
  components.rigidBody = go.GetComponent<engine::Rigidbody>();
  components.rigidBody2d = nullptr;
  components.renderer = go.GetComponent<engine::Renderable>();
  components.particle = go.GetComponent<engine::ParticleSystem>();
}

void Base::Awake() {
  if (!isComponentsInited) InitComponents();
}

// ---------------------------------------------------------------- Tweener

engine::Tween Tweener::SetTween(engine::Tween t) {
  tween = t;
  return t;
}

engine::Sequence Tweener::CreateSequence() {
  // Finished chains are dead handles: dropping them keeps a long-lived node's list short.
  std::erase_if(sequences, [](const engine::Sequence& s) { return !s.IsActive(); });
  engine::TweenModule* tweens = engine::TweenModule::Current();
  // Without a tween module this stays an empty handle, which is still stored and returned so that
  // callers need no special case.
  engine::Sequence s;
  if (tweens) {
    s = tweens->NewSequence();
    s.SetTarget(tweenTarget());
    s.SetLink(*this);
  }
  sequence = s;
  sequences.push_back(s);
  return s;
}

// Taken by value on purpose: StopTweens passes an element of `sequences`, and a reference to it
// would be invalid once that element is erased.
void Tweener::DestroySequence(engine::Sequence s) {
  s.Kill(false);
  auto it = std::find(sequences.begin(), sequences.end(), s);
  if (it != sequences.end()) sequences.erase(it);
}

engine::Tween Tweener::Spawn(std::initializer_list<engine::Tween>) { return {}; }

engine::Tween Tweener::Sequence(std::initializer_list<engine::Tween>) {
  // Only the open handle is dropped; the chain stays in `sequences`, so StopTweens can still kill
  // it.
  sequence.reset();
  return {};
}

engine::Sequence Tweener::GetSequence() {
  // A chain killed (or ended) while open takes no steps: the next step opens a new one.
  if (sequence && sequence->IsActive()) return *sequence;
  return CreateSequence();
}

void Tweener::StopTweens() {
  // Going backwards, an erase shifts only entries already visited: with three chains i is 2, 1, 0.
  // The second size test covers a list that shrank further during a kill.
  for (size_t i = sequences.size(); i-- > 0;)
    if (i < sequences.size()) DestroySequence(sequences[i]);
  if (engine::TweenModule* tweens = engine::TweenModule::Current()) {
    tweens->KillTarget(tweenTarget());
    // Tweens may target the transform instead of the node, and the call above would miss those.
    tweens->KillTarget(&transform());
  }
}

void Tweener::StopTween(const std::string& name) {
  if (name.empty()) return;
  for (size_t i = sequences.size(); i-- > 0;)
    if (i < sequences.size() && sequences[i].id() == name) DestroySequence(sequences[i]);
  if (engine::TweenModule* tweens = engine::TweenModule::Current()) tweens->Kill(name);
}

std::optional<engine::Sequence> Tweener::GetTween(const std::string& name) {
  if (name.empty()) return std::nullopt;
  for (size_t i = sequences.size(); i-- > 0;) {
    const engine::Sequence& s = sequences[i];
    if (s.IsPlaying() && s.id() == name) return s;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- Node

Node* Node::Create(bool action) {
  if (states.create) return this;
  // Set before activation, so a nested Create from a hook such as OnActivated returns at once.
  states.create = true;
  engine::GameObject& go = gameObject();
  // An object already due for deletion is not switched on again, though the flag and OnCreate
  // still apply.
  if (!go.destroyRequested()) go.SetActive(true);
  if (action) {
    ResetVelocity(this);
    OnCreate();
  }
  return this;
}

void Node::Destroy(bool action) {
  // Only Destroy(true) stops here; Start relies on Destroy(false) going on to switch off a node
  // that was never created.
  if (!states.create && action) return;
  states.create = false;
  gameObject().SetActive(false);
  if (states.pool) {
    if (Pool* p = pool.get()) p->Destroy(poolIndex);
  }
  if (action) {
    // Repeats the stop done in the base OnDeactivated, so tweens end even when an override leaves
    // that out.
    StopTweens();
    OnRelease();
  }
}

void Node::OnCreate() {
  // Needed when Create runs before Awake; an override that skips this base call must not count on
  // a filled cache in that case.
  if (!isComponentsInited) InitComponents();
}

void Node::OnDeactivated() { StopTweens(); }

void Node::Awake() {
  Base::Awake();
  OnStart();
}

void Node::Start() {
  // A node created before its first frame passes through here too, but Create then returns at
  // once, so OnCreate does not run twice.
  if (states.create || autocreate)
    Create(true);
  else
    Destroy(false);
}

void Node::OnEnable() { OnActivated(); }
void Node::OnDisable() { OnDeactivated(); }
void Node::OnDestroy() { OnRelease(); }

// ---------------------------------------------------------------- AudioNode

void AudioNode::OnStart() { SetParent(this, nullptr); }

}  // namespace Quib
