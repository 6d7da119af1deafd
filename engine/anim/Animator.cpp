/*
 * Plays controller states on objects. AdvanceAll walks the registry of animators; for an active
 * one, Advance moves the layers on in order, taking transitions, firing events and following clip
 * ends, and ApplyTracks then writes the sampled values to the targets. Handlers and setters may
 * call back into the animator in the middle of this, so generation_ goes up with every state entry
 * and reset, and loops that call out stop once the state they were working on has been replaced.
 */
#include "engine/anim/Animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

namespace {

// State changes in one update (end-of-clip chains and transitions) before the rest waits
// for the next frame: two zero-length states pointing at each other must not hang us.
constexpr int kMaxHops = 32;
// Loops of one clip with events in one update; past that the clip skips ahead silently.
constexpr int kMaxPasses = 1000;

// Built on first use, so it exists before the first animator registers, whatever the order of
// static initialisation.
std::vector<Animator*>& Registry() {
  static std::vector<Animator*> all;
  return all;
}
// A depth rather than a flag, so a nested AdvanceAll does not compact the list under the outer
// walk.
int gWalking = 0;
bool gHoles = false;

// currentState returns a reference, so its empty answer needs a string that outlives the call.
const std::string kEmpty;

}  // namespace

Animator::Animator() { Registry().push_back(this); }

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : Animator() {
  SetController(std::move(controller));
}

Animator::~Animator() {
  auto& all = Registry();
  auto it = std::find(all.begin(), all.end(), this);
  if (it == all.end()) return;
  // Erasing during a walk would shift the later entries and make the walk skip one; a null is left
  // instead and removed when the outermost walk ends.
  if (gWalking > 0) {
    *it = nullptr;
    gHoles = true;
  } else {
    all.erase(it);
  }
}

// Entries can be null while a walk is in progress, so a caller reached from a handler has to check
// them.
const std::vector<Animator*>& Animator::All() { return Registry(); }

void Animator::AdvanceAll(double scaledDt, double unscaledDt) {
  auto& all = Registry();
  ++gWalking;
  // Animators created during the walk are appended past n and get their first step in the next
  // one. Indexing, unlike iterators, survives the list growing.
  const size_t n = all.size();
  for (size_t i = 0; i < n; ++i) {
    Animator* a = all[i];
    if (a && a->isActiveAndEnabled()) a->Advance(a->updateUnscaled ? unscaledDt : scaledDt);
  }
  if (--gWalking == 0 && gHoles) {
    all.erase(std::remove(all.begin(), all.end(), nullptr), all.end());
    gHoles = false;
  }
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Cached objects belong to the old controller's paths, so the cache starts over.
  targets_.clear();
  // A cache entry for every tracked path, still unresolved: objects are looked up at first
  // use as before, but that first use (often mid-race for a pooled object) adds no node.
  if (controller_) {
    for (int l = 0; l < controller_->layerCount(); ++l) {
      for (const AnimState& st : controller_->layer(l).states) {
        for (const auto& t : st.clip.activeTracks())
          if (!t.path.empty()) targets_.try_emplace(t.path);
        for (const auto& t : st.clip.vec3Tracks())
          if (!t.path.empty()) targets_.try_emplace(t.path);
        for (const auto& t : st.clip.floatTracks())
          if (!t.path.empty()) targets_.try_emplace(t.path);
      }
    }
  }
  ResetToDefaults();
}

// Rebuilds parameters and layers from the controller and enters the default states at time 0.
// Without a controller both lists stay empty. params_ follows the order of the controller's
// parameters, which is why FindParameter's index works for both.
void Animator::ResetToDefaults() {
  params_.clear();
  layers_.clear();
  applied_.clear();
  ++generation_;
  if (!controller_) return;
  for (const AnimParam& p : controller_->parameters()) params_.push_back({p.type, p.defaultValue});
  // Must come before Enter, which writes into the layer's slot.
  layers_.resize(static_cast<size_t>(controller_->layerCount()));
  for (int l = 0; l < controller_->layerCount(); ++l) Enter(l, controller_->layer(l).DefaultIndex(), 0);
}

