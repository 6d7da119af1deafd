#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Entity.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class AudioSource;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace Quib::Application {

/// Carries out the hub's state changes (shows and hides the screens, passes each event on to
/// the parts in a fixed order), runs the per-state frame steps, follows the player with the
/// main camera and owns the look of the world: scenery of the level and the drifting hue that
/// track pieces are coloured with. The hue is this node's local z, so the node stays at the
/// scene root without children.
class Environment : public Entity {
 public:
  /// One scenery family; entry i of every list belongs to variant i.
  struct Screen {
    std::shared_ptr<engine::Mesh> buildMesh;
    std::vector<std::shared_ptr<engine::Material>> buildMat;
    std::vector<std::shared_ptr<engine::Material>> planeMatF;
    std::vector<std::shared_ptr<engine::Material>> planeMatB;
    std::vector<engine::Color> fogColor;
    std::vector<engine::Color> shapeColor;
  };
  struct Audio {
    engine::AudioSource* music = nullptr;
  };

  Audio audio;
  /// Scenery root; its z goes back to 0 on entering the menu.
  Quib::Node* parent = nullptr;
  float saturation = 0.5f;
  float value = 1.0f;
  /// Scenery sets; sets 0 and 1 are used.
  std::vector<Screen> screens;
  engine::MeshRenderer* buildRenderer = nullptr;
  engine::MeshFilter* buildFilter = nullptr;
  engine::Color currentColor{1, 1, 1, 1};
  int32_t appliedLevel = -1;

  /// Bounds of the hue the drift moves within.
  static constexpr float kHueMin = 0.1f;
  static constexpr float kHueMax = 0.9f;
  /// Height of the camera above the height the player's ball asks it to follow.
  static constexpr float kCameraHeight = 2.2f;
  /// The camera trails the player by at most this much along the track.
  static constexpr float kCameraMaxLag = 10.0f;

  // Entry actions.
  virtual void OnMenu(int onlyScreens);
  virtual void OnGame();
  virtual void OnFinish(int result);
  /// Back in FINISH through the history (a store opened from the result screen closed): the
  /// result screens come back without the finish bookkeeping running a second time.
  virtual void ReturnToFinish();
  virtual void OnRevive();
  virtual void OnStore();
  virtual void OnItem();
  virtual void OnPromotion();
  void OnSetting();
  void OnNewBall(int ballIndex);
  void ChangeGameType();

  // Per-frame steps.
  virtual void UpdateMenu();
  virtual void UpdateGame();
  virtual void UpdateFinish();
  virtual void UpdateRevive();
  virtual void UpdatePromotion() {}
  virtual void UpdateHome() {}

  // Theme.
  virtual engine::Color GetColor(int index) const { return currentColor; }
  virtual float GetColorH() const;
  virtual float GetColorS() const { return saturation; }
  virtual float GetColorV() const { return value; }
  /// English ordinal suffix of a place: "st", "nd", "rd" or "th".
  static std::string PositionIndex(int place);

  /// The hub's Reset, then the level's scenery.
  virtual void Reset();
  void UpdateEnvironment();
  virtual void StartDrift();
  virtual void RestartDrift();
  void DriftDone();
  void BeginGame();
  void ShowReviveScreen();

  /// The camera follow (every frame, in every state).
  void Update() override;

 private:
  void NewHue();
};

}  // namespace Quib::Application
