#pragma once
#include <memory>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/render/Renderable.hpp"

namespace engine {

/// A value drawn uniformly between min and max for each new particle.
struct MinMax {
  float min = 0, max = 0;
  MinMax() = default;
  MinMax(float v) : min(v), max(v) {}
  MinMax(float lo, float hi) : min(lo), max(hi) {}
  float Sample(Random& r) const { return min == max ? min : r.Range(min, max); }
};

/// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0;
  int count = 10;
};

/// A CPU particle system simulated in Update with scaled time (headless too, so counts and states
/// are the same with and without a window), drawn as camera-facing quads.
class ParticleSystem : public Renderable {
 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
  };
  enum class Shape { Sphere, Cone };
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };

  ParticleSystem();

  // Editor values.
  /// Length of one cycle in seconds.
  float duration = 1.0f;
  bool loop = false;
  /// Starts playing when the object is enabled.
  bool playOnAwake = true;
  MinMax startLifetime{1.0f};
  MinMax startSpeed{5.0f};
  MinMax startSize{1.0f};
  Color startColor{1, 1, 1, 1};
  /// Multiplies gravity (-9.81 on y).
  float gravityModifier = 0;
  /// Particles per second while emitting.
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;
  Shape shape = Shape::Cone;
  /// Emission radius (sphere) or base radius (cone).
  float shapeRadius = 0.5f;
  /// Opening half-angle of the cone in degrees; the cone points along the object's +z.
  float coneAngle = 25;
  /// Size multiplier at birth and at death (linear in between).
  float sizeOverLifetimeStart = 1, sizeOverLifetimeEnd = 1;
  /// Colour multiplier at birth and at death (linear in between).
  Color colorOverLifetimeStart{1, 1, 1, 1};
  Color colorOverLifetimeEnd{1, 1, 1, 1};
  /// World space: particles stay where they were born when the object moves.
  bool worldSpace = true;

  /// Starts (or restarts) the cycle; with children, also of the systems below this object.
  void Play(bool withChildren = true);
  /// Stops emitting; particles alive live on unless told to clear.
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  /// Removes every particle (emission state unchanged).
  void Clear(bool withChildren = true);
  /// Emits `count` particles at once.
  void Emit(int count);
  /// Advances the simulation by `dt` seconds (Update calls it with the frame time).
  void Simulate(float dt);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  /// Playing or still showing particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  /// Seconds into the current cycle.
  float time() const { return time_; }
  /// Seeds this system's own generator (particles never draw from the game's random numbers).
  void Seed(uint64_t seed) { random_.Seed(seed); }

  Bounds worldBounds() const override;
  void Draw(const DrawContext& ctx) override;
  void Update() override;

  /// Soft white dot, alpha-blended, no culling.
  static const std::shared_ptr<Material>& DefaultParticleMaterial();

 protected:
  void OnEnable() override;
  std::shared_ptr<Material> DefaultMaterial() const override { return DefaultParticleMaterial(); }

 private:
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& f);
  void EmitOne();
  void ReserveParticles();

  std::vector<Particle> particles_;
  MeshGeometry geometry_;  // the quads' lists, rebuilt every drawn frame in the same storage
  Random random_;
  float time_ = 0;
  float emitAccumulator_ = 0;
  size_t nextBurst_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