// An animator that is enabled again starts from its default states and parameter values; what was
// set before is lost.
void Animator::OnDisable() { ResetToDefaults(); }

void Animator::Enter(int layer, int state, double time) {
  LayerState& ls = layers_[static_cast<size_t>(layer)];
  ls.state = state;
  ls.time = time;
  ls.passes = 0;
  // Marks that events lying exactly at the entry time have not fired yet; FireEvents then includes
  // them.
  ls.fresh = true;
  ls.ended = false;
  ++generation_;
}

void Animator::Play(const std::string& state, int layer, double normalizedTime) {
  PlayImpl(state, layer, normalizedTime, true);
}

void Animator::PlayAtTime(const std::string& state, double seconds, int layer) {
  PlayImpl(state, layer, seconds, false);
}

// Shared by Play and PlayAtTime; `at` is a fraction of the clip or seconds. An empty name restarts
// the layer's current state. A negative layer searches the layers in order and takes the first
// that has the state.
void Animator::PlayImpl(const std::string& state, int layer, double at, bool normalized) {
  if (!controller_) {
    Log::Warn("animator on '", gameObject().name(), "': Play('", state, "') without a controller");
    return;
  }
  int l = layer;
  int s = -1;
  if (state.empty()) {
    if (l < 0) l = 0;
    if (l < controller_->layerCount()) s = layers_[static_cast<size_t>(l)].state;
  } else if (l < 0) {
    for (int i = 0; i < controller_->layerCount() && s < 0; ++i)
      if ((s = controller_->layer(i).Find(state)) >= 0) l = i;
  } else if (l < controller_->layerCount()) {
    s = controller_->layer(l).Find(state);
  }
  if (s < 0) {
    Log::Warn("animator on '", gameObject().name(), "': no state '", state, "' on layer ", layer);
    return;
  }
  const AnimClip& clip = controller_->layer(l).states[static_cast<size_t>(s)].clip;
  const double d = clip.duration();
  double t = std::isfinite(at) ? std::max(0.0, at) : 0.0;
  if (normalized) t *= d;
  if (clip.loop() && d > 0) {
    // Start times past the end wrap in a loop: 1.25 of a 2 second clip is 2.5 s and starts at 0.5
    // s. Other clips are held to their end.
    t = std::fmod(t, d);
  } else {
    t = std::min(t, d);
  }
  Enter(l, s, t);
}

// --- parameters ---

Animator::Param* Animator::FindParam(const std::string& name, AnimParamType type) {
  const int i = controller_ ? controller_->FindParameter(name) : -1;
  if (i < 0) {
    // insert reports whether the key is new, so a problem is logged once per animator. The prefix
    // keeps different complaints about the same name apart.
    if (warned_.insert("param:" + name).second)
      Log::Warn("animator on '", gameObject().name(), "': no parameter '", name, "'");
    return nullptr;
  }
  Param& p = params_[static_cast<size_t>(i)];
  if (p.type != type) {
    if (warned_.insert("type:" + name).second)
      Log::Warn("animator on '", gameObject().name(), "': parameter '", name, "' has another type");
    return nullptr;
  }
  return &p;
}

// Logs nothing, unlike the setters' overload: the getters answer with false or 0 and Holds with
// false when the name is unknown.
const Animator::Param* Animator::FindParam(const std::string& name) const {
  const int i = controller_ ? controller_->FindParameter(name) : -1;
  return i < 0 ? nullptr : &params_[static_cast<size_t>(i)];
}

void Animator::SetBool(const std::string& name, bool value) {
  if (Param* p = FindParam(name, AnimParamType::Bool)) p->value = value ? 1 : 0;
}
bool Animator::GetBool(const std::string& name) const {
  const Param* p = FindParam(name);
  return p && p->type == AnimParamType::Bool && p->value != 0;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (Param* p = FindParam(name, AnimParamType::Int)) p->value = value;
}
int Animator::GetInteger(const std::string& name) const {
  const Param* p = FindParam(name);
  return p && p->type == AnimParamType::Int ? static_cast<int>(p->value) : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (Param* p = FindParam(name, AnimParamType::Float)) p->value = value;
}
float Animator::GetFloat(const std::string& name) const {
  const Param* p = FindParam(name);
  return p && p->type == AnimParamType::Float ? static_cast<float>(p->value) : 0.0f;
}
void Animator::SetTrigger(const std::string& name) {
  if (Param* p = FindParam(name, AnimParamType::Trigger)) p->value = 1;
}
void Animator::ResetTrigger(const std::string& name) {
  if (Param* p = FindParam(name, AnimParamType::Trigger)) p->value = 0;
}
bool Animator::IsTriggerSet(const std::string& name) const {
  const Param* p = FindParam(name);
  return p && p->type == AnimParamType::Trigger && p->value != 0;
}

