#include "engine/tween/TweenModule.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory_resource>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

namespace {

constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
// Frame times summed in doubles miss exact marks by a hair; anything this close counts as reached.
constexpr double kEps = 1e-6;
// A tiny loop under a long frame would otherwise spin; later loops wait for the next update.
constexpr int kMaxLoopsPerAdvance = 1000;
constexpr uint32_t kChunk = 256;
// Room for a typical chain's steps and callbacks, taken from its chunk's arena the first time a
// slot holds a sequence.
constexpr size_t kItemsReserved = 4;

TweenModule* g_current = nullptr;
uint64_t g_nextSerial = 0;  // handles stay unique even across engines

enum class Kind : uint8_t { Tweener, Sequence };
enum class Apply : uint8_t { Absolute, Additive, RotateAbsolute, RotateAdditive, Shake };

// One entry of a sequence's timeline: a step (node) or a callback.
struct Item {
  double at = 0;
  uint32_t node = kNone;
  std::function<void()> callback;
};

Vec4 ToVec(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Quat ToQuat(const Vec4& v) { return Quat(v.w, v.x, v.y, v.z); }

// Every tweened type goes in and out of the node's Vec4.
Vec4 ToNode(float v) { return Vec4(v, 0, 0, 0); }
Vec4 ToNode(const Vec2& v) { return Vec4(v, 0, 0); }
Vec4 ToNode(const Vec3& v) { return Vec4(v, 0); }
Vec4 ToNode(const Vec4& v) { return v; }
Vec4 ToNode(const Color& c) { return c.vec(); }
Vec4 ToNode(const Quat& q) { return ToVec(q); }
template <class T>
T FromNode(const Vec4& v);
template <>
float FromNode<float>(const Vec4& v) { return v.x; }
template <>
Vec2 FromNode<Vec2>(const Vec4& v) { return Vec2(v); }
template <>
Vec3 FromNode<Vec3>(const Vec4& v) { return Vec3(v); }
template <>
Vec4 FromNode<Vec4>(const Vec4& v) { return v; }
template <>
Color FromNode<Color>(const Vec4& v) { return Color(v.x, v.y, v.z, v.w); }
template <>
Quat FromNode<Quat>(const Vec4& v) { return ToQuat(v); }

// A getter and setter kept as the creator passed them. Wrapping them into Vec4 functions
// instead would put a whole std::function inside another, past its small buffer: one heap
// allocation per accessor per tween.
template <class T, class Set>
struct Typed {
  std::function<T()> get;
  Set set;
};
using Accessors = std::variant<std::monostate, Typed<Vec4, std::function<void(const Vec4&)>>,
                               Typed<float, std::function<void(float)>>, Typed<Vec2, std::function<void(const Vec2&)>>,
                               Typed<Vec3, std::function<void(const Vec3&)>>,
                               Typed<Color, std::function<void(const Color&)>>,
                               Typed<Quat, std::function<void(const Quat&)>>>;

struct TweenNode {
  explicit TweenNode(std::pmr::memory_resource* arena) : items(arena) {}

  uint64_t serial = 0;  // 0 while the slot is free
  bool killed = false;
  Kind kind = Kind::Tweener;
  uint32_t parent = kNone;
  bool started = false;   // a root: has begun advancing
  bool captured = false;  // a tweener: has read its start value
  bool paused = false;
  bool busy = false;             // being advanced right now
  bool pendingComplete = false;  // Kill(true) arrived while busy
  bool unscaled = false;
  bool atLoopStart = true;       // the next pass begins a loop: callbacks at 0 are due
  bool rebase = false;           // step of an incremental sequence: re-read the start when reached

  double duration = 0;  // one loop
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  int loop = 0;       // loops finished (root)
  double pos = 0;     // position in the current loop (root)
  Ease ease = kDefaultEase;
  float easeParam = 0, easePeriod = 0;

  std::string id;
  const void* target = nullptr;
  std::shared_ptr<LifeToken> link;
  std::function<void()> onComplete, onStepComplete;

  // Tweener.
  Apply apply = Apply::Absolute;
  RotateMode mode = RotateMode::Shortest;
  Accessors access;
  Vec4 end{0}, start{0}, change{0};
  double uPrev = 0;
  Quat qStart{1, 0, 0, 0}, qPrev{1, 0, 0, 0};
  Vec3 eStart{0}, eDelta{0}, axis{0, 0, 1};
  float angle = 0;
  std::vector<Vec3> shake;
  Vec3 shakePrev{0};

  // Sequence.
  std::pmr::vector<Item> items;
  double lastAt = 0;
};

// Reads and writes through whichever accessors the node holds, tried in the variant's order:
// the transform shorthands' Vec4 first, being the most common. An index test and a direct
// call, where std::visit would add a call through its table.
template <size_t I = 1>
Vec4 ReadAccess(const Accessors& a) {
  if constexpr (I == std::variant_size_v<Accessors>) {
    return Vec4(0);
  } else {
    if (const auto* typed = std::get_if<I>(&a)) return ToNode(typed->get());
    return ReadAccess<I + 1>(a);
  }
}

template <size_t I = 1>
void WriteAccess(const Accessors& a, const Vec4& v) {
  if constexpr (I < std::variant_size_v<Accessors>) {
    if (const auto* typed = std::get_if<I>(&a)) {
      typed->set(FromNode<decltype(typed->get())>(v));
      return;
    }
    WriteAccess<I + 1>(a, v);
  }
}

Vec4 Read(const TweenNode& t) { return ReadAccess(t.access); }
void Write(const TweenNode& t, const Vec4& v) { WriteAccess(t.access, v); }

}  // namespace

struct TweenModule::Impl {
  struct RootRef {
    uint32_t index;
    uint64_t serial;
  };

