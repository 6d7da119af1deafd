/*
 * Builds the game objects of a race in code: the player's ball directly, and the bots, trails,
 * labels, death debris, pads, shields and finish ramp through templates whose builder runs when a
 * copy is needed. Small helpers add the mesh, body, trigger box, sound and particle setup, and the
 * numbers come mostly from the tuning header. Each builder makes a root object, hangs its children
 * and behaviours on it, wires pointers between them, and calls Link last so that the whole
 * finished tree gets its hub. Meshes and materials held in function-level statics are shared
 * between objects, so an object that is to be tinted alone needs its own material copy first.
 */
#include "content/racers/RacerTemplates.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/racers/RacerTuning.hpp"
#include "core/Entity.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "framework/Node.hpp"
#include "framework/Text.hpp"
#include "racers/BallFly.hpp"
#include "racers/BallFlyTuijinqi.hpp"
#include "racers/BallInfo.hpp"
#include "racers/BallShield.hpp"
#include "racers/BallTrail.hpp"
#include "racers/Boost.hpp"
#include "racers/Bot.hpp"
#include "racers/Character.hpp"
#include "racers/FinishJump.hpp"
#include "racers/FinishLine.hpp"
#include "racers/Trampoline.hpp"

namespace Quib::Application::Content {

namespace T = Tuning;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

namespace {

// ---------------------------------------------------------------- shared art

std::shared_ptr<engine::Material> SharedMaterial(const std::string& name, const Color& color,
                                                 engine::RenderMode mode = engine::RenderMode::Opaque) {
  // Nothing is cached here: each call asks for a new material. Callers that want a single
  // instance, such as WhiteMaterial and GlassMaterial, hold the result in a static.
  auto m = engine::Material::Create(name);
  m->SetColor(color);
  m->renderMode = mode;
  return m;
}

// Player and bots draw this one sphere, built on first use. A change to the mesh itself, such as a
// colour set on it, would show on every ball.
const std::shared_ptr<engine::Mesh>& BallMesh() {
  static const auto mesh = engine::Primitives::Sphere(T::kBallRadius, 24, 16);
  return mesh;
}

// Plain white, so a tint or mesh colour shows unchanged. It is shared by the boost pads, finish
// lines and finish pads, so a colour set directly on it would reach all of them.
const std::shared_ptr<engine::Material>& WhiteMaterial() {
  static const auto m = SharedMaterial("racer.white", Color(1, 1, 1, 1));
  return m;
}

// Racing balls are glossy: a tight highlight and a sky-coloured edge keep them round and
// apart from the matte road and blocks.
const std::shared_ptr<engine::Material>& BallMaterial(const std::string& name) {
  // One material per name, kept for the life of the program. The player's "racer.character" and
  // the bots' "racer.ball" are therefore separate materials with the same starting look.
  static std::map<std::string, std::shared_ptr<engine::Material>> made;
  // operator[] inserts a null pointer for a new name, which the test below fills. Map elements do
  // not move on later inserts, so the returned reference stays valid.
  auto& m = made[name];
  if (!m) {
    m = SharedMaterial(name, Color(1, 1, 1, 1));
    m->SetFloat("_Gloss", T::kBallGloss);
    m->SetFloat("_Rim", T::kBallRim);
  }
  return m;
}

// White at 0.6 opacity, shared by flashes and shards until OwnMaterial gives each object its copy.
const std::shared_ptr<engine::Material>& GlassMaterial() {
  static const auto m = SharedMaterial("racer.glass", Color(1, 1, 1, 0.6f), engine::RenderMode::Transparent);
  return m;
}

// Both pointers are taken by value, so a caller can hand over a fresh mesh or pass a shared one
// and go on using it.
void AddMesh(GameObject* go, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
  go->AddComponent<engine::MeshFilter>(std::move(mesh));
  go->AddComponent<engine::MeshRenderer>(std::move(material));
}

/// Gives a pooled object that is tinted or faded one by one its own copy of its material now,
/// while the pool is prepared, instead of at its first tint in the race.
void OwnMaterial(GameObject* go) {
  // Calling material() is what makes the copy, so the unused result is intended. The renderer must
  // already exist: called before AddMesh, this would quietly do nothing.
  if (auto* renderer = go->GetComponent<engine::MeshRenderer>()) renderer->material();
}

// `local` is in the parent's space and defaults to the parent's origin.
GameObject* Child(const std::string& name, Transform* parent, const Vec3& local = {0, 0, 0}) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(local);
  return go;
}

/// A sound on its own node at the scene root, so it keeps playing when its racer goes dark.
engine::AudioSource* SoundNode(const std::string& name, const std::string& clip, Transform* parent) {
  GameObject* go = Child(name, parent);
  auto* node = go->AddComponent<Quib::AudioNode>();
  node->autocreate = true;
  return go->AddComponent<engine::AudioSource>(engine::ClipLibrary::Get(clip));
}

// Sets up a single puff: `burst` particles at time zero, no steady stream, no loop, and no start
// until something plays it. `speed`, `life` and `size` are upper limits. For the death effect (8,
// 0.6, 0.3) the particles leave at 4 to 8, live 0.36 to 0.6 s and measure 0.18 to 0.3. Callers
// change the returned system where they need another shape or a stream.
engine::ParticleSystem* Particles(GameObject* go, const Color& color, int burst, float speed, float life,
                                  float size) {
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->playOnAwake = false;
  ps->loop = false;
  ps->duration = life;
  ps->rateOverTime = 0;
  ps->bursts = {{0.0f, burst}};
  ps->startSpeed = {speed * 0.5f, speed};
  ps->startLifetime = {life * 0.6f, life};
  ps->startSize = {size * 0.6f, size};
  ps->startColor = color;
  ps->shape = engine::ParticleSystem::Shape::Sphere;
  ps->shapeRadius = 0.3f;
  ps->sizeOverLifetimeEnd = 0.2f;
  // The end alpha of 0 lets particles fade away instead of vanishing at full strength when their
  // life runs out.
  ps->colorOverLifetimeEnd = Color(1, 1, 1, 0);
  return ps;
}

/// Links every entity of the tree to the hub.
void Link(GameObject* root, Controller* hub) {
  // A null hub is allowed: the tree is built as usual and its entities keep the controller they
  // had.
  if (!hub) return;
  std::vector<Entity*> entities;
  // Only entities already in the tree are found, so an entity added after this call stays
  // unlinked. That is why the builders link just before they return.
  root->GetComponentsInChildren(entities, true);
  for (Entity* e : entities) e->controller = hub;
}

/// A trigger box on `go`, `size` large, centred at `centre` in the object's space.
engine::BoxCollider* Trigger(GameObject* go, const Vec3& size, const Vec3& centre) {
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetTrigger(true);
  box->SetSize(size);
  box->SetCenter(centre);
  return box;
}

/// The solid sphere every racer rolls on, with its body.
engine::Rigidbody* RacerBody(GameObject* go) {
  // The collider radius is the same constant as the drawn sphere's, so the ball touches the road
  // where it appears to.
  go->AddComponent<engine::SphereCollider>()->SetRadius(T::kBallRadius);
  auto* body = go->AddComponent<engine::Rigidbody>();
  body->SetMass(T::kBallMass);
  body->SetFriction(T::kBallFriction);
  body->SetDrag(T::kBallDrag);
  body->SetConstraints(Ball::kFreeFlightConstraints);
  return body;
}

// Holds the values player and bots have in common. Start speed, top speed and acceleration stay
// with the callers, because the player has fixed values and a bot has ranges.
void BallSpeeds(Ball& ball) {
  ball.minBoost = T::kBoostMin;
  ball.maxBoost = T::kBoostMax;
  ball.decreaseBoost = T::kBoostDecrease;
  ball.maxFlySpeed = T::kMaxFlySpeed;
  ball.decreaseFly = T::kDecreaseFly;
  ball.audio.states.boost = Quib::AudioState(T::kBoostSoundPause);
}

// ---------------------------------------------------------------- accessories

BallFly* Accessory(const std::string& name, Transform* parent, bool thrusters) {
  // `thrusters` picks the derived type, but the result comes back as the base pointer. A caller
  // that needs the thruster list has to cast, and may do so only if it passed true.
  GameObject* go = Child(name, parent);
  BallFly* acc = thrusters ? go->AddComponent<BallFlyTuijinqi>() : go->AddComponent<BallFly>();
  // It rides on the ball: the ball's life, not the distance rule, decides when it goes.
  acc->autoDestroy = false;
  return acc;
}

// Adds one coloured piece to an accessory; `name` serves both the child object and its material.
void Part(Transform* parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh, const Vec3& local,
          const Color& color) {
  GameObject* go = Child(name, parent, local);
  AddMesh(go, std::move(mesh), SharedMaterial("racer.accessory." + name, color));
}

// Fills the accessory slots of the character. The parts have meshes but no colliders, so they do
// not change how the ball rolls or what it hits. Offsets are measured from the ball's centre, with
// its surface at 0.5.
void BuildAccessories(Character& ch, Transform* root) {
  const Color cap(0.95f, 0.35f, 0.55f, 1);
  ch.accs.ermai = Accessory("ermai", root, false);
  // The ear's centre lies about 0.55 from the ball's centre (0.32 across, 0.45 up), just outside
  // the surface. With a radius of 0.18 its lower part sinks into the ball, so no gap shows.
  Part(&ch.accs.ermai->transform(), "ear.left", engine::Primitives::Sphere(0.18f, 12, 8), {-0.32f, 0.45f, 0}, cap);
  Part(&ch.accs.ermai->transform(), "ear.right", engine::Primitives::Sphere(0.18f, 12, 8), {0.32f, 0.45f, 0}, cap);

  const Color rotor(0.3f, 0.8f, 0.4f, 1);
  ch.accs.zhuqingting = Accessory("zhuqingting", root, false);
  Part(&ch.accs.zhuqingting->transform(), "mast", engine::Primitives::Cylinder(0.04f, 0.35f, 8), {0, 0.65f, 0}, rotor);
  Part(&ch.accs.zhuqingting->transform(), "blade", engine::Primitives::Box({1.4f, 0.04f, 0.16f}), {0, 0.83f, 0},
       rotor);

  const Color canopy(0.95f, 0.75f, 0.2f, 1);
  ch.accs.jiangluosan = Accessory("jiangluosan", root, false);
  Part(&ch.accs.jiangluosan->transform(), "canopy", engine::Primitives::Sphere(0.9f, 16, 6), {0, 1.6f, 0}, canopy);

  const Color jet(0.55f, 0.6f, 0.7f, 1);
  BallFly* jets = Accessory("pensheqi", root, true);
  ch.accs.pensheqi = jets;
  Part(&jets->transform(), "tank", engine::Primitives::Box({0.7f, 0.5f, 0.3f}), {0, 0.1f, -0.5f}, jet);
  // Valid only because Accessory was called with true above, which created a BallFlyTuijinqi. With
  // false this cast would be undefined behaviour.
  auto* thrusters = static_cast<BallFlyTuijinqi*>(jets);
  // Runs twice, with side -1 and then 1, placing the flames at x -0.22 and 0.22.
  for (int side = -1; side <= 1; side += 2) {
    GameObject* flame = Child(side < 0 ? "flame.left" : "flame.right", &jets->transform(), {0.22f * side, 0, -0.8f});
    AddMesh(flame, engine::Primitives::Cylinder(0.1f, 0.35f, 8),
            SharedMaterial("racer.accessory.flame", Color(1, 0.55f, 0.1f, 1)));
    // A quarter turn about x lays the upright cylinder along z, so the flame points backwards out
    // of the tank.
    flame->transform().SetLocalEulerAngles({90, 0, 0});
    // The flames are registered with the behaviour as whole objects, left first and then right.
    thrusters->tuijinqi.push_back(flame);
  }
}

// ---------------------------------------------------------------- finish ramp

// Idle and touched colours of the pads and their lines, from the plain first line to the
// richest last one.
const Color kPadIdle[T::kFinishLines] = {{0.55f, 0.6f, 0.7f, 1}, {0.3f, 0.75f, 0.4f, 1}, {0.95f, 0.8f, 0.2f, 1},
                                        {0.95f, 0.5f, 0.15f, 1}, {0.85f, 0.25f, 0.5f, 1}};
// One touched colour for all pads; only the idle colour tells them apart.
const Color kPadTouched(1, 1, 1, 1);

}  // namespace