// --- handlers ---

void Animator::SetHandler(const std::string& function, EventHandler handler) {
  // An empty handler removes the entry, so a stored handler can be called without a test.
  if (handler) {
    handlers_[function] = std::move(handler);
  } else {
    handlers_.erase(function);
  }
}

void Animator::SetHandler(const std::string& function, std::function<void()> handler) {
  if (!handler) {
    handlers_.erase(function);
    return;
  }
  handlers_[function] = [h = std::move(handler)](const AnimEvent&) { h(); };
}

// Merges into the present handlers: names not in the map keep theirs, and an empty entry removes
// one.
void Animator::SetHandlers(const std::map<std::string, EventHandler>& handlers) {
  for (const auto& [name, h] : handlers) SetHandler(name, h);
}

void Animator::RemoveHandler(const std::string& function) { handlers_.erase(function); }

// --- queries ---

AnimatorStateInfo Animator::currentStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return info;
  const LayerState& ls = layers_[static_cast<size_t>(layer)];
  if (ls.state < 0) return info;
  const AnimState& st = controller_->layer(layer).states[static_cast<size_t>(ls.state)];
  info.name = st.name;
  info.time = ls.time;
  info.length = st.clip.duration();
  info.loop = st.clip.loop();
  // Whole passes plus the fraction of the present one: halfway through the third pass is 2.5. A
  // clip of zero length reads 0 until it has ended, then 1, which avoids the division.
  info.normalizedTime = info.length > 0 ? ls.passes + ls.time / info.length : (ls.ended ? 1.0 : 0.0);
  return info;
}

const std::string& Animator::currentState(int layer) const {
  if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return kEmpty;
  const int s = layers_[static_cast<size_t>(layer)].state;
  return s < 0 ? kEmpty : controller_->layer(layer).states[static_cast<size_t>(s)].name;
}

// --- the update ---

void Animator::Advance(double dt) {
  if (!controller_ || !isActiveAndEnabled()) return;
  const std::shared_ptr<const AnimatorController> keep = controller_;  // handlers may swap it
  // Written this way round so that NaN, which fails every comparison, becomes 0 along with
  // negative steps.
  if (!(dt >= 0)) dt = 0;
  for (int l = 0; l < keep->layerCount(); ++l) {
    // False means a handler changed something. If the controller is the same and the animator
    // still active, the other layers go on and the new state is applied below; otherwise the rest
    // of the update is dropped.
    if (!AdvanceLayer(l, dt) && (controller_ != keep || !isActiveAndEnabled())) return;
  }
  ApplyTracks();
}