  // A chunk of slots with one arena for their step lists: a slot's first sequence takes its
  // room there instead of from the heap. The arena's block is taken with the chunk's first
  // sequence and holds kItemsReserved items for every slot.
  struct Chunk {
    std::pmr::monotonic_buffer_resource arena{kChunk * kItemsReserved * sizeof(Item)};
    std::vector<TweenNode> nodes;  // declared after the arena: destroyed before it
    Chunk() {
      nodes.reserve(kChunk);
      for (uint32_t i = 0; i < kChunk; ++i) nodes.emplace_back(&arena);
    }
  };
  std::vector<std::unique_ptr<Chunk>> chunks;
  std::vector<TweenNode*> chunkNodes;  // each chunk's first slot; stable while callbacks add tweens
  uint32_t count = 0;
  // Free slots by the kind they last held, so a sequence's slot goes to the next sequence with
  // the room its steps took and a tweener's to the next tweener with its shake waypoints.
  std::vector<uint32_t> freeSlots[2];
  // Roots in creation order. The update walks the entries that existed when it began, so
  // tweens made by callbacks wait for the next frame.
  std::vector<RootRef> roots;
  std::vector<uint32_t> pendingRelease;
  int depth = 0;

  // Defers freeing killed nodes until no tween code is on the stack: a callback may be
  // killing the very sequence that is running it.
  struct Guard {
    Impl& impl;
    explicit Guard(Impl& i) : impl(i) { ++impl.depth; }
    ~Guard() {
      if (--impl.depth == 0) impl.Flush();
    }
  };

  TweenNode& At(uint32_t i) { return chunkNodes[i / kChunk][i % kChunk]; }
  const TweenNode& At(uint32_t i) const { return chunkNodes[i / kChunk][i % kChunk]; }

  TweenNode* Resolve(uint32_t index, uint64_t serial) {
    if (serial == 0 || index >= count) return nullptr;
    TweenNode& n = At(index);
    return (n.serial == serial && !n.killed) ? &n : nullptr;
  }

  TweenNode* Root(TweenNode* n) {
    if (!n || n->parent == kNone) return n;
    return &At(n->parent);
  }

  static size_t KindIndex(Kind kind) { return kind == Kind::Sequence ? 1 : 0; }

  uint32_t Allocate(Kind kind) {
    uint32_t idx;
    std::vector<uint32_t>& spare = freeSlots[KindIndex(kind)];
    if (!spare.empty()) {
      idx = spare.back();
      spare.pop_back();
    } else {
      if (count % kChunk == 0) Grow();
      idx = count++;
    }
    TweenNode& n = At(idx);
    n.serial = ++g_nextSerial;
    n.killed = false;
    n.kind = kind;
    n.parent = kNone;
    n.started = n.captured = n.paused = n.busy = n.pendingComplete = n.unscaled = false;
    n.atLoopStart = true;
    n.rebase = false;
    n.duration = 0;
    n.loops = 1;
    n.loopType = LoopType::Restart;
    n.loop = 0;
    n.pos = 0;
    n.ease = kind == Kind::Sequence ? Ease::Linear : kDefaultEase;
    n.easeParam = n.easePeriod = 0;
    n.target = nullptr;
    n.apply = Apply::Absolute;
    n.mode = RotateMode::Shortest;
    n.end = n.start = n.change = Vec4(0);
    n.uPrev = 0;
    n.qStart = n.qPrev = Quat(1, 0, 0, 0);
    n.eStart = n.eDelta = Vec3(0);
    n.axis = Vec3(0, 0, 1);
    n.angle = 0;
    n.shakePrev = Vec3(0);
    n.lastAt = 0;
    roots.push_back({idx, n.serial});
    return idx;
  }

  // A new chunk of slots, with room in the bookkeeping lists for all of them, so these lists
  // grow only when the pool does.
  void Grow() {
    chunks.push_back(std::make_unique<Chunk>());
    chunkNodes.push_back(chunks.back()->nodes.data());
    const size_t slots = chunks.size() * kChunk;
    for (std::vector<uint32_t>& spare : freeSlots) spare.reserve(slots);
    pendingRelease.reserve(slots);
    roots.reserve(slots);
  }

  // Frees a killed node and its steps; keeps container capacity for the next user.
  void Release(uint32_t idx) {
    TweenNode& n = At(idx);
    for (Item& it : n.items) {
      if (it.node != kNone) Release(it.node);
      it.callback = nullptr;
    }
    n.items.clear();
    n.access = std::monostate{};
    n.onComplete = nullptr;
    n.onStepComplete = nullptr;
    n.id.clear();
    n.link.reset();
    n.shake.clear();
    n.serial = 0;
    n.killed = false;
    freeSlots[KindIndex(n.kind)].push_back(idx);
  }

