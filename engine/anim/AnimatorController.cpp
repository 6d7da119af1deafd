/*
 * Builds the data an animator plays: layers of states, their transitions, and a list of
 * parameters. The builders append to a container and return a reference for chained calls. States,
 * transitions and layers sit in deques, where adding at the end leaves earlier elements in place,
 * so those references stay usable while building goes on. States refer to each other by name, and
 * only the source of a transition is looked up at once.
 */
#include "engine/anim/AnimatorController.hpp"

#include <stdexcept>

namespace engine {

namespace {
AnimTransition& Add(AnimTransition& t, std::string parameter, AnimCondition::Mode mode, double value) {
  t.conditions.push_back({std::move(parameter), mode, value});
  return t;
}
}  // namespace

AnimTransition& AnimTransition::If(std::string p) { return Add(*this, std::move(p), AnimCondition::Mode::If, 0); }
AnimTransition& AnimTransition::IfNot(std::string p) { return Add(*this, std::move(p), AnimCondition::Mode::IfNot, 0); }
AnimTransition& AnimTransition::Greater(std::string p, double v) {
  return Add(*this, std::move(p), AnimCondition::Mode::Greater, v);
}
AnimTransition& AnimTransition::Less(std::string p, double v) {
  return Add(*this, std::move(p), AnimCondition::Mode::Less, v);
}
AnimTransition& AnimTransition::Equals(std::string p, double v) {
  return Add(*this, std::move(p), AnimCondition::Mode::Equals, v);
}
AnimTransition& AnimTransition::NotEqual(std::string p, double v) {
  return Add(*this, std::move(p), AnimCondition::Mode::NotEqual, v);
}

AnimTransition& AnimState::AddTransition(std::string to) {
  transitions.emplace_back();
  transitions.back().to = std::move(to);
  return transitions.back();
}

// Duplicate names are accepted, but Find returns the first match, so a later state of the same
// name can't be found by name.
AnimState& AnimLayer::AddState(std::string stateName, AnimClip clip) {
  states.emplace_back();
  states.back().name = std::move(stateName);
  states.back().clip = std::move(clip);
  return states.back();
}

int AnimLayer::Find(const std::string& stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimLayer::DefaultIndex() const {
  if (states.empty()) return -1;
  if (defaultState.empty()) return 0;
  const int i = Find(defaultState);
  // An unknown default falls back to the first state, so -1 means only that the layer is empty.
  return i >= 0 ? i : 0;
}

// Layer 0 has to exist from the start, because AddState and AddTransition use layers_.front()
// without a check.
AnimatorController::AnimatorController() { layers_.emplace_back().name = "Base"; }

AnimatorController& AnimatorController::AddParam(std::string name, AnimParamType type, double value) {
  const int i = FindParameter(name);
  if (i >= 0) {
    // Declaring a name again overwrites its entry in place, so indices stay stable:
    // AddInt("speed", 1) followed by AddFloat("speed", 2.5f) leaves one Float parameter with
    // default 2.5.
    params_[static_cast<size_t>(i)] = {std::move(name), type, value};
  } else {
    params_.push_back({std::move(name), type, value});
  }
  return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool v) {
  return AddParam(std::move(name), AnimParamType::Bool, v ? 1 : 0);
}
AnimatorController& AnimatorController::AddInt(std::string name, int v) {
  return AddParam(std::move(name), AnimParamType::Int, v);
}
AnimatorController& AnimatorController::AddFloat(std::string name, float v) {
  return AddParam(std::move(name), AnimParamType::Float, v);
}
AnimatorController& AnimatorController::AddTrigger(std::string name) {
  return AddParam(std::move(name), AnimParamType::Trigger, 0);
}

AnimTransition& AnimatorController::AddTransition(const std::string& from, std::string to) {
  AnimLayer& base = layers_.front();
  const int i = base.Find(from);
  // Throws before anything changes. The target name is stored unchecked, so its state may be added
  // later.
  if (i < 0) throw std::invalid_argument("animator: no state '" + from + "' to add a transition from");
  return base.states[static_cast<size_t>(i)].AddTransition(std::move(to));
}

AnimLayer& AnimatorController::AddLayer(std::string name) {
  layers_.emplace_back().name = std::move(name);
  return layers_.back();
}

int AnimatorController::FindParameter(const std::string& name) const {
  for (size_t i = 0; i < params_.size(); ++i)
    if (params_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