// Spends dt on one layer: each hop plays one state, and the inner loop runs its passes until the
// time is used up or another state is entered. Returns false as soon as FireEvents reports a
// change, because ls and st may then no longer describe the layer.
bool Animator::AdvanceLayer(int layer, double dt) {
  const AnimLayer& def = controller_->layer(layer);
  double remaining = dt;
  for (int hop = 0; hop < kMaxHops; ++hop) {
    TakeTransition(layer);
    LayerState& ls = layers_[static_cast<size_t>(layer)];
    if (ls.state < 0) return true;
    const AnimState& st = def.states[static_cast<size_t>(ls.state)];
    const double d = st.clip.duration();
    const bool loop = st.clip.loop() && d > 0;
    // Tested after TakeTransition, so a clip resting at its end can still be left by a transition.
    if (ls.ended) return true;
    bool entered = false;
    for (int pass = 0; !entered; ++pass) {
      const double end = ls.time + remaining;
      // Landing exactly on the end counts as reaching it, so a clip of zero length ends at once.
      if (end < d) {
        if (!FireEvents(layer, end)) return false;
        ls.time = end;
        return true;
      }
      // This update reaches the end of the pass: its events up to the end, then what follows.
      if (!FireEvents(layer, d)) return false;
      // Time left over carries into what follows: at 0.75 of a 1 second loop, a step of 0.5 leaves
      // 0.25, and the next pass ends at 0.25.
      remaining = end - d;
      // A follow-up state takes precedence over looping, so a looping clip with a valid one plays
      // a single pass. An unknown name falls through to looping or holding.
      if (!st.next.empty()) {
        const int n = def.Find(st.next);
        if (n >= 0) {
          Enter(layer, n, 0);
          entered = true;
          continue;
        }
        if (warned_.insert("next:" + st.next).second)
          Log::Warn("animator on '", gameObject().name(), "': no state '", st.next, "' after '", st.name, "'");
      }
      if (!loop) {
        ls.time = d;
        ls.ended = true;
        return true;
      }
      ++ls.passes;
      ls.time = 0;
      // The new pass starts at 0 and has to fire events placed there, even just after those at the
      // end of the last pass.
      ls.fresh = true;
      if (pass >= kMaxPasses) {
        ls.time = std::fmod(remaining, d);
        // The time now lies inside a pass that was jumped into, so an event exactly there counts
        // as already passed.
        ls.fresh = false;
        return true;
      }
    }
  }
  return true;
}

// Fires the events from the layer's time up to and including `to`. The start is included just
// after an entry or wrap and excluded otherwise: an event at 0.5 fires in the update that stops at
// 0.5 and not again in the next.
bool Animator::FireEvents(int layer, double to) {
  LayerState& ls = layers_[static_cast<size_t>(layer)];
  const AnimState& st = controller_->layer(layer).states[static_cast<size_t>(ls.state)];
  const std::vector<AnimEvent>& events = st.clip.events();
  const double from = ls.time;
  const bool inclusive = ls.fresh;
  ls.fresh = false;
  auto first = inclusive ? std::lower_bound(events.begin(), events.end(), from,
                                            [](const AnimEvent& e, double t) { return e.time < t; })
                         : std::upper_bound(events.begin(), events.end(), from,
                                            [](double t, const AnimEvent& e) { return t < e.time; });
  // Taken before the first handler runs; a handler that plays a state or resets the animator makes
  // ls, st and the event iterators unfit for further use.
  const uint64_t gen = generation_;
  for (auto it = first; it != events.end() && it->time <= to; ++it) {
    ls.time = it->time;  // handlers that ask see the event's time
    auto h = handlers_.find(it->function);
    if (h == handlers_.end()) {
      if (warned_.insert("event:" + it->function).second)
        Log::Warn("animator on '", gameObject().name(), "': no handler for event '", it->function, "'");
      continue;
    }
    const EventHandler handler = h->second;  // the handler may replace itself
    handler(*it);
    if (!Unchanged(gen)) return false;
  }
  return true;
}

// Takes the first transition, in listed order, whose conditions all hold and whose target exists.
// One without conditions is taken right away, since all_of is true for an empty list.
bool Animator::TakeTransition(int layer) {
  const LayerState& ls = layers_[static_cast<size_t>(layer)];
  if (ls.state < 0) return false;
  const AnimLayer& def = controller_->layer(layer);
  for (const AnimTransition& t : def.states[static_cast<size_t>(ls.state)].transitions) {
    if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimCondition& c) { return Holds(c); }))
      continue;
    const int to = def.Find(t.to);
    if (to < 0) {
      if (warned_.insert("to:" + t.to).second)
        Log::Warn("animator on '", gameObject().name(), "': transition to unknown state '", t.to, "'");
      continue;
    }
    // Triggers are used up here, after the target is known to exist, so a transition that is not
    // taken leaves them set for another.
    for (const AnimCondition& c : t.conditions) {
      const int i = controller_->FindParameter(c.parameter);
      if (i >= 0 && params_[static_cast<size_t>(i)].type == AnimParamType::Trigger)
        params_[static_cast<size_t>(i)].value = 0;
    }
    Enter(layer, to, 0);
    return true;
  }
  return false;
}