// ---------------------------------------------------------------- character

Character* BuildCharacter(Controller* hub, Transform* parent) {
  // Assembles the ball in dependency order: mesh and body, then the behaviour, then the children
  // whose pointers it stores. What is parented to `root` moves with the ball, while the death and
  // gift effects are made without a parent.
  GameObject* go = GameObject::Create("Character", parent);
  go->SetTag("CHARACTER");
  go->SetLayer(engine::LayerMask::kCharacter);
  // A height of one radius rests the ball exactly on a surface at y 0.
  go->transform().SetPosition({0, T::kBallRadius, 10});
  AddMesh(go, BallMesh(), BallMaterial("racer.character"));
  RacerBody(go);
  auto* ch = go->AddComponent<Character>();
  ch->minSpeed = T::kPlayerMinSpeed;
  ch->maxSpeed = T::kPlayerMaxSpeed;
  ch->increaseSpeed = T::kPlayerIncreaseSpeed;
  BallSpeeds(*ch);
  // Looks up the renderer AddMesh attached above, so the mesh has to be added before this line.
  ch->meshBall = go->GetComponent<engine::MeshRenderer>();
  Transform* root = &go->transform();

  ch->audio.boost = SoundNode("sound.boost", "boost", root);
  ch->audio.collision = SoundNode("sound.collision", "bump", root);
  ch->audio.destroy = SoundNode("sound.destroy", "crash", root);
  ch->audio.down = SoundNode("sound.down", "land", root);

  // Dust at landings and the speed lines after a pad ride with the ball.
  GameObject* down = Child("ps.down", root, {0, -T::kBallRadius, 0});
  // Sits at the ball's foot, half a unit below its centre. The wide 80 degree cone set below
  // replaces the default sphere, so the dust spreads out low instead of in all directions.
  ch->psDown = Particles(down, Color(0.9f, 0.9f, 0.85f, 0.8f), 12, 3.0f, 0.4f, 0.35f);
  ch->psDown->shape = engine::ParticleSystem::Shape::Cone;
  ch->psDown->coneAngle = 80;
  GameObject* lines = Child("ps.speed", root, {0, 0, 0.5f});
  // The burst count of 0 is a placeholder, since this effect is a stream. The lines below replace
  // the single puff with 40 particles a second for 1.5 s, about 60 in a run. As each lives 0.18 to
  // 0.3 s, only about ten are visible at a time.
  ch->psSpeed = Particles(lines, Color(1, 1, 1, 0.7f), 0, 12.0f, 0.3f, 0.15f);
  ch->psSpeed->duration = 1.5f;
  ch->psSpeed->rateOverTime = 40;
  // Removes the empty burst entry Particles put in, leaving the rate as the only source.
  ch->psSpeed->bursts.clear();
  ch->psSpeed->shape = engine::ParticleSystem::Shape::Cone;
  ch->psSpeed->coneAngle = 10;

  // What must outlive the ball (its death) stands at the scene root.
  GameObject* dead = GameObject::Create("ps.dead");
  ch->psDead = Particles(dead, Color(1, 0.35f, 0.3f, 1), 30, 8.0f, 0.6f, 0.3f);
  GameObject* bomb = GameObject::Create("giftBomb");
  auto* bombNode = bomb->AddComponent<Quib::Node>();
  bombNode->autocreate = true;
  // Parks the object 100 below the origin until something moves it.
  bomb->transform().SetPosition({0, -100, 0});
  ch->giftBomb = bombNode;
  // The particle system is on the same object as the node, so moving giftBomb moves its effect
  // too.
  ch->psGiftBomb = Particles(bomb, Color(1, 0.85f, 0.3f, 1), 40, 6.0f, 0.8f, 0.35f);

  // A separate plain BallFly besides the accessories, and the only one given a sound here.
  ch->ballFly = Accessory("ballFly", root, false);
  ch->ballFly->collision = SoundNode("sound.fly", "whoosh", root);
  BuildAccessories(*ch, root);
  Link(go, hub);
  return ch;
}