  void Flush() {
    for (uint32_t idx : pendingRelease) Release(idx);
    pendingRelease.clear();
  }

  void MarkKilled(TweenNode& n) {
    n.killed = true;
    for (Item& it : n.items)
      if (it.node != kNone) MarkKilled(At(it.node));
  }

  // Kills a root (with its steps). With `complete` it first plays to the end.
  void Kill(uint32_t idx, bool complete) {
    TweenNode& n = At(idx);
    if (n.killed || n.serial == 0) return;
    if (complete) {
      if (n.busy) {
        n.pendingComplete = true;
        return;
      }
      Guard g(*this);
      Advance(idx, 0, true);
      if (n.killed) return;
    }
    MarkKilled(n);
    if (depth > 0) {
      pendingRelease.push_back(idx);
    } else {
      Release(idx);
    }
  }

  static bool LinkDead(const TweenNode& n) { return n.link && !n.link->alive; }

  float EaseOf(const TweenNode& n, double p) const {
    return EaseValue(n.ease, static_cast<float>(p), n.easeParam, n.easePeriod);
  }

  // Progress of a tweener in units of its change: 0 start, 1 end of a loop, k + e on loop k
  // of an incremental tween.
  double TweenU(const TweenNode& t, int k, double p) const {
    bool back = t.loopType == LoopType::Yoyo && (k & 1);
    double e = EaseOf(t, back ? 1 - p : p);
    return (t.loopType == LoopType::Incremental ? k : 0) + e;
  }

  // Reads the start value. A rebase (next loop of an incremental sequence) re-reads it but
  // keeps the change, so the step carries on from wherever the value now is.
  void Capture(TweenNode& t) {
    const bool rebase = t.captured;
    t.captured = true;
    t.rebase = false;
    switch (t.apply) {
      case Apply::Absolute:
        t.start = Read(t);
        if (!rebase) t.change = t.end - t.start;
        break;
      case Apply::Additive:
        t.uPrev = 0;
        break;
      case Apply::RotateAbsolute:
      case Apply::RotateAdditive: {
        t.qStart = glm::normalize(ToQuat(Read(t)));
        t.qPrev = t.qStart;
        t.eStart = QuatToEuler(t.qStart);
        if (rebase) break;
        Vec3 v(t.end);
        bool to = t.apply == Apply::RotateAbsolute;
        if (t.mode == RotateMode::Shortest) {
          Quat goal = EulerToQuat(to ? v : t.eStart + v);
          Quat d = glm::normalize(goal * glm::inverse(t.qStart));
          if (d.w < 0) d = -d;
          t.angle = 2 * std::acos(std::clamp(d.w, -1.0f, 1.0f));
          Vec3 im(d.x, d.y, d.z);
          float len = glm::length(im);
          t.axis = len > 1e-6f ? im / len : Vec3(0, 0, 1);
        } else if (t.mode == RotateMode::Beyond360) {
          t.eDelta = to ? v - t.eStart : v;
        } else {
          t.eDelta = v;
        }
        break;
      }
      case Apply::Shake:
        t.shakePrev = Vec3(0);
        break;
    }
  }

  Quat RotationAt(const TweenNode& t, double u) const {
    float f = static_cast<float>(u);
    switch (t.mode) {
      case RotateMode::Shortest: return glm::angleAxis(t.angle * f, t.axis) * t.qStart;
      case RotateMode::Beyond360: return EulerToQuat(t.eStart + t.eDelta * f);
      case RotateMode::LocalAdd: return t.qStart * EulerToQuat(t.eDelta * f);
    }
    return t.qStart;
  }

  Vec3 ShakeAt(const TweenNode& t, double u) const {
    double frac = u - std::floor(u);
    size_t segments = t.shake.size() - 1;
    double x = frac * static_cast<double>(segments);
    size_t i = std::min(static_cast<size_t>(x), segments - 1);
    float f = static_cast<float>(x - static_cast<double>(i));
    return t.shake[i] + (t.shake[i + 1] - t.shake[i]) * f;
  }

  // Sets the tweened value for progress `u`. A dead link leaves the setter alone.
  void ApplyTweener(TweenNode& t, double u) {
    if (LinkDead(t)) return;
    if (!t.captured || t.rebase) Capture(t);
    switch (t.apply) {
      case Apply::Absolute:
        Write(t, t.start + t.change * static_cast<float>(u));
        break;
      case Apply::Additive:
        Write(t, Read(t) + t.change * static_cast<float>(u - t.uPrev));
        t.uPrev = u;
        break;
      case Apply::RotateAbsolute:
        Write(t, ToVec(RotationAt(t, u)));
        break;
      case Apply::RotateAdditive: {
        // Apply only this frame's turn, so other rotations of the same object add up.
        Quat now = RotationAt(t, u);
        Quat cur = ToQuat(Read(t));
        Write(t, ToVec(glm::normalize(now * glm::inverse(t.qPrev) * cur)));
        t.qPrev = now;
        break;
      }
      case Apply::Shake: {
        Vec3 off = ShakeAt(t, u);
        Write(t, Read(t) + Vec4(off - t.shakePrev, 0));
        t.shakePrev = off;
        break;
      }
    }
  }

