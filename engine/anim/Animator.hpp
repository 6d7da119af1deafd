#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class Transform;

/// Where a layer of an animator is.
struct AnimatorStateInfo {
  std::string name;           ///< empty without a controller
  double time = 0;            ///< seconds into the current pass of the clip
  double length = 0;          ///< the clip's duration
  double normalizedTime = 0;  ///< passes completed plus the fraction of this one
  bool loop = false;
};

/// Plays an AnimatorController on its object: the current state's clip drives the tracked
/// objects, its events call the handlers registered here, and transitions follow the
/// parameters. The AnimSystem advances it each frame in scaled time (or unscaled).
///
/// Events fire exactly once per pass of a clip, in time order, also when one frame steps
/// over several of them (or over whole loops): an event at 0 fires when the pass starts,
/// one at the clip's end when the pass reaches it. A handler may Play, set parameters or
/// deactivate objects; the rest of that update is then dropped.
///
/// Deactivating the object (or disabling the animator) resets it: default states from
/// time 0, parameters to their defaults.
class Animator : public Behaviour {
 public:
  Animator();
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  /// Advances in unscaled time, so it plays on while the game's time scale is 0.
  bool updateUnscaled = false;

  /// Replaces the controller and starts its default states from time 0.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  /// Starts `state` at `normalizedTime` (0 to 1 of the clip) on `layer` (-1: the first layer
  /// that has the state). An empty name restarts the layer's current state (layer -1: 0).
  /// Playing the current state again restarts it. Unknown states are ignored with a warning.
  void Play(const std::string& state = {}, int layer = -1, double normalizedTime = 0);
  /// The same, starting `seconds` into the clip.
  void PlayAtTime(const std::string& state, double seconds, int layer = -1);

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  /// Sets a trigger; it stays set until a transition consumes it or ResetTrigger.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const;

  using EventHandler = std::function<void(const AnimEvent&)>;
  /// Runs `handler` for every event whose function is `function` (replaces an earlier one).
  void SetHandler(const std::string& function, EventHandler handler);
  void SetHandler(const std::string& function, std::function<void()> handler);
  /// Adds every handler of the map, replacing those of the same names.
  void SetHandlers(const std::map<std::string, EventHandler>& handlers);
  void RemoveHandler(const std::string& function);

  AnimatorStateInfo currentStateInfo(int layer = 0) const;
  /// Name of the current state of `layer` (empty without a controller).
  const std::string& currentState(int layer = 0) const;
  bool IsInState(const std::string& state, int layer = 0) const { return currentState(layer) == state; }

  /// Advances by `dt` seconds: transitions, time, events, then the tracks. The AnimSystem
  /// calls it each frame for every active animator.
  void Advance(double dt);

  /// Every animator that exists, in creation order.
  static const std::vector<Animator*>& All();

 protected:
  void OnDisable() override;

 private:
  friend class AnimSystem;
  /// Advances every active animator; animators made meanwhile start next frame.
  static void AdvanceAll(double scaledDt, double unscaledDt);

  struct LayerState {
    int state = -1;
    double time = 0;    // seconds into the current pass
    int passes = 0;     // passes completed in this state
    bool fresh = true;  // the pass has not been advanced yet: events at its start are due
    bool ended = false;
  };
  struct Param {
    AnimParamType type;
    double value;
  };

  void ResetToDefaults();
  void Enter(int layer, int state, double time);
  void PlayImpl(const std::string& state, int layer, double at, bool normalized);
  /// Runs the update of one layer; false when a handler changed the animator under it.
  bool AdvanceLayer(int layer, double dt);
  /// Fires the events of the current pass between the layer's time and `to`.
  bool FireEvents(int layer, double to);
  bool TakeTransition(int layer);
  bool Holds(const AnimCondition& c) const;
  void ApplyTracks();
  GameObject* Target(const std::string& path);
  Param* FindParam(const std::string& name, AnimParamType type);
  const Param* FindParam(const std::string& name) const;
  bool Unchanged(uint64_t generation) const { return generation == generation_ && isActiveAndEnabled(); }

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<LayerState> layers_;
  std::vector<Param> params_;
  std::map<std::string, EventHandler> handlers_;
  std::map<std::string, Ref<GameObject>> targets_;
  std::set<std::string> warned_;  // each missing handler or target is reported once
  uint64_t generation_ = 0;       // bumped whenever the state changes outside the time flow
  uint64_t appliedGeneration_ = ~0ull;
  std::vector<std::pair<int, double>> applied_;  // state and time last written to the targets
};

}  // namespace engine