// ---------------------------------------------------------------- templates

engine::Template BotTemplate(Controller* hub) {
  // The builder keeps a copy of the hub pointer, not the hub, so the hub must outlive every use of
  // the template. The same holds for the other templates below.
  return {"bot", [hub](Transform* parent) {
            GameObject* go = GameObject::Create("Bot", parent);
            go->SetTag("BALL");
            go->SetLayer(engine::LayerMask::kBall);
            AddMesh(go, BallMesh(), BallMaterial("racer.ball"));
            RacerBody(go);
            // A child without a body of its own: the box rides on the bot's body, and its
            // contact messages reach the bot's behaviours. Tagged as the bot, so what it
            // touches takes it for a ball.
            GameObject* eye = Child("vision", &go->transform());
            eye->SetTag("BALL");
            eye->SetLayer(T::kVisionLayer);
            auto* vision = eye->AddComponent<engine::BoxCollider>();
            vision->SetTrigger(true);
            // The depth starts at 0 and the box starts disabled, so it sees nothing until it is
            // given a length and switched on through `bot->vision`.
            vision->SetSize({T::kVisionWidth, T::kVisionHeight, 0});
            vision->SetEnabled(false);
            auto* bot = go->AddComponent<Bot>();
            bot->vision = vision;
            // These pairs are ranges. The lowest top speed (25) is above the highest start speed
            // (19), so whatever a bot draws, it has room to accelerate; keep the two ranges apart
            // when tuning.
            bot->minSpeedMin = T::kBotMinSpeedMin;
            bot->minSpeedMax = T::kBotMinSpeedMax;
            bot->maxSpeedMin = T::kBotMaxSpeedMin;
            bot->maxSpeedMax = T::kBotMaxSpeedMax;
            bot->increaseSpeedMin = T::kBotIncreaseSpeedMin;
            bot->increaseSpeedMax = T::kBotIncreaseSpeedMax;
            BallSpeeds(*bot);
            bot->audio.destroy = SoundNode("sound.destroy", "smash", &go->transform());
            Link(go, hub);
            return go;
          }};
}

