#pragma once
#include <array>
#include <vector>

#include "core/Entity.hpp"

namespace Quib::Application {

class Ball;

/// Sizes the field of a race, counts the bots spawned and passed, tells every ball its place
/// and fixes the top three with their finish times at the end.
class Race : public Entity {
 public:
  int track = 0;
  int count = 0;
  int createCount = 0;
  int destroyCount = 0;
  int trackDistance = 0;
  int updateTick = 0;
  /// The balls placed in the last update, rearmost first.
  std::vector<Ball*> balls;
  /// Slots 0-2: the leading three; slot 3: the player.
  std::array<Ball*, 4> ranking{};
  int rankCount = 0;

  static constexpr int kEndlessTrack = 241;
  static constexpr int kEndlessCount = 496;
  /// Only bots less than this far behind the player are ranked.
  static constexpr float kRankRange = 100.0f;

  virtual void OnMenu();
  virtual void OnGame() {}
  virtual void OnFinish() {}
  virtual void OnRevive() {}
  virtual void UpdateMenu() { UpdatePositions(); }
  virtual void UpdateFinish() { UpdatePositions(); }
  virtual void UpdateRevive() { UpdatePositions(); }
  /// Every 10th frame.
  virtual void UpdateGame();
  virtual void UpdatePositions();
  /// Orders the top three by place and gives them finish times around the player's.
  void CheckRanking();
  virtual void OnBallCreate() { ++createCount; }
  virtual void OnBallDestroy(bool passed);
  virtual int GetTrack() const { return track; }
  virtual int GetCount() const { return count; }
  virtual int GetCreate() const { return createCount; }
  virtual int GetDestroy() const { return destroyCount; }
  virtual int GetTrackDistance() const { return trackDistance; }
};

}  // namespace Quib::Application
