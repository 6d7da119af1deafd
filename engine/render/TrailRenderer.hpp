#pragma once
#include <memory>
#include <vector>

#include "engine/render/Renderable.hpp"

namespace engine {

/// A streak behind a moving object: after each frame's moves (LateUpdate) it records the object's
/// world position when it moved at least `minVertexDistance` since the last point, and forgets
/// points older than `time` seconds (scaled game time). Drawn as a camera-facing strip from the
/// oldest point to the object, its width and colour running from start (at the object) to end
/// (the oldest point), so an end colour with alpha 0 fades the tail out. The points are kept
/// headless as well.
class TrailRenderer : public Renderable {
 public:
  struct Point {
    Vec3 position;
    double time;
  };

  TrailRenderer();

  /// Seconds a point lives.
  float time = 0.5f;
  float startWidth = 0.5f;
  float endWidth = 0.0f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;
  /// While false no points are added (the existing ones still age out).
  bool emitting = true;

  /// Erases every point; the next one starts where the object is then, so no streak joins the old
  /// and the new position.
  void Clear();
  /// Adds a point now, whatever the distance.
  void AddPosition(const Vec3& world);
  int positionCount() const { return static_cast<int>(count_); }
  /// Point `i`, oldest first; throws std::out_of_range outside [0, positionCount()).
  Vec3 GetPosition(int i) const;
  /// A copy of the points, oldest first.
  std::vector<Point> points() const;
  /// Ages points out and samples the object's position at game time `now` (LateUpdate runs it).
  void Step(double now);

  Bounds worldBounds() const override;
  void Draw(const DrawContext& ctx) override;
  void LateUpdate() override;

  static const std::shared_ptr<Material>& DefaultTrailMaterial();

 protected:
  std::shared_ptr<Material> DefaultMaterial() const override { return DefaultTrailMaterial(); }

 private:
  const Point& At(size_t i) const { return ring_[(head_ + i) % ring_.size()]; }

  // A ring of points, oldest at head_: a trail that keeps its length allocates nothing.
  std::vector<Point> ring_;
  size_t head_ = 0;
  size_t count_ = 0;
  double now_ = 0;
  std::shared_ptr<Mesh> mesh_;
  // The strip's lists, rebuilt every drawn frame in the same storage.
  std::vector<Vec3> path_;
  std::vector<float> age_;
  MeshGeometry geometry_;
};

}  // namespace engine