  // Loops of a step finished at its local time `tau`.
  static int LoopsDone(const TweenNode& c, double tau) {
    if (tau < -kEps) return 0;
    if (c.duration <= 0) return c.loops;
    return std::min(c.loops, static_cast<int>(std::floor((tau + kEps) / c.duration)));
  }

  // Puts a step at its local time `tau` (any value; clamped to its span).
  void ApplyStep(TweenNode& c, double tau) {
    double total = c.duration * c.loops;
    int k;
    double p;
    if (total <= 0) {
      k = c.loops - 1;
      p = tau >= -kEps ? 1 : 0;
      if (p == 0) k = 0;
    } else if (tau >= total - kEps) {
      k = c.loops - 1;
      p = 1;
    } else if (tau <= 0) {
      k = 0;
      p = 0;
    } else {
      k = static_cast<int>(tau / c.duration);
      p = (tau - k * c.duration) / c.duration;
    }
    ApplyTweener(c, TweenU(c, k, p));
  }

  bool Fire(const std::function<void()>& fn, uint32_t rootIdx, uint64_t serial) {
    if (fn) fn();
    const TweenNode& r = At(rootIdx);
    return r.serial == serial && !r.killed;
  }

  // Moves a sequence's timeline from `a` to `b` within one loop; steps sit at their times and
  // callbacks crossed on the way run in timeline order. Returns false once the root died.
  bool SeqPass(TweenNode& s, double a, double b, uint32_t rootIdx, uint64_t serial) {
    if (b >= a) {
      for (size_t i = 0; i < s.items.size(); ++i) {
        Item& it = s.items[i];
        if (it.node == kNone) {
          if (a + kEps < it.at && it.at <= b + kEps && !Fire(it.callback, rootIdx, serial)) return false;
          continue;
        }
        TweenNode& c = At(it.node);
        double total = c.duration * c.loops;
        if (b + kEps < it.at) continue;                           // not reached yet
        if (c.captured && a > it.at + total + kEps) continue;     // finished in an earlier pass
        ApplyStep(c, b - it.at);
        if (!Fire(nullptr, rootIdx, serial)) return false;
        if (c.onStepComplete || c.onComplete) {
          int before = LoopsDone(c, a - it.at), after = LoopsDone(c, b - it.at);
          for (int l = before; l < after; ++l)
            if (!Fire(c.onStepComplete, rootIdx, serial)) return false;
          if (after == c.loops && before < c.loops && !Fire(c.onComplete, rootIdx, serial)) return false;
        }
      }
    } else {
      for (size_t i = s.items.size(); i-- > 0;) {
        Item& it = s.items[i];
        if (it.node == kNone) {
          if (b - kEps <= it.at && it.at < a - kEps && !Fire(it.callback, rootIdx, serial)) return false;
          continue;
        }
        TweenNode& c = At(it.node);
        double total = c.duration * c.loops;
        if (!c.captured || a + kEps < it.at || b > it.at + total + kEps) continue;
        ApplyStep(c, b - it.at);
        if (!Fire(nullptr, rootIdx, serial)) return false;
      }
    }
    return true;
  }

  // Puts every step that ran back at its start, last first, so the earliest step's start wins.
  void Rewind(TweenNode& s) {
    for (size_t i = s.items.size(); i-- > 0;) {
      const Item& it = s.items[i];
      if (it.node == kNone) continue;
      TweenNode& c = At(it.node);
      if (c.captured) ApplyTweener(c, 0);
    }
  }

  // One stretch of the current loop of a root, from position a to b.
  bool Pass(uint32_t idx, double a, double b, uint64_t serial) {
    TweenNode& n = At(idx);
    double d = n.duration;
    if (n.kind == Kind::Tweener) {
      ApplyTweener(n, TweenU(n, n.loop, d > 0 ? b / d : 1));
      return n.serial == serial && !n.killed;  // a setter may kill its own tween
    }
    bool sentinel = n.atLoopStart;
    n.atLoopStart = false;
    if (n.loopType == LoopType::Yoyo && (n.loop & 1)) {
      a = d - a;
      b = d - b;
    }
    if (d > 0) {
      a = d * EaseOf(n, a / d);
      b = d * EaseOf(n, b / d);
    }
    if (sentinel) a = -1;
    return SeqPass(n, a, b, idx, serial);
  }