bool Animator::Holds(const AnimCondition& c) const {
  const Param* p = FindParam(c.parameter);
  // An unknown parameter fails every mode, IfNot and NotEqual included.
  if (!p) return false;
  switch (c.mode) {
    case AnimCondition::Mode::If:
      return p->value != 0;
    case AnimCondition::Mode::IfNot:
      return p->value == 0;
    case AnimCondition::Mode::Greater:
      return p->value > c.threshold;
    case AnimCondition::Mode::Less:
      return p->value < c.threshold;
    case AnimCondition::Mode::Equals:
      return p->value == c.threshold;
    case AnimCondition::Mode::NotEqual:
      return p->value != c.threshold;
  }
  return false;
}

GameObject* Animator::Target(const std::string& path) {
  if (path.empty()) return &gameObject();
  auto it = targets_.find(path);
  if (it != targets_.end()) {
    GameObject* g = it->second.get();
    // A cached object counts only while it is alive and still below this animator; after a destroy
    // or a move elsewhere the path is looked up again.
    if (g && !g->destroyRequested() && g->transform().IsChildOf(&transform())) return g;
  }
  Transform* t = transform().Find(path);
  if (!t) {
    if (warned_.insert("path:" + path).second)
      Log::Warn("animator on '", gameObject().name(), "': no object at '", path, "'");
    return nullptr;
  }
  if (it != targets_.end()) {
    it->second = Ref<GameObject>(&t->gameObject());
  } else {
    targets_.emplace(path, Ref<GameObject>(&t->gameObject()));
  }
  return &t->gameObject();
}

void Animator::ApplyTracks() {
  // Nothing is written while states and times stand still, so a clip held at its end leaves its
  // objects free for other code to change. The size test comes first because the loop below
  // indexes applied_ by layer.
  bool changed = appliedGeneration_ != generation_ || applied_.size() != layers_.size();
  for (size_t l = 0; l < layers_.size() && !changed; ++l)
    changed = applied_[l] != std::make_pair(layers_[l].state, layers_[l].time);
  if (!changed) return;
  const uint64_t gen = generation_;
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
    const LayerState& ls = layers_[static_cast<size_t>(l)];
    if (ls.state < 0) continue;
    const AnimClip& clip = controller_->layer(l).states[static_cast<size_t>(ls.state)].clip;
    const double t = ls.time;
    // Activity first, so objects shown this frame get this frame's values.
    for (const AnimClip::ActiveTrack& track : clip.activeTracks()) {
      GameObject* g = Target(track.path);
      if (!g) continue;
      const bool on = AnimClip::Sample(track.keys, t);
      // Compared first, so SetActive and whatever it sets off run on a change and not every frame.
      if (g->activeSelf() != on) g->SetActive(on);
      // Switching objects can disable this animator, which resets layers_ and would leave ls
      // dangling.
      if (!Unchanged(gen)) return;
    }
    for (const AnimClip::Vec3Track& track : clip.vec3Tracks()) {
      GameObject* g = Target(track.path);
      // Sampling no keys would give a zero vector; skipping the track leaves the object as it is.
      if (!g || track.keys.empty()) continue;
      const Vec3 v = AnimClip::Sample(track.keys, t);
      if (track.property == AnimClip::Vec3Track::Property::Scale) {
        g->transform().SetLocalScale(v);
      } else if (RectTransform* rt = g->rectTransform()) {
        rt->SetAnchoredPosition(v);
      } else {
        g->transform().SetLocalPosition(v);
      }
    }
    for (const AnimClip::FloatTrack& track : clip.floatTracks()) {
      GameObject* g = Target(track.path);
      if (!g || !track.set || track.keys.empty()) continue;
      track.set(*g, AnimClip::Sample(track.keys, t));
      if (!Unchanged(gen)) return;
    }
  }
  // Recorded after all the writes: an early return above leaves the old record, so the next update
  // applies the replaced state.
  appliedGeneration_ = generation_;
  applied_.resize(layers_.size());
  for (size_t l = 0; l < layers_.size(); ++l) applied_[l] = {layers_[l].state, layers_[l].time};
}

}  // namespace engine