// The trail is an object of its own, not a child of a ball, so it can be pooled separately.
engine::Template TrailTemplate(Controller* hub) {
  return {"ball.trail", [hub](Transform* parent) {
            GameObject* go = GameObject::Create("BallTrail", parent);
            auto* trail = go->AddComponent<engine::TrailRenderer>();
            trail->time = T::kTrailTime;
            trail->startWidth = T::kTrailWidth;
            // Narrows to a point at the tail, together with the fade to zero alpha below.
            trail->endWidth = 0;
            // Faint: the streak behind the player passes right under the camera, where a
            // stronger one reads as a white wedge over the road.
            trail->startColor = Color(1, 1, 1, T::kTrailAlpha);
            trail->endColor = Color(1, 1, 1, 0);
            // Limits how densely points are laid. At the top speed of 33 a streak of 0.25 s is
            // about 8.25 long, so it needs at most some 41 points.
            trail->minVertexDistance = 0.2f;
            go->AddComponent<BallTrail>();
            Link(go, hub);
            return go;
          }};
}

// The behaviour sits on the root and the letters on a child raised above it, so the root can stay
// at the ball's foot while the text floats over the ball.
engine::Template InfoTemplate(Controller* hub) {
  return {"ball.info", [hub](Transform* parent) {
            GameObject* go = GameObject::Create("BallInfo", parent);
            auto* info = go->AddComponent<BallInfo>();
            GameObject* label = Child("text", &go->transform(), {0, T::kInfoTextHeight, 0});
            auto* mesh = label->AddComponent<engine::TextMesh>("1st");
            mesh->SetSize(T::kInfoTextSize);
            mesh->color = T::kInfoTextColor;
            // Without a material the label keeps its default look. Otherwise the distances below
            // make it appear between 4 and 7 m, show fully from 7 to 20 m and fade out by 45 m.
            if (engine::Material* m = mesh->material()) {
              m->SetShader(engine::Shader::Find("Quib/Label"));
              m->SetFloat("_FadeStart", T::kInfoFadeStart);
              m->SetFloat("_FadeEnd", T::kInfoFadeEnd);
              m->SetFloat("_NearHide", T::kInfoNearHide);
              m->SetFloat("_NearShow", T::kInfoNearShow);
            }
            auto* text = label->AddComponent<Quib::Entities::Text>();
            text->autocreate = true;
            text->parameter = "^1";
            info->text = text;
            Link(go, hub);
            return go;
          }};
}