  // Advances a root by dt; with `completing` it runs to its end (an endless one to the end of
  // its current loop), then it is killed. Callbacks may kill anything, this root included.
  void Advance(uint32_t idx, double dt, bool completing) {
    TweenNode& n = At(idx);
    const uint64_t serial = n.serial;
    auto alive = [&] { return n.serial == serial && !n.killed; };
    if (LinkDead(n)) {
      Kill(idx, false);
      return;
    }
    n.busy = true;
    n.started = true;
    double remaining = completing ? std::numeric_limits<double>::infinity() : dt;
    int crossed = 0;
    while (true) {
      const double d = n.duration;
      const double room = d - n.pos;
      if (!completing && remaining < room - kEps) {
        if (!Pass(idx, n.pos, n.pos + remaining, serial)) return;
        n.pos += remaining;
        break;
      }
      if (!Pass(idx, n.pos, d, serial)) return;
      remaining -= room;
      n.pos = d;
      ++n.loop;
      if (!Fire(n.onStepComplete, idx, serial)) return;
      const bool finite = n.loops >= 0;
      if ((finite && n.loop >= n.loops) || (completing && !finite)) {
        // Still busy: a Kill(true) from OnComplete must not play the end again.
        if (!Fire(n.onComplete, idx, serial)) return;
        Kill(idx, false);
        return;
      }
      // Next loop.
      if (n.kind == Kind::Sequence && n.loopType == LoopType::Restart) Rewind(n);
      if (n.kind == Kind::Sequence && n.loopType == LoopType::Incremental) {
        for (const Item& it : n.items)
          if (it.node != kNone) At(it.node).rebase = At(it.node).captured;
      }
      if (!alive()) return;
      n.pos = 0;
      n.atLoopStart = n.loopType != LoopType::Yoyo;
      if (++crossed >= kMaxLoopsPerAdvance || (d <= 0 && !finite)) {
        if (!completing) break;
        // Completing a huge loop count: skip to the last loop (same parity, so yoyo agrees).
        int last = n.loops - 1;
        if ((last - n.loop) & 1) --last;
        n.loop = std::max(n.loop, last);
        crossed = 0;
      }
    }
    n.busy = false;
    if (n.pendingComplete && alive()) {
      n.pendingComplete = false;
      Advance(idx, 0, true);
    }
  }

  // --- creation ---
  uint32_t NewTweener(Apply apply, double duration) {
    uint32_t idx = Allocate(Kind::Tweener);
    TweenNode& n = At(idx);
    n.apply = apply;
    n.duration = std::max(0.0, duration);
    return idx;
  }

  // Adds a step to a sequence that has not started; `at` < 0 means "at the end".
  void AddStep(uint32_t seqIdx, uint64_t seqSerial, uint32_t childIdx, uint64_t childSerial, double at, bool join) {
    TweenNode* s = Resolve(seqIdx, seqSerial);
    if (!s || s->kind != Kind::Sequence) return;
    if (s->started) {
      Log::Warn("tween: a sequence that has started takes no further steps");
      return;
    }
    TweenNode* c = Resolve(childIdx, childSerial);
    if (!c) return;
    if (c->kind != Kind::Tweener || c->parent != kNone || c->started) {
      Log::Warn("tween: only a fresh tween can join a sequence");
      return;
    }
    if (c->loops < 0) {
      Log::Warn("tween: an endless tween inside a sequence plays once");
      c->loops = 1;
    }
    if (join) {
      at = s->lastAt;
    } else if (at < 0) {
      at = s->duration;
    }
    c->parent = seqIdx;
    InsertItem(*s, at, childIdx, nullptr);
    s->duration = std::max(s->duration, at + c->duration * c->loops);
  }

  void InsertItem(TweenNode& s, double at, uint32_t node, std::function<void()> fn) {
    if (s.items.capacity() == 0) s.items.reserve(kItemsReserved);
    auto pos = std::upper_bound(s.items.begin(), s.items.end(), at,
                                [](double v, const Item& it) { return v < it.at; });
    s.items.insert(pos, Item{at, node, std::move(fn)});
    s.lastAt = at;
  }

  TweenNode* OpenSequence(uint32_t idx, uint64_t serial) {
    TweenNode* s = Resolve(idx, serial);
    if (!s || s->kind != Kind::Sequence) return nullptr;
    if (s->started) {
      Log::Warn("tween: a sequence that has started takes no further steps");
      return nullptr;
    }
    return s;
  }

