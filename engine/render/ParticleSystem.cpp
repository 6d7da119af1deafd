/*
 * Simulates particles on the CPU and draws them as camera-facing quads in one mesh rebuilt at each
 * draw. Play resets the clock and sorts the bursts, which Simulate depends on because it walks
 * them with a single index. Simulate moves and removes particles first, then emits by rate and by
 * burst. When a cycle ends without looping, emitting_ falls first and playing_ follows once the
 * last particle has died.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

// Each system gets a different seed, yet systems made in the same order get the same seeds in
// every run.
uint64_t NextSeed() {
  static uint64_t seed = 0x5eed;
  return ++seed;
}

Color Mul(const Color& a, const Color& b) { return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }

}  // namespace

// Asking for the default material here has its texture built with the first system rather than in
// the middle of play.
ParticleSystem::ParticleSystem() : random_(NextSeed()) { DefaultParticleMaterial(); }

const std::shared_ptr<Material>& ParticleSystem::DefaultParticleMaterial() {
  static const std::shared_ptr<Material> m = [] {
    auto tex = Texture::Create(32, 32);
    tex->SetName("particle dot");
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        // 15.5 is the middle of 32 pixels. Pixel (15, 15) has d = 0.044 and alpha of about 0.91;
        // the corner has d = 1.37, which clamps to alpha 0. Squaring softens the edge.
        const float d = std::hypot(float(x) - 15.5f, float(y) - 15.5f) / 16.0f;
        const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
        tex->SetPixel(x, y, Color(1, 1, 1, a * a));
      }
    auto mat = Material::Create("Particles-Default", Shader::Find("Quib/Unlit"));
    mat->SetMainTexture(tex);
    mat->renderMode = RenderMode::Transparent;
    mat->cull = CullMode::Off;
    return mat;
  }();
  return m;
}

namespace {

// Every particle system on `go` and below it, inactive ones too, depth first.
template <class F>
void VisitSystems(GameObject& go, F& f) {
  for (const auto& c : go.components())
    if (auto* p = dynamic_cast<ParticleSystem*>(c.get())) f(*p);
  for (Transform* child : go.transform().children()) VisitSystems(child->gameObject(), f);
}

}  // namespace

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  // A walk rather than a gathered list: pooled effects play on every pick-up.
  VisitSystems(gameObject(), f);
}

void ParticleSystem::OnEnable() {
  Renderable::OnEnable();
  // Starts this system alone, since each one has an OnEnable and a playOnAwake of its own.
  if (playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    p.ReserveParticles();
    // Particles still alive from an earlier play are kept; only the clock, the carried fraction
    // and the burst index start again.
    p.playing_ = p.emitting_ = true;
    p.time_ = 0;
    p.emitAccumulator_ = 0;
    p.nextBurst_ = 0;
    // stable_sort takes a buffer from the heap even for sorted input.
    const auto byTime = [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; };
    // Stable, so bursts with the same time keep the order they were listed in.
    if (!std::is_sorted(p.bursts.begin(), p.bursts.end(), byTime)) std::stable_sort(p.bursts.begin(), p.bursts.end(), byTime);
  });
}

// Room for as many particles as the settings can keep alive at once, so a pooled effect's
// first play in a race does not grow the list particle by particle. Only capacity changes.
void ParticleSystem::ReserveParticles() {
  const double life = std::max({startLifetime.min, startLifetime.max, 1e-4f});
  double bursts = 0;
  for (const ParticleBurst& b : this->bursts) bursts += std::max(b.count, 0);
  // Looping cycles overlap while their particles live.
  const double cycles = (loop && duration > 0) ? std::ceil(life / duration) + 1 : 1;
  // Rate 10, life 2, duration 1, looping, with one burst of 5: 2 / 1 + 1 = 3 cycles overlap, so 20
  // + 1 + 5 * 3 = 36 particles.
  const double alive = std::ceil(std::max(rateOverTime, 0.0f) * life) + 1 + bursts * cycles;
  // Capped while still a double, so huge settings cannot overflow the conversion; a negative
  // maxParticles counts as 0.
  const size_t want = size_t(std::min(alive, double(std::max(maxParticles, 0))));
  if (particles_.capacity() < want) particles_.reserve(want);
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
    p.playing_ = p.emitting_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) p.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the limit the new particle is dropped; no older one makes way for it.
  if (int(particles_.size()) >= maxParticles) return;
  Particle p;
  Vec3 dir, pos;
  if (shape == Shape::Sphere) {
    // Uniform direction: z uniform in [-1, 1], angle uniform around it.
    const float z = random_.Range(-1.0f, 1.0f), a = random_.Range(0.0f, 2 * kPi);
    // The radius of the unit sphere's circle at height z; the max keeps a rounding error from
    // reaching sqrt as a negative.
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    dir = Vec3(r * std::cos(a), r * std::sin(a), z);
    // The distance is uniform along the radius, so particles are denser near the centre.
    pos = dir * shapeRadius * random_.Range(0.0f, 1.0f);
  } else {
    const float phi = random_.Range(0.0f, 2 * kPi);
    // The square root spreads points evenly over the disc: a random 0.25 lands at half the radius,
    // which encloses a quarter of the area.
    const float rad = shapeRadius * std::sqrt(random_.Range(0.0f, 1.0f));
    pos = Vec3(rad * std::cos(phi), rad * std::sin(phi), 0);
    // The cone opens around local +z, with coneAngle as the largest tilt from that axis in
    // degrees.
    const float tilt = random_.Range(0.0f, coneAngle) * kDeg2Rad, around = random_.Range(0.0f, 2 * kPi);
    dir = Vec3(std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around), std::cos(tilt));
  }
  const float speed = startSpeed.Sample(random_);
  // The lower limit keeps the age / lifetime in Draw from dividing by zero.
  p.lifetime = std::max(startLifetime.Sample(random_), 1e-4f);
  p.size = startSize.Sample(random_);
  p.color = startColor;
  // World-space particles take the transform once, at birth, and then move independently of the
  // object. Local ones are transformed when drawn, so they follow it.
  if (worldSpace) {
    p.position = transform().TransformPoint(pos);
    p.velocity = transform().TransformDirection(dir) * speed;
  } else {
    p.position = pos;
    p.velocity = dir * speed;
  }
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Age and move what lives.
  const Vec3 gravity(0, -9.81f * gravityModifier, 0);
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so this step's gravity already counts: from rest, dt 0.1
    // with modifier 1 gives -0.981 and a move of -0.0981.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Removal comes before emission, so the dead free their places under maxParticles and new
  // particles start at age 0.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!emitting_) {
    if (particles_.empty()) playing_ = false;
    return;
  }
  float remaining = dt;
  while (remaining > 0 && emitting_) {
    // Emit up to the end of this cycle, then wrap (loop) or end.
    const float step = std::min(remaining, std::max(duration - time_, 0.0f));
    time_ += step;
    remaining -= step;
    // The fraction carries over: rate 30 over 0.05 seconds is 1.5, so one particle now and 0.5
    // kept for the next step.
    emitAccumulator_ += rateOverTime * step;
    const int n = int(emitAccumulator_);
    emitAccumulator_ -= float(n);
    Emit(n);
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) Emit(bursts[nextBurst_++].count);
    if (time_ >= duration) {
      if (loop && duration > 0) {
        // Bursts at time 0 belong to the new cycle and fire at the wrap itself, even if no time
        // remains in this step.
        time_ = 0;
        nextBurst_ = 0;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= 0) Emit(bursts[nextBurst_++].count);
      } else {
        emitting_ = false;
      }
    }
    if (step <= 0 && !loop) break;
  }
}

void ParticleSystem::Update() {
  if (IsAlive()) Simulate(float(Time::Get().deltaTime));
}

Bounds ParticleSystem::worldBounds() const {
  // The box starts at the object's position, which is therefore inside it even without particles,
  // and grows by particle centres.
  Bounds b{transform().position(), Vec3(0)};
  for (const Particle& p : particles_) b.Encapsulate(worldSpace ? p.position : transform().TransformPoint(p.position));
  return b;
}

void ParticleSystem::Draw(const DrawContext& ctx) {
  if (particles_.empty()) return;
  Material* m = drawMaterial();
  if (!m) return;
  // The rows of the view matrix's rotation are the camera's axes in world space; glm indexes by
  // column first, so a row is read across the columns.
  const Vec3 right(ctx.view[0][0], ctx.view[1][0], ctx.view[2][0]);
  const Vec3 up(ctx.view[0][1], ctx.view[1][1], ctx.view[2][1]);
  // SwapGeometry left the lists empty.
  std::vector<Vec3>& v = geometry_.vertices;
  std::vector<Vec3>& n = geometry_.normals;
  std::vector<Vec2>& uv = geometry_.uvs;
  std::vector<Color>& c = geometry_.colors;
  std::vector<uint32_t>& t = geometry_.triangles;
  v.reserve(particles_.size() * 4);
  for (const Particle& p : particles_) {
    const float k = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // Size 2 shrinking from 1 to 0 is at factor 0.5 halfway through its life, so half is 0.5 and
    // the quad is 1 wide.
    const float half = p.size * (sizeOverLifetimeStart + (sizeOverLifetimeEnd - sizeOverLifetimeStart) * k) * 0.5f;
    const Color col = Mul(p.color, Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, k));
    const Vec3 centre = worldSpace ? p.position : transform().TransformPoint(p.position);
    // Taken before the four corners are added: the third particle has b = 8 and triangles 8, 9, 10
    // and 8, 10, 11.
    const uint32_t b = uint32_t(v.size());
    v.push_back(centre + (-right - up) * half);
    v.push_back(centre + (right - up) * half);
    v.push_back(centre + (right + up) * half);
    v.push_back(centre + (-right + up) * half);
    uv.insert(uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const Vec3 toCam = glm::normalize(ctx.cameraPosition - centre);
    for (int i = 0; i < 4; ++i) {
      n.push_back(toCam);
      c.push_back(col);
    }
    t.insert(t.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  if (!mesh_) mesh_ = Mesh::Create("particles");
  mesh_->SwapGeometry(geometry_);
  // The corners are already in world space, hence the identity matrix.
  DrawMesh(*m, *mesh_, ctx, Mat4(1.0f));
}

}  // namespace engine
