#pragma once
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/render/Mesh.hpp"

namespace engine {

/// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> mesh) : shared_(std::move(mesh)) {}

  /// The mesh shared with other objects.
  const std::shared_ptr<Mesh>& sharedMesh() const { return shared_; }
  /// Replaces the shared mesh and drops this object's own copy.
  void SetSharedMesh(std::shared_ptr<Mesh> m) {
    shared_ = std::move(m);
    own_.reset();
  }
  /// This object's own mesh: a copy of the shared one made on first call, so vertex colours
  /// written to it change this object only. Null without a mesh.
  Mesh* mesh() {
    if (!own_ && shared_) own_ = shared_->Clone();
    return own_.get();
  }
  /// What draws: the own copy if made, else the shared mesh.
  Mesh* drawMesh() const { return own_ ? own_.get() : shared_.get(); }

 private:
  std::shared_ptr<Mesh> shared_;
  std::shared_ptr<Mesh> own_;
};

}  // namespace engine
