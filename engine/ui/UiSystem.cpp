#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Batch2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

namespace {

UiSystem* g_current = nullptr;

// Which interface roles a component's class plays, worked out once per class: the walks below
// visit every component of every active interface node on each finger move, and a dynamic_cast
// that fails climbs the whole class tree (comparing type names) every time.
struct Roles {
  bool graphic = false;
  bool group = false;
  bool mask = false;
  bool text = false;
};

Roles RolesOf(const Component& c) {
  static std::vector<std::pair<const std::type_info*, Roles>> known;
  const std::type_info* type = &typeid(c);
  for (const auto& [t, roles] : known)
    if (t == type) return roles;
  Roles r;
  r.graphic = dynamic_cast<const Graphic*>(&c) != nullptr;
  r.group = dynamic_cast<const CanvasGroup*>(&c) != nullptr;
  r.mask = dynamic_cast<const Mask*>(&c) != nullptr;
  r.text = dynamic_cast<const Text*>(&c) != nullptr;
  known.emplace_back(type, r);
  return r;
}

// What the groups and masks above a node say about it.
struct WalkState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocks = true;
  bool clipped = false;
  Rect clip;
};

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Visits the graphics under `t` in drawing order (parents before children, siblings in order).
// `skipInvisible` leaves out subtrees faded to nothing, which the finger still hits.
template <class F>
void Walk(const Transform& t, WalkState s, bool skipInvisible, F& visit) {
  const GameObject& go = t.gameObject();
  if (!go.activeInHierarchy() || go.destroyRequested()) return;
  const RectTransform* rt = go.rectTransform();
  bool mask = false;
  bool graphics = false;
  for (const auto& c : go.components()) {
    if (!c->isActiveAndEnabled()) continue;
    const Roles roles = RolesOf(*c);
    graphics = graphics || roles.graphic;
    if (roles.group) {
      const auto* g = static_cast<const CanvasGroup*>(c.get());
      s.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
      s.interactable = s.interactable && g->interactable;
      s.blocks = s.blocks && g->blocksRaycasts;
    } else if (roles.mask) {
      mask = true;
    }
  }
  if (skipInvisible && s.alpha <= 0.0f) return;
  if (rt && graphics) {
    for (const auto& c : go.components())
      if (c->isActiveAndEnabled() && RolesOf(*c).graphic) visit(*static_cast<Graphic*>(c.get()), s);
  }
  if (mask && rt) {
    const Rect b = CanvasBounds(*rt);
    s.clip = s.clipped ? Intersect(s.clip, b) : b;
    s.clipped = true;
  }
  for (const Transform* child : t.children()) Walk(*child, s, skipInvisible, visit);
}

template <class F>
void WalkCanvases(bool skipInvisible, F&& visit) {
  for (Canvas* canvas : Canvas::Active()) Walk(canvas->transform(), WalkState{}, skipInvisible, visit);
}

template <class I>
bool HasActive(const GameObject& go) {
  for (const auto& c : go.components())
    if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
  return false;
}

// The nearest object, from `go` up, that has an active handler of kind I.
template <class I>
GameObject* NearestWith(GameObject* go) {
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
    if (HasActive<I>(t->gameObject())) return &t->gameObject();
  return nullptr;
}

bool Interactable(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (c->isActiveAndEnabled() && RolesOf(*c).group && !static_cast<const CanvasGroup*>(c.get())->interactable)
        return false;
  return true;
}

// Calls `fn` on every active handler of kind I on `go`. Handlers may deactivate or destroy
// anything, so each one is checked again right before its call.
template <class I, class Fn>
void Send(GameObject* go, bool needsInteractable, Fn&& fn) {
  if (!go || !go->activeInHierarchy() || (needsInteractable && !Interactable(*go))) return;
  // Held-finger repeats send every physics step: the usual few handlers sit in a local array.
  constexpr size_t kInline = 8;
  Ref<Component> inlineTargets[kInline];
  std::vector<Ref<Component>> moreTargets;
  size_t n = 0;
  for (const auto& c : go->components()) {
    if (!c->isActiveAndEnabled() || !dynamic_cast<I*>(c.get())) continue;
    if (n < kInline)
      inlineTargets[n++] = c.get();
    else
      moreTargets.emplace_back(c.get());
  }
  auto call = [&](const Ref<Component>& ref) {
    Component* c = ref.get();
    if (c && c->isActiveAndEnabled()) fn(*dynamic_cast<I*>(c));
  };
  for (size_t i = 0; i < n; ++i) call(inlineTargets[i]);
  for (const auto& ref : moreTargets) call(ref);
}

}  // namespace

