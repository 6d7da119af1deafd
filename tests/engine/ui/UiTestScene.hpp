#pragma once
// A headless engine with the interface module and one canvas, plus helpers to lay out nodes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/platform/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine::test {

struct UiTestScene {
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(1);
  Input* input = Input::Install(*engine);
  UiSystem* ui = UiSystem::Install(*engine);
  GameObject* canvas = MakeCanvas();

  static GameObject* MakeCanvas() {
    GameObject* go = GameObject::CreateUI("Canvas");
    go->AddComponent<Canvas>();
    return go;
  }

  /// A node anchored at one point of its parent (centre by default), `size` wide and high.
  GameObject* Node(const std::string& name, Transform* parent, Vec2 pos, Vec2 size, Vec2 anchor = {0.5f, 0.5f},
                   Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* go = GameObject::CreateUI(name, parent ? parent : &canvas->transform());
    go->rectTransform()->Set(anchor, anchor, pivot, pos, size);
    return go;
  }
  /// The same with an Image that catches the finger.
  GameObject* ImageNode(const std::string& name, Transform* parent, Vec2 pos, Vec2 size,
                        Color color = Color(1, 1, 1, 1)) {
    GameObject* go = Node(name, parent, pos, size);
    go->AddComponent<Image>()->color = color;
    return go;
  }

  void Frame() { engine->Frame(Time::kFixedDeltaTime); }
  void Down(Vec2 p) { ui->HandlePointer({PointerAction::Down, p}); }
  void Move(Vec2 p) { ui->HandlePointer({PointerAction::Move, p}); }
  void Up(Vec2 p) { ui->HandlePointer({PointerAction::Up, p}); }
};

/// Records every pointer event it gets as "name:Event" into a shared log.
class EventRecorder : public Behaviour, public PointerHandler {
 public:
  explicit EventRecorder(std::vector<std::string>* log) : log_(log) {}
  void OnPointerEnter(const PointerEventData&) override { Add("Enter"); }
  void OnPointerExit(const PointerEventData&) override { Add("Exit"); }
  void OnPointerDown(const PointerEventData&) override { Add("Down"); }
  void OnPointerUp(const PointerEventData&) override { Add("Up"); }
  void OnPointerClick(const PointerEventData&) override { Add("Click"); }
  void OnPointerMove(const PointerEventData& e) override {
    Add("Move");
    lastMove = e;
  }
  PointerEventData lastMove;

 private:
  void Add(const char* what) { log_->push_back(gameObject().name() + ":" + what); }
  std::vector<std::string>* log_;
};

}  // namespace engine::test