  template <class Pred>
  int KillWhere(Pred pred, bool complete) {
    Guard g(*this);
    int killed = 0;
    for (size_t i = 0, n = roots.size(); i < n; ++i) {
      RootRef r = roots[i];
      TweenNode& node = At(r.index);
      if (node.serial != r.serial || node.killed || node.parent != kNone || !pred(node)) continue;
      Kill(r.index, complete);
      ++killed;
    }
    return killed;
  }
};

// --- module ---

TweenModule::TweenModule() : Module(kOrder), impl_(std::make_unique<Impl>()) {}

TweenModule::~TweenModule() {
  if (g_current == this) g_current = nullptr;
}

TweenModule& TweenModule::Install(Engine& engine) {
  TweenModule* m = engine.AddModule(std::make_unique<TweenModule>());
  g_current = m;
  return *m;
}

TweenModule* TweenModule::Current() { return g_current; }

TweenModule& TweenModule::Get() {
  if (!g_current) {
    std::fprintf(stderr, "ballrace: no TweenModule is installed\n");
    std::abort();
  }
  return *g_current;
}

void TweenModule::OnUpdate() {
  Impl& I = *impl_;
  const Time& time = Time::Get();
  {
    Impl::Guard g(I);
    for (size_t i = 0, n = I.roots.size(); i < n; ++i) {
      Impl::RootRef r = I.roots[i];
      TweenNode& node = I.At(r.index);
      if (node.serial != r.serial || node.killed || node.parent != kNone) continue;
      if (Impl::LinkDead(node)) {
        I.Kill(r.index, false);
        continue;
      }
      if (node.paused) continue;
      double dt = node.unscaled ? time.unscaledDeltaTime : time.deltaTime;
      if (dt <= 0) continue;  // frozen time moves nothing, not even a first step
      I.Advance(r.index, dt, false);
    }
    // Drop finished and adopted entries.
    auto stale = [&I](const Impl::RootRef& r) {
      const TweenNode& node = I.At(r.index);
      return node.serial != r.serial || node.killed || node.parent != kNone;
    };
    I.roots.erase(std::remove_if(I.roots.begin(), I.roots.end(), stale), I.roots.end());
  }
}

int TweenModule::activeCount() const {
  int n = 0;
  for (const auto& r : impl_->roots) {
    const TweenNode& node = impl_->At(r.index);
    if (node.serial == r.serial && !node.killed && node.parent == kNone) ++n;
  }
  return n;
}

int TweenModule::poolSize() const { return static_cast<int>(impl_->count); }

int TweenModule::Kill(const std::string& id, bool complete) {
  if (id.empty()) return 0;
  return impl_->KillWhere([&](const TweenNode& n) { return n.id == id; }, complete);
}

int TweenModule::KillTarget(const void* target, bool complete) {
  if (!target) return 0;
  return impl_->KillWhere([&](const TweenNode& n) { return n.target == target; }, complete);
}

int TweenModule::KillAll(bool complete) {
  return impl_->KillWhere([](const TweenNode&) { return true; }, complete);
}

// --- creation ---

namespace {
bool Usable(bool ok) {
  if (!ok) Log::Warn("tween: a getter or setter is missing; no tween made");
  return ok;
}
}  // namespace

template <class T, class Set>
Tween TweenModule::Make(int apply, double duration, std::function<T()> get, Set set, const Vec4& value,
                        RotateMode mode) {
  if (!Usable(get && set)) return {};
  const auto how = static_cast<Apply>(apply);
  uint32_t idx = impl_->NewTweener(how, duration);
  TweenNode& n = impl_->At(idx);
  n.access.emplace<Typed<T, Set>>(Typed<T, Set>{std::move(get), std::move(set)});
  if (how == Apply::Additive)
    n.change = value;
  else
    n.end = value;
  n.mode = mode;
  return Tween(idx, n.serial);
}

namespace {
constexpr int kAbsolute = static_cast<int>(Apply::Absolute);
constexpr int kAdditive = static_cast<int>(Apply::Additive);
constexpr int kRotateAbsolute = static_cast<int>(Apply::RotateAbsolute);
constexpr int kRotateAdditive = static_cast<int>(Apply::RotateAdditive);
}  // namespace

Tween TweenModule::To(std::function<float()> get, std::function<void(float)> set, float end, double duration) {
  return Make(kAbsolute, duration, std::move(get), std::move(set), ToNode(end));
}

Tween TweenModule::To(std::function<Vec2()> get, std::function<void(const Vec2&)> set, const Vec2& end,
                      double duration) {
  return Make(kAbsolute, duration, std::move(get), std::move(set), ToNode(end));
}

Tween TweenModule::To(std::function<Vec3()> get, std::function<void(const Vec3&)> set, const Vec3& end,
                      double duration) {
  return Make(kAbsolute, duration, std::move(get), std::move(set), ToNode(end));
}

Tween TweenModule::To(std::function<Vec4()> get, std::function<void(const Vec4&)> set, const Vec4& end,
                      double duration) {
  return Make(kAbsolute, duration, std::move(get), std::move(set), end);
}

Tween TweenModule::To(std::function<Color()> get, std::function<void(const Color&)> set, const Color& end,
                      double duration) {
  return Make(kAbsolute, duration, std::move(get), std::move(set), ToNode(end));
}

Tween TweenModule::By(std::function<float()> get, std::function<void(float)> set, float change, double duration) {
  return Make(kAdditive, duration, std::move(get), std::move(set), ToNode(change));
}

Tween TweenModule::By(std::function<Vec3()> get, std::function<void(const Vec3&)> set, const Vec3& change,
                      double duration) {
  return Make(kAdditive, duration, std::move(get), std::move(set), ToNode(change));
}

Tween TweenModule::RotateTo(std::function<Quat()> get, std::function<void(const Quat&)> set,
                            const Vec3& eulerDegrees, double duration, RotateMode mode) {
  return Make(kRotateAbsolute, duration, std::move(get), std::move(set), Vec4(eulerDegrees, 0), mode);
}

Tween TweenModule::RotateBy(std::function<Quat()> get, std::function<void(const Quat&)> set,
                            const Vec3& eulerDegrees, double duration, RotateMode mode) {
  return Make(kRotateAdditive, duration, std::move(get), std::move(set), Vec4(eulerDegrees, 0), mode);
}

namespace {

Vec3 RandomDirection(Random& r) {
  float z = r.Range(-1.0f, 1.0f);
  float phi = r.Range(0.0f, 2 * kPi);
  float s = std::sqrt(std::max(0.0f, 1 - z * z));
  return {s * std::cos(phi), s * std::sin(phi), z};
}

}  // namespace

Tween TweenModule::Shake(std::function<Vec3()> get, std::function<void(const Vec3&)> set, double duration,
                         float strength, int vibrato, float randomness, bool fade) {
  if (!Usable(get && set)) return {};
  uint32_t idx = impl_->NewTweener(Apply::Shake, duration);
  TweenNode& n = impl_->At(idx);
  using Accessor = Typed<Vec3, std::function<void(const Vec3&)>>;
  n.access.emplace<Accessor>(Accessor{std::move(get), std::move(set)});
  // Waypoints at even times; the shake runs through them and back to no offset.
  int shakes = std::max(2, static_cast<int>(std::max(0, vibrato) * n.duration));
  Random& rnd = Random::Get();
  n.shake.assign(static_cast<size_t>(shakes) + 1, Vec3(0));
  Vec3 dir = RandomDirection(rnd);
  for (int i = 1; i < shakes; ++i) {
    if (i > 1) {
      Vec3 back = -dir;
      Vec3 axis = glm::cross(back, RandomDirection(rnd));
      if (glm::length(axis) < 1e-4f) axis = glm::cross(back, std::fabs(back.x) < 0.9f ? Right() : Up());
      float turn = rnd.Range(-randomness, randomness) * kDeg2Rad;
      dir = glm::normalize(glm::angleAxis(turn, glm::normalize(axis)) * back);
    }
    float s = fade ? strength * static_cast<float>(shakes - i) / static_cast<float>(shakes) : strength;
    n.shake[static_cast<size_t>(i)] = dir * s;
  }
  return Tween(idx, n.serial);
}

Sequence TweenModule::NewSequence() {
  uint32_t idx = impl_->Allocate(Kind::Sequence);
  return Sequence(idx, impl_->At(idx).serial);
}

// --- transform shorthands ---

namespace {
Tween Bind(Tween t, Transform& tr) { return t.SetTarget(&tr).SetLink(tr); }
}  // namespace

// The shorthands build accessors in the node's own Vec4 shape: one set-up for every transform
// property, and lambdas that hold one pointer stay inside std::function's small buffer.
Tween TweenModule::Direct(int apply, double duration, std::function<Vec4()> get,
                          std::function<void(const Vec4&)> set, const Vec4& value, Transform& t, RotateMode mode) {
  return Bind(Make(apply, duration, std::move(get), std::move(set), value, mode), t);
}

Tween TweenModule::LocalMove(Transform& t, const Vec3& to, double duration) {
  Transform* p = &t;
  return Direct(kAbsolute, duration, [p] { return Vec4(p->localPosition(), 0); },
                [p](const Vec4& v) { p->SetLocalPosition(Vec3(v)); }, Vec4(to, 0), t);
}

Tween TweenModule::LocalMoveBy(Transform& t, const Vec3& by, double duration) {
  Transform* p = &t;
  return Direct(kAdditive, duration, [p] { return Vec4(p->localPosition(), 0); },
                [p](const Vec4& v) { p->SetLocalPosition(Vec3(v)); }, Vec4(by, 0), t);
}

Tween TweenModule::AnchorMove(RectTransform& t, const Vec3& to, double duration) {
  RectTransform* p = &t;
  return Direct(kAbsolute, duration, [p] { return Vec4(p->anchoredPosition(), 0); },
                [p](const Vec4& v) { p->SetAnchoredPosition(Vec3(v)); }, Vec4(to, 0), t);
}

Tween TweenModule::Rotate(Transform& t, const Vec3& eulerDegrees, double duration, RotateMode mode) {
  Transform* p = &t;
  return Direct(kRotateAbsolute, duration, [p] { return ToVec(p->rotation()); },
                [p](const Vec4& v) { p->SetRotation(ToQuat(v)); }, Vec4(eulerDegrees, 0), t, mode);
}

Tween TweenModule::LocalRotate(Transform& t, const Vec3& eulerDegrees, double duration, RotateMode mode) {
  Transform* p = &t;
  return Direct(kRotateAbsolute, duration, [p] { return ToVec(p->localRotation()); },
                [p](const Vec4& v) { p->SetLocalRotation(ToQuat(v)); }, Vec4(eulerDegrees, 0), t, mode);
}

Tween TweenModule::LocalRotateBy(Transform& t, const Vec3& eulerDegrees, double duration, RotateMode mode) {
  Transform* p = &t;
  return Direct(kRotateAdditive, duration, [p] { return ToVec(p->localRotation()); },
                [p](const Vec4& v) { p->SetLocalRotation(ToQuat(v)); }, Vec4(eulerDegrees, 0), t, mode);
}

Tween TweenModule::LocalScale(Transform& t, const Vec3& to, double duration) {
  Transform* p = &t;
  return Direct(kAbsolute, duration, [p] { return Vec4(p->localScale(), 0); },
                [p](const Vec4& v) { p->SetLocalScale(Vec3(v)); }, Vec4(to, 0), t);
}

Tween TweenModule::LocalScaleBy(Transform& t, const Vec3& by, double duration) {
  Transform* p = &t;
  return Direct(kAdditive, duration, [p] { return Vec4(p->localScale(), 0); },
                [p](const Vec4& v) { p->SetLocalScale(Vec3(v)); }, Vec4(by, 0), t);
}

Tween TweenModule::ShakePosition(Transform& t, double duration, float strength, int vibrato, float randomness,
                                 bool fade) {
  Transform* p = &t;
  return Bind(Shake([p] { return p->localPosition(); }, [p](const Vec3& v) { p->SetLocalPosition(v); }, duration,
                    strength, vibrato, randomness, fade),
              t);
}

// --- handles ---
// A handle reaches its node only while the serial matches, so stale handles never touch a
// reused slot. Settings act on any live node; control acts on roots only.

namespace {
const std::string kNoId;
}  // namespace

#define TWEEN_NODE_OR(fallback)                                 \
  TweenModule* module_ = TweenModule::Current();                \
  if (!module_) return fallback;                                \
  TweenModule::Impl& I = *module_->impl_;                       \
  TweenNode* n = I.Resolve(index_, serial_);                    \
  if (!n) return fallback

bool Tween::IsActive() const {
  TWEEN_NODE_OR(false);
  return true;
}

bool Tween::IsPlaying() const {
  TWEEN_NODE_OR(false);
  TweenNode* r = I.Root(n);
  return !r->killed && !r->paused;
}

bool Tween::IsSequence() const {
  TWEEN_NODE_OR(false);
  return n->kind == Kind::Sequence;
}

const std::string& Tween::id() const {
  TWEEN_NODE_OR(kNoId);
  return n->id;
}

const void* Tween::target() const {
  TWEEN_NODE_OR(nullptr);
  return n->target;
}

double Tween::duration() const {
  TWEEN_NODE_OR(0.0);
  return n->duration;
}

int Tween::completedLoops() const {
  TWEEN_NODE_OR(0);
  return n->parent == kNone ? n->loop : 0;
}

Tween& Tween::SetEase(Ease ease) { return SetEase(ease, 0, 0); }

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) { return SetEase(ease, overshootOrAmplitude, 0); }

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
  TWEEN_NODE_OR(*this);
  n->ease = ease;
  n->easeParam = amplitude;
  n->easePeriod = period;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  TWEEN_NODE_OR(*this);
  if (n->parent != kNone) {
    Log::Warn("tween: loops of a step are fixed once it joined its sequence");
    return *this;
  }
  n->loops = count < 0 ? -1 : std::max(1, count);
  n->loopType = type;
  return *this;
}