Rect CanvasBounds(const RectTransform& rt) {
  Vec3 corners[4];
  rt.GetWorldCorners(corners);
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec3& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

UiSystem::UiSystem() : Module(kOrder) { g_current = this; }

UiSystem::~UiSystem() {
  LeaveRenderer();
  if (g_current == this) g_current = nullptr;
}

UiSystem* UiSystem::Install(Engine& engine) { return engine.AddModule(std::make_unique<UiSystem>()); }

UiSystem& UiSystem::Get() {
  assert(g_current && "no UiSystem installed");
  return *g_current;
}

UiSystem* UiSystem::TryGet() { return g_current; }

UiSystem::Hit UiSystem::Raycast(Vec2 p) const {
  Hit hit;
  WalkCanvases(false, [&](Graphic& g, const WalkState& s) {
    if (!g.raycastTarget || !s.blocks) return;
    if (s.clipped && !s.clip.Contains(p)) return;
    if (!g.ContainsCanvasPoint(p)) return;
    hit.graphic = &g;  // later in drawing order is on top
    hit.interactable = s.interactable;
  });
  return hit;
}

// ---------------------------------------------------------------- pointer routing

PointerEventData UiSystem::Data(Vec2 delta) const {
  PointerEventData d;
  d.position = position_;
  d.pressPosition = pressPosition_;
  d.delta = delta;
  d.target = under_.get();
  return d;
}

void UiSystem::HandlePointer(const PointerEvent& e) {
  switch (e.action) {
    case PointerAction::Down: Down(e.position); break;
    case PointerAction::Move: Move(e.position); break;
    case PointerAction::Up: Up(e.position); break;
  }
}

void UiSystem::Down(Vec2 p) {
  if (pressed_) Up(position_);  // a lost release: finish the old press first
  pressed_ = true;
  dragging_ = false;
  pressPosition_ = position_ = lastRepeat_ = p;
  const Hit hit = Raycast(p);
  GameObject* target = hit.graphic ? &hit.graphic->gameObject() : nullptr;
  under_ = target;
  // A target in a non-interactable group swallows the press: nothing under it gets it either.
  GameObject* handler = hit.interactable ? NearestWith<PointerHandler>(target) : nullptr;
  drag_ = hit.interactable ? NearestWith<DragHandler>(target) : nullptr;
  press_ = handler;
  hover_ = handler;
  clickable_ = handler != nullptr;
  const PointerEventData d = Data({0, 0});
  Send<PointerHandler>(hover_.get(), true, [&](PointerHandler& h) { h.OnPointerEnter(d); });
  Send<PointerHandler>(press_.get(), true, [&](PointerHandler& h) { h.OnPointerDown(d); });
}

void UiSystem::Move(Vec2 p) {
  if (!pressed_) return;  // no hover: a finger that is not down is nowhere
  const Vec2 delta = p - position_;
  position_ = p;
  const Hit hit = Raycast(p);
  under_ = hit.graphic ? &hit.graphic->gameObject() : nullptr;
  const PointerEventData d = Data(delta);

  if (drag_ && !dragging_ && glm::length(p - pressPosition_) >= dragThreshold) {
    dragging_ = true;
    // The scroll view takes the finger over: the pressed widget is released without a click.
    if (press_ && press_.get() != drag_.get()) {
      Send<PointerHandler>(press_.get(), false, [&](PointerHandler& h) { h.OnPointerUp(d); });
      press_.reset();
      clickable_ = false;
    }
    Send<DragHandler>(drag_.get(), true, [&](DragHandler& h) { h.OnBeginDrag(d); });
  }
  if (dragging_) Send<DragHandler>(drag_.get(), true, [&](DragHandler& h) { h.OnDrag(d); });

  GameObject* over = hit.interactable ? NearestWith<PointerHandler>(under_.get()) : nullptr;
  if (over != hover_.get()) {
    Ref<GameObject> left = hover_;
    hover_ = over;
    Send<PointerHandler>(left.get(), false, [&](PointerHandler& h) { h.OnPointerExit(d); });
    Send<PointerHandler>(hover_.get(), true, [&](PointerHandler& h) { h.OnPointerEnter(d); });
  }
}

void UiSystem::Up(Vec2 p) {
  if (!pressed_) return;
  if (p != position_) Move(p);
  pressed_ = false;
  const PointerEventData d = Data({0, 0});
  Ref<GameObject> press = press_, hover = hover_, drag = drag_;
  const bool click = clickable_ && press && press.get() == hover.get();
  const bool dragged = dragging_;
  press_.reset();
  hover_.reset();
  drag_.reset();
  dragging_ = false;
  clickable_ = false;
  Send<PointerHandler>(press.get(), false, [&](PointerHandler& h) { h.OnPointerUp(d); });
  if (click) Send<PointerHandler>(press.get(), true, [&](PointerHandler& h) { h.OnPointerClick(d); });
  if (dragged) Send<DragHandler>(drag.get(), false, [&](DragHandler& h) { h.OnEndDrag(d); });
  Send<PointerHandler>(hover.get(), false, [&](PointerHandler& h) { h.OnPointerExit(d); });
  under_.reset();
}

void UiSystem::OnFrameBegin() {
  Input* input = Input::TryGet();
  if (!input) return;
  frameEvents_.assign(input->events().begin(), input->events().end());
  for (const PointerEvent& e : frameEvents_) HandlePointer(e);
}

void UiSystem::OnFixedStep() {
  if (!pressed_ || !press_) return;
  const PointerEventData d = Data(position_ - lastRepeat_);
  lastRepeat_ = position_;
  Send<PointerHandler>(press_.get(), true, [&](PointerHandler& h) { h.OnPointerMove(d); });
}

// ---------------------------------------------------------------- drawing (list)

void UiSystem::BuildDrawList(UiDrawList& out) const {
  // A text laid out late in the walk can grow a font's atlas, which moves the uvs of texts
  // already collected: collect again then (rare; the atlas only grows).
  std::vector<std::pair<Font*, uint64_t>>& fonts = drawFonts_;
  for (int attempt = 0; attempt < 3; ++attempt) {
    fonts.clear();
    BuildDrawListOnce(out, fonts);
    bool stale = false;
    for (auto& [font, version] : fonts) stale = stale || font->atlasVersion() != version;
    if (!stale) return;
  }
}

void UiSystem::BuildDrawListOnce(UiDrawList& out, std::vector<std::pair<Font*, uint64_t>>& fonts) const {
  out.Clear();
  std::vector<UiVertex>& local = drawVertices_;
  WalkCanvases(true, [&](Graphic& g, const WalkState& s) {
    if (s.clipped && (s.clip.width <= 0 || s.clip.height <= 0)) return;
    if (RolesOf(g).text) {
      Font* f = &static_cast<Text&>(g).font();
      if (std::none_of(fonts.begin(), fonts.end(), [&](const auto& p) { return p.first == f; }))
        fonts.emplace_back(f, f->atlasVersion());
    }
    local.clear();
    g.BuildMesh(local);
    if (local.empty()) return;
    const Mat4& m = g.transform().localToWorld();
    Texture* tex = g.mainTexture();
    const size_t first = out.vertices.size();
    for (UiVertex v : local) {
      const Vec4 w = m * Vec4(v.position, 0.0f, 1.0f);
      v.position = {w.x, w.y};
      v.color.a *= s.alpha;
      out.vertices.push_back(v);
    }
    UiDrawBatch* last = out.batches.empty() ? nullptr : &out.batches.back();
    const bool sameClip = last && last->clipped == s.clipped &&
                          (!s.clipped || (last->clip.x == s.clip.x && last->clip.y == s.clip.y &&
                                          last->clip.width == s.clip.width && last->clip.height == s.clip.height));
    if (last && last->texture == tex && sameClip) {
      last->count += local.size();
    } else {
      out.batches.push_back({tex, first, local.size(), s.clipped, s.clip});
    }
  });
}

}  // namespace engine