// A translucent sphere of the ball's own radius. Its material is copied at build time, so fading
// one flash leaves the others as they are.
engine::Template BurstTemplate(Controller* hub) {
  return {"ball.destroyDecoration1", [hub](Transform* parent) {
            GameObject* go = GameObject::Create("BallBurst", parent);
            AddMesh(go, engine::Primitives::Sphere(0.5f, 16, 10), GlassMaterial());
            OwnMaterial(go);
            go->AddComponent<Element>();
            Link(go, hub);
            return go;
          }};
}

// One small flat box serves for both the flying shards and the ground ring's pieces, which is why
// the material must be its own: neighbouring pieces can need different colours at once.
engine::Template ShardTemplate(Controller* hub) {
  return {"ball.destroyDecoration2", [hub](Transform* parent) {
            GameObject* go = GameObject::Create("BallShard", parent);
            // A shard is tinted with its ball's colour, a ring piece black.
            AddMesh(go, engine::Primitives::Box({0.3f, 0.3f, 0.08f}), GlassMaterial());
            OwnMaterial(go);
            go->AddComponent<Element>();
            Link(go, hub);
            return go;
          }};
}

engine::Template BoostPadTemplate(Controller* hub) {
  return {"boost", [hub](Transform* parent) {
            GameObject* go = GameObject::Create("Boost", parent);
            go->SetTag("BOOST");
            auto mesh = engine::Primitives::Box({T::kBoostPadWidth, 0.06f, T::kBoostPadLength});
            const Color amber(1.0f, 0.78f, 0.15f, 1);  // idle
            // The idle colour goes on the mesh, which is built anew for each pad, so the shared
            // white material stays white and one pad can change without the rest.
            mesh->SetColor(amber);
            AddMesh(go, mesh, WhiteMaterial());
            // The box is raised by half its height, so it spans 0 to 3 above the pad and none of
            // it lies below the pad's origin.
            Trigger(go, {T::kBoostPadWidth, T::kPadReach, T::kBoostPadLength}, {0, T::kPadReach / 2, 0});
            auto* pad = go->AddComponent<Boost>();
            // Has to match the colour given to the mesh above, since the pad starts out in that
            // one; both use the same constant.
            pad->idleColor = amber;
            Link(go, hub);
            return go;
          }};
}

