#pragma once
#include <string>
#include <vector>

#include "core/Entity.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

namespace Quib::Application {

class Components;
class LevelData;
class Scenario;
class Scenarious;
namespace Generators {
class Plane;
class Boost;
class Bot;
class SignGen;
}  // namespace Generators

/// Road types the level data is asked about.
enum class GenRoadType : int { None = 0, Menu = 1, Race = 2 };

/// (Inside node classes the name Components means the component cache of Quib::Base: the
/// item-generator base is spelled Application::Components here.)
///
/// Lays the track ahead of the camera while a race is on screen: drives the item generators
/// every frame, cuts the road into segments, decides at each segment end whether the road breaks
/// into a fall or jump gap, and keeps a box under the current segment whose height tells the
/// racers that they fell out of the track.
class Generator : public Entity {
 public:
  /// The item generators it drives (a slot left empty is skipped). The mile-sign generator is
  /// held here but not run: the loop lays no sign rows.
  struct RaceItems {
    Generators::Plane* plane = nullptr;
    Generators::Boost* boost = nullptr;
    Generators::Bot* bot = nullptr;
    Application::Components* dust = nullptr;
    Application::Components* decoration = nullptr;
    Scenarious* scenarious = nullptr;
    Scenario* coin = nullptr;
    Generators::SignGen* signGen = nullptr;
    Scenario* scenarioFly = nullptr;
    Scenario* scenarioWord = nullptr;
  };

  LevelData* levelData = nullptr;
  RaceItems raceItems;
  engine::Transform* raceColliderTrans1 = nullptr;
  engine::BoxCollider* raceCollider1 = nullptr;
  engine::Transform* raceColliderTrans2 = nullptr;
  engine::BoxCollider* raceCollider2 = nullptr;
  /// The race collider of the current segment; racers more than 10 below it are out.
  engine::Transform* curRaceColliderTrans = nullptr;
  /// Every generator lays pieces only while its cursor is less than this ahead of the camera.
  float raceDistance = 250.0f;
  /// Where the next segment starts.
  engine::Vec3 position{0, 0, 0};
  /// The cursor at the start of the current segment.
  engine::Vec3 planePosition{0, 0, 0};
  /// z at which the current segment ends.
  float nextChangePos = 0;
  /// The current segment ends in a gap.
  bool breakRoad = false;
  int roadLength = 1000;
  int colliderIndex = 0;

  /// A gap is only laid past this level.
  static constexpr int kGapMinLevel = 10;
  /// Chance of a gap at a segment end, in percent.
  static constexpr int kGapChance = 30;
  /// No gap within this distance of the finish.
  static constexpr float kGapFinishMargin = 600.0f;
  /// With a gap ahead, the scenario loop stops when no more than this is left of the segment.
  static constexpr float kGapStopLength = 80.0f;
  /// A fall gap drops the road by 80 and moves it 40 on; a jump gap only moves it 40 on.
  static constexpr float kFallDrop = 80.0f;
  static constexpr float kGapLength = 40.0f;
  /// After a gap the next section starts this much further on.
  static constexpr float kGapSectionOffset = 200.0f;
  /// The mile text shows the distance in steps of this.
  static constexpr float kMileStep = 2000.0f;
  /// Safety net of one frame's generation: no generator is run more often than this.
  static constexpr int kMaxStepsPerFrame = 100000;

  virtual void OnMenu();
  virtual void OnGame() {}
  virtual void OnFinish() {}
  virtual void OnRevive() { Reset(); }
  virtual void UpdateMenu() { UpdateComponents(); }
  virtual void UpdateGame() { UpdateComponents(); }
  virtual void UpdateRevive() { UpdateComponents(); }
  virtual void UpdateFinish() { UpdateComponents(); }

  /// One frame of generation.
  void UpdateComponents();
  /// Restarts generation at z = 0.
  void Reset();
  /// Re-anchors every item generator at the cursor and opens the next segment.
  void NextRoad();
  /// Room left for scenarios in the current segment (also bounded by the finish).
  float GetCurRoadLength() const;
  bool IsBreakRoad() const { return breakRoad; }
  /// Sizes and places the race collider of the current segment.
  void PlaceRaceCollider();
  /// Whether the current segment ends in a gap: only at its end, before the finish piece, with
  /// the sections caught up, past level 10, on a 30 % roll, not within 600 of the finish and not
  /// while the player flies.
  void DecideBreakRoad();

  /// Every editor value of the generator and its item generators that would stall generation;
  /// empty when the scene may load.
  std::vector<std::string> Validate() const;

  /// Runs `generator` as the loop does: Create, then again while State() holds and the cursor
  /// moved. Returns how many steps ran.
  static int Run(Application::Components* generator);

 private:
  void RunScenarios();
  void ChangeSegment();
  float FinishDistance() const;
};

}  // namespace Quib::Application
