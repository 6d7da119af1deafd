#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Elements.hpp"
#include "core/Entity.hpp"
#include "core/GameState.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Camera;
}
namespace Quib::Post {
class Grayscale;
}

namespace Quib::Application {

class Character;
class Control;
class Counter;
class Curvature;
class Environment;
class Generator;
class LevelData;
class Race;
namespace Screens {
class Menu;
class Game;
class Finish;
class Revive;
class Store;
class Task;
class Msg;
class Promotion;
}  // namespace Screens
namespace Popups {
class NewBall;
class Setting;
}  // namespace Popups

/// The camera rig.
struct Cameras {
  /// Parent of the main camera (lowered for some track sections).
  Quib::Node* mainParent = nullptr;
  /// The main camera's node: every look-ahead and recycle rule measures from its world z.
  Quib::Node* main = nullptr;
  /// The interface camera's node.
  Quib::Node* ui = nullptr;
  /// The game view's camera (field of view, background colour).
  engine::Camera* camera = nullptr;
  Quib::Post::Grayscale* grayscale = nullptr;
  /// While set, neither the environment nor the touch control moves the main camera.
  bool pauseFallow = false;
};

struct ScreenRefs {
  Screens::Menu* menu = nullptr;
  Screens::Game* game = nullptr;
  Screens::Finish* finish = nullptr;
  Screens::Revive* revive = nullptr;
  Screens::Store* store = nullptr;
  Screens::Task* task = nullptr;
  Screens::Msg* msgUi = nullptr;
  Screens::Promotion* promotion = nullptr;
};

struct PopupRefs {
  Popups::NewBall* newBall = nullptr;
  Popups::Setting* setting = nullptr;
};

/// The hub: owns the game state and the per-frame dispatch, and links every part of the game.
/// Reached as Controller::Instance() or through every entity's `controller`.
class Controller : public Entity {
 public:
  Cameras cameras;
  Control* control = nullptr;
  Counter* counter = nullptr;
  Curvature* curvature = nullptr;
  Race* race = nullptr;
  Generator* generator = nullptr;
  Environment* environment = nullptr;
  Character* character = nullptr;
  Elements elements;
  ScreenRefs screens;
  PopupRefs popups;
  LevelData* levelData = nullptr;
  GameState state = GameState::NONE;
  /// The state before the last change: one step of history.
  GameState p = GameState::NONE;
  GameType gameType = GameType::NORMAL;
  /// Read by the game screen to pick its show and hide durations.
  bool turnScene = true;
  /// Set by the result screen; read by the menu.
  bool needShowMenu = true;

  /// Called after every state change made by ChangeState, with the old and the new state.
  std::vector<std::function<void(GameState, GameState)>> stateListeners;

  static Controller* Instance();

  /// NONE goes back to the previous state; the current state changes nothing. Otherwise the old
  /// state becomes `p` and the new state's entry action runs with `argument` (MENU: nonzero
  /// shows the menu screens only; FINISH: 1 = won; STORE: 2 = the item list).
  virtual void ChangeState(GameState state, int argument = 0);
  /// Clears every element pool.
  virtual void Reset();
  virtual void ShowMsg(const std::string& text);
  void AddCoinAni(int amount);
  virtual void ShowRemoveAd() {}
  void playVibrateOneShot();
  virtual void ChangeGameType(GameType type);

  /// Pointer position in screen pixels, origin bottom left.
  virtual engine::Vec2 GetMousePosition() const;
  /// Whether the pointer is held.
  virtual bool GetMouseState() const;
  virtual float GetWidth() const;
  virtual float GetHeight() const;
  /// A box centred on the origin as big as the game camera's orthographic view.
  struct CameraBounds {
    engine::Vec3 center{0, 0, 0};
    engine::Vec3 size{0, 0, 0};
  };
  virtual CameraBounds GetCameraBounds() const;
  virtual engine::Vec2 GetBoundsMin() const;
  virtual engine::Vec2 GetBoundsMax() const;

  void EnterFirstState();
  void EnterMenu(int argument);
  void EnterStore(int argument);
  virtual void EnterPromotion(int argument);
  virtual void UpdatePromotionState();
  /// The per-frame dispatch of the current state.
  void UpdateState();

  /// Seconds after start at which the first state is entered.
  static constexpr double kFirstStateDelay = 0.01;

  void OnStart() override;
  void OnRelease() override;

  void Update() override { UpdateState(); }
};

}  // namespace Quib::Application
