#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Module.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/platform/Input.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace engine {

class Batch2D;
class Canvas;
class Engine;
class Font;
class Renderer;
class GameObject;

/// A run of interface quads drawn with one texture and one clip rectangle.
struct UiDrawBatch {
  Texture* texture = nullptr;  ///< null: white
  size_t first = 0;            ///< first vertex
  size_t count = 0;            ///< vertices, four per quad
  bool clipped = false;
  Rect clip;  ///< canvas units, when clipped
};

/// Everything the canvases draw this frame, back to front, in canvas units with final colours.
struct UiDrawList {
  std::vector<UiVertex> vertices;
  std::vector<UiDrawBatch> batches;
  void Clear() {
    vertices.clear();
    batches.clear();
  }
};

/// The interface module: routes this frame's pointer events to the widgets (OnFrameBegin),
/// repeats the held finger's move event every physics step (OnFixedStep), and draws the
/// canvases over the 3D scene at the end of the frame. Everything but the drawing itself runs
/// headless.
class UiSystem : public Module {
 public:
  static constexpr int kOrder = 10;
  UiSystem();
  ~UiSystem() override;

  /// Adds a new UiSystem to the engine and returns it.
  static UiSystem* Install(Engine& engine);
  /// The current UiSystem; Get() requires one.
  static UiSystem& Get();
  static UiSystem* TryGet();

  /// Finger travel (virtual pixels) after which a press inside a scroll view becomes its drag.
  float dragThreshold = 20.0f;

  /// The topmost raycast target under a canvas point and whether its groups let it take events.
  struct Hit {
    Graphic* graphic = nullptr;
    bool interactable = false;
  };
  Hit Raycast(Vec2 canvasPoint) const;

  /// Routes one pointer event at once (OnFrameBegin does this for Input's events of the frame).
  void HandlePointer(const PointerEvent& e);
  bool pointerHeld() const { return pressed_; }
  /// The object whose handlers got the current press, while it is held (null once a drag took it).
  GameObject* pressedObject() const { return press_.get(); }

  /// Collects what the enabled canvases draw, back to front.
  void BuildDrawList(UiDrawList& out) const;
  /// Draws the canvases into the current GL viewport (the renderer's overlay pass calls it).
  void Draw();

  void OnFrameBegin() override;
  void OnFixedStep() override;
  /// Joins the renderer's overlay pass (once per renderer); the renderer then calls Draw.
  void OnRender() override;

 private:
  void Down(Vec2 p);
  void Move(Vec2 p);
  void Up(Vec2 p);
  PointerEventData Data(Vec2 delta) const;
  void BuildDrawListOnce(UiDrawList& out, std::vector<std::pair<Font*, uint64_t>>& fonts) const;
  void LeaveRenderer();

  bool pressed_ = false;
  bool dragging_ = false;
  bool clickable_ = false;
  Vec2 pressPosition_{0, 0};
  Vec2 position_{0, 0};
  Vec2 lastRepeat_{0, 0};
  Ref<GameObject> under_;  // object of the graphic under the finger
  Ref<GameObject> press_;
  Ref<GameObject> hover_;
  Ref<GameObject> drag_;
  /// This frame's pointer events, copied so handlers may push new ones; kept to reuse its storage.
  std::vector<PointerEvent> frameEvents_;
  UiDrawList drawList_;
  // Scratch of BuildDrawList, kept for its storage: the list is built every drawn frame.
  mutable std::vector<std::pair<Font*, uint64_t>> drawFonts_;
  mutable std::vector<UiVertex> drawVertices_;
  std::unique_ptr<Batch2D> batch_;
  Renderer* overlayOwner_ = nullptr;
  int overlayId_ = 0;
};

/// Screen-aligned bounds of a RectTransform in canvas units.
Rect CanvasBounds(const RectTransform& rt);

}  // namespace engine