engine::Template TrampolineTemplate(Controller* hub) {
  return {"trampoline", [hub](Transform* parent) {
            GameObject* go = GameObject::Create("Trampoline", parent);
            go->SetTag("TRAMPOLINE");
            auto mesh = engine::Primitives::WedgeRamp(T::kTrampolineWidth, T::kTrampolineHeight, T::kTrampolineLength);
            // The mesh pointer is copied, not moved, because the collider below still reads from
            // it.
            AddMesh(go, mesh, SharedMaterial("racer.trampoline", Color(0.3f, 0.85f, 0.95f, 1)));
            auto* face = go->AddComponent<engine::MeshCollider>();
            // The collider takes its triangles from the drawn wedge, so the slope a ball hits is
            // the slope on screen: 1.2 over 3, about 22 degrees. It is solid, not a trigger,
            // because the contact itself has to throw the ball.
            face->SetMesh(mesh->vertices(), mesh->triangles());
            face->SetBounce(T::kTrampolineBounce);
            go->AddComponent<Trampoline>();
            Link(go, hub);
            return go;
          }};
}

engine::Template ShieldTemplate(Controller* hub) {
  return {"ball.shield", [hub](Transform* parent) {
            GameObject* go = GameObject::Create("BallShield", parent);
            auto* shield = go->AddComponent<BallShield>();
            GameObject* shell = Child("shield", &go->transform());
            // A radius of 0.75 leaves a gap of 0.25 around a ball of radius 0.5 at the same
            // centre, so the two surfaces do not cut into each other.
            AddMesh(shell, engine::Primitives::Sphere(0.75f, 20, 12),
                    SharedMaterial("racer.shield", Color(0.5f, 0.85f, 1, 0.35f), engine::RenderMode::Transparent));
            auto* node = shell->AddComponent<Quib::Node>();
            node->autocreate = true;
            // The shell has its own node, so it can be controlled apart from the root that carries
            // the behaviour.
            shield->shield = node;
            shield->collision = SoundNode("sound.collision", "bump", &go->transform());
            Link(go, hub);
            return go;
          }};
}