Tween& Tween::SetId(std::string_view id) {
  TWEEN_NODE_OR(*this);
  n->id.assign(id);
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  TWEEN_NODE_OR(*this);
  n->target = target;
  return *this;
}

Tween& Tween::SetLink(const Object& obj) {
  TWEEN_NODE_OR(*this);
  n->link = obj.lifeToken();
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  TWEEN_NODE_OR(*this);
  if (n->parent == kNone) n->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  TWEEN_NODE_OR(*this);
  n->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
  TWEEN_NODE_OR(*this);
  n->onStepComplete = std::move(fn);
  return *this;
}

void Tween::Pause() {
  TWEEN_NODE_OR();
  if (n->parent == kNone) n->paused = true;
}

void Tween::Play() {
  TWEEN_NODE_OR();
  if (n->parent == kNone) n->paused = false;
}

void Tween::Kill(bool complete) {
  TWEEN_NODE_OR();
  if (n->parent == kNone) I.Kill(index_, complete);
}

Sequence& Sequence::Append(const Tween& t) {
  TWEEN_NODE_OR(*this);
  I.AddStep(index_, serial_, t.index_, t.serial_, -1, false);
  return *this;
}

Sequence& Sequence::Join(const Tween& t) {
  TWEEN_NODE_OR(*this);
  I.AddStep(index_, serial_, t.index_, t.serial_, -1, true);
  return *this;
}

