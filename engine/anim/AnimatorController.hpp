#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/anim/AnimClip.hpp"

namespace engine {

enum class AnimParamType { Bool, Int, Float, Trigger };

struct AnimParam {
  std::string name;
  AnimParamType type = AnimParamType::Bool;
  double defaultValue = 0;
};

/// One test of a parameter. A trigger passes `If` while set and is consumed when the
/// transition it belongs to is taken.
struct AnimCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;
  double threshold = 0;
};

/// A move to state `to` taken as soon as every condition holds (checked each update).
struct AnimTransition {
  std::string to;
  std::vector<AnimCondition> conditions;

  /// A bool that is true, or a trigger that is set.
  AnimTransition& If(std::string parameter);
  AnimTransition& IfNot(std::string parameter);
  AnimTransition& Greater(std::string parameter, double value);
  AnimTransition& Less(std::string parameter, double value);
  AnimTransition& Equals(std::string parameter, double value);
  AnimTransition& NotEqual(std::string parameter, double value);
};

struct AnimState {
  std::string name;
  AnimClip clip;
  /// State entered when the clip reaches its end (after the end's events); for a looping
  /// clip, at the end of the first pass. Empty: a clip that does not loop holds its end.
  std::string next;
  std::deque<AnimTransition> transitions;  // checked in the order added; the first that holds wins

  AnimState& OnEnd(std::string nextState) {
    next = std::move(nextState);
    return *this;
  }
  AnimTransition& AddTransition(std::string to);
};

/// A state machine of its own; layers are updated in order and later layers' tracks
/// override earlier ones on the same property.
struct AnimLayer {
  std::string name;
  std::deque<AnimState> states;
  /// State the layer starts in; empty means the first one added.
  std::string defaultState;

  AnimState& AddState(std::string stateName, AnimClip clip);
  /// Index of the state, or -1.
  int Find(const std::string& stateName) const;
  int DefaultIndex() const;
};

/// An animator's states, parameters and transitions, built in code and shared (as a
/// std::shared_ptr<const AnimatorController>) by every animator that plays it. References
/// returned by the builders stay valid as more are added.
class AnimatorController {
 public:
  AnimatorController();

  AnimatorController& AddBool(std::string name, bool defaultValue = false);
  AnimatorController& AddInt(std::string name, int defaultValue = 0);
  AnimatorController& AddFloat(std::string name, float defaultValue = 0);
  AnimatorController& AddTrigger(std::string name);

  /// Adds a state to layer 0.
  AnimState& AddState(std::string name, AnimClip clip) {
    return layers_.front().AddState(std::move(name), std::move(clip));
  }
  /// Adds a transition between two states of layer 0 (the state `from` must exist).
  AnimTransition& AddTransition(const std::string& from, std::string to);
  AnimLayer& AddLayer(std::string name);

  AnimLayer& layer(int i) { return layers_.at(static_cast<size_t>(i)); }
  const AnimLayer& layer(int i) const { return layers_.at(static_cast<size_t>(i)); }
  int layerCount() const { return static_cast<int>(layers_.size()); }
  const std::vector<AnimParam>& parameters() const { return params_; }
  /// Index of the parameter, or -1.
  int FindParameter(const std::string& name) const;

 private:
  AnimatorController& AddParam(std::string name, AnimParamType type, double value);
  std::vector<AnimParam> params_;
  std::deque<AnimLayer> layers_;
};

}  // namespace engine