// Builds the whole ramp as one tree with its origin at the near edge, so every z below is a
// distance into the ramp. A ball meets the gate first (0 to 4), then the pads (7 to 9), then the
// lines from 25 on.
engine::Template FinishLineTemplate(Controller* hub) {
  return {"plane.finish", [hub](Transform* parent) {
            GameObject* go = GameObject::Create("FinishLine", parent);
            go->SetTag("PLANE");
            go->SetLayer(engine::LayerMask::kPlane);
            const float lift = T::kFinishSurfaceLift;
            const float length = T::kFinishLength;
            auto* surface = go->AddComponent<engine::BoxCollider>();
            surface->SetSize({10, 0.2f, length});
            // The centre is half the 0.2 thickness below the surface, so the top lies exactly at
            // `lift`, level with the deck drawn below. Half the length forward makes the box run
            // from 0 to 150.
            surface->SetCenter({0, lift - 0.1f, length / 2});
            // A second box on the same object: the one above carries the ball, this one only
            // reports that it has arrived. It covers the full width of 10 and reaches 3 up.
            Trigger(go, {10, 3, 4}, {0, 1.5f, 2});  // the gate
            auto* finish = go->AddComponent<FinishLine>();
            // The ramp is given back by the plane generator when the next race starts.
            finish->autoDestroy = false;

            GameObject* deck = Child("deck", &go->transform(), {0, lift, length / 2});
            // A dark slate deck: the finish zone reads apart from the pale road at a glance,
            // and both the lines' idle colours and their white when touched stand out on it.
            AddMesh(deck, engine::Primitives::Plane(10, length, 2, 30),
                    SharedMaterial("racer.finish.deck", Color(0.29f, 0.35f, 0.47f, 1)));
            for (int i = 0; i < T::kFinishLines; ++i) {
              // Gives 25, 40, 55, 70 and 85. The last must stay well inside the ramp's 150 when
              // spacing or count change.
              const float z = T::kFinishFirstLineZ + T::kFinishLineSpacing * static_cast<float>(i);
              GameObject* line = Child("line" + std::to_string(i + 1), &go->transform(), {0, lift + 0.01f, z});
              AddMesh(line, engine::Primitives::Box({10, 0.02f, 0.8f}), WhiteMaterial());
              // Each line is coloured by itself, so it must not keep the shared white material.
              OwnMaterial(line);
              finish->lines.push_back(line->AddComponent<Quib::Node>());

              GameObject* padObject =
                  Child("jump" + std::to_string(i + 1), &go->transform(), {0, lift + 0.02f, T::kFinishPadZ});
              AddMesh(padObject, engine::Primitives::Box({T::kFinishPadWidth, 0.06f, T::kFinishPadLength}),
                      WhiteMaterial());
              Trigger(padObject, {T::kFinishPadWidth, T::kPadReach, T::kFinishPadLength}, {0, T::kPadReach / 2, 0});
              auto* pad = padObject->AddComponent<FinishJump>();
              // Ids count from 1 while the vectors count from 0: the pad with jumpId 3 is
              // jumps[2], built in the same pass as lines[2] at z 55. Keep both push_backs in this
              // loop so the indices stay paired.
              pad->jumpId = i + 1;
              // kPadIdle lists five colours by hand. If kFinishLines grows, add entries there, or
              // the extra pads get a default-constructed colour.
              pad->color = {kPadIdle[i], kPadTouched};
              pad->meshRenderer = padObject->GetComponent<engine::MeshRenderer>();
              // The pads are children of the ramp and have to last as long as it does, so the
              // distance rule is switched off for them as well.
              pad->autoDestroy = false;
              finish->jumps.push_back(pad);
            }
            Link(go, hub);
            return go;
          }};
}

}  // namespace Quib::Application::Content