Sequence& Sequence::Insert(double atSeconds, const Tween& t) {
  TWEEN_NODE_OR(*this);
  I.AddStep(index_, serial_, t.index_, t.serial_, std::max(0.0, atSeconds), false);
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  TWEEN_NODE_OR(*this);
  TweenNode* s = I.OpenSequence(index_, serial_);
  if (!s) return *this;
  s->lastAt = s->duration;
  s->duration += std::max(0.0, seconds);
  return *this;
}

Sequence& Sequence::AppendRandomInterval(float minSeconds, float maxSeconds) {
  return AppendInterval(Random::Get().Range(minSeconds, maxSeconds));
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  TWEEN_NODE_OR(*this);
  TweenNode* s = I.OpenSequence(index_, serial_);
  if (!s) return *this;
  I.InsertItem(*s, s->duration, kNone, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(double atSeconds, std::function<void()> fn) {
  TWEEN_NODE_OR(*this);
  TweenNode* s = I.OpenSequence(index_, serial_);
  if (!s) return *this;
  atSeconds = std::max(0.0, atSeconds);
  I.InsertItem(*s, atSeconds, kNone, std::move(fn));
  s->duration = std::max(s->duration, atSeconds);
  return *this;
}

#undef TWEEN_NODE_OR

}  // namespace engine
