/*
 * Sorts contacts by the other object's tag and passes them to the hooks that subclasses override.
 * OnStart must have run before painting, because it fetches the mesh and renderer and sizes the
 * colour list. Update runs apart from both and decides when the element has fallen too far behind
 * the camera.
 */
#include "core/Element.hpp"

#include "core/Controller.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/Renderable.hpp"

namespace Quib::Application {

namespace {

// Returns a reference, so the null case needs a string that outlives the call. It matches none of
// the tags tested below, and a contact without an object therefore reaches no hook.
const std::string& TagOf(const engine::GameObject* go) {
  static const std::string none;
  return go ? go->tag() : none;
}

}  // namespace

void Element::OnStart() {
  Entity::OnStart();
  const Components& c = GetComponents();
  if (c.meshFilter) {
    mesh = c.meshFilter->mesh();
    if (mesh) {
      vertices = mesh->vertices();
      // One entry per vertex, the size SetVertexColor compares with the authored list. Entries the
      // mask excludes keep this transparent black.
      vertexColors.assign(vertices.size(), engine::Color(0, 0, 0, 0));
      authoredColors = mesh->colors();
    }
  }
  renderer = c.renderer;
}

void Element::OnCreate() { Entity::OnCreate(); }
void Element::OnRelease() { Entity::OnRelease(); }

void Element::OnCollisionEnter(const engine::Collision& collision) {
  const std::string& tag = TagOf(collision.gameObject);
  if (tag == "TRAMPOLINE") {
    OnCollisionEnterWithTrampoline(collision);
  } else if (tag == "CHARACTER" || tag == "BALL") {
    // Solid contacts treat CHARACTER and BALL alike; the trigger enter and exit handlers tell them
    // apart.
    OnCollisionEnterWithBall(collision);
  } else if (tag == "FLY") {
    OnCollisionEnterWithFly(collision);
  } else if (tag == "SHAPE" || tag == "BLOCK") {
    OnCollisionEnterWithShape(collision);
  } else if (tag == "JUMP") {
    OnCollisionEnterWithJump(collision);
  } else if (tag == "PLANE") {
    OnCollisionEnterWithPlane(collision);
  }
  // "WORD" and "GIFT" are known and have no collision hook.
}

void Element::OnCollisionExit(const engine::Collision& collision) {
  const std::string& tag = TagOf(collision.gameObject);
  if (tag == "TRAMPOLINE") {
    OnCollisionExitWithTrampoline(collision);
  } else if (tag == "CHARACTER" || tag == "BALL") {
    OnCollisionExitWithBall(collision);
  } else if (tag == "FLY") {
    OnCollisionExitWithFly(collision);
  } else if (tag == "SHAPE" || tag == "BLOCK") {
    OnCollisionExitWithShape(collision);
  } else if (tag == "JUMP") {
    OnCollisionExitWithJump(collision);
  } else if (tag == "PLANE") {
    OnCollisionExitWithPlane(collision);
  }
}

void Element::OnTriggerEnter(engine::Collider& other) {
  const std::string& tag = TagOf(&other.gameObject());
  if (tag == "CHARACTER") {
    OnTriggerEnterCharacter(other);
  } else if (tag == "BALL") {
    OnTriggerEnterBall(other);
  } else if (tag == "SHAPE" || tag == "BLOCK") {
    OnTriggerEnterShape(other);
  } else if (tag == "WORD") {
    // WORD has an enter hook but no exit hook, so leaving a letter is ignored.
    OnTriggerEnterWord(other);
  } else if (tag == "EVENT") {
    OnTriggerEnterEvent(other);
  } else if (tag == "FALL") {
    OnTriggerEnterFall(other);
  } else if (tag == "BOOST") {
    OnTriggerEnterBoost(other);
  } else if (tag == "COIN") {
    OnTriggerEnterCoin(other);
  }
}

void Element::OnTriggerStay(engine::Collider& other) {
  const std::string& tag = TagOf(&other.gameObject());
  // Only these four tags are followed while the overlap lasts; a subclass that needs another one
  // has to work from its enter and exit hooks.
  if (tag == "SHAPE" || tag == "BLOCK") {
    OnTriggerStayShape(other);
  } else if (tag == "BALL" || tag == "CHARACTER") {
    OnTriggerStayBall(other);
  }
}

void Element::OnTriggerExit(engine::Collider& other) {
  const std::string& tag = TagOf(&other.gameObject());
  if (tag == "CHARACTER") {
    OnTriggerExitCharacter(other);
  } else if (tag == "BALL") {
    OnTriggerExitBall(other);
  } else if (tag == "SHAPE" || tag == "BLOCK") {
    OnTriggerExitShape(other);
  } else if (tag == "EVENT") {
    OnTriggerExitEvent(other);
  } else if (tag == "FALL") {
    OnTriggerExitFall(other);
  } else if (tag == "BOOST") {
    OnTriggerExitBoost(other);
  } else if (tag == "COIN") {
    OnTriggerExitCoin(other);
  }
}

void Element::SetVertexColor(const engine::Color& color) {
  if (!mesh) return;
  // The mask comes from the model, not from the last paint: painting with a colour whose red is
  // 0 must not lock those vertices for every later paint.
  const bool paintAll = authoredColors.size() != vertexColors.size();
  // With four vertices and authored reds 1, 0, 1, 0, only entries 0 and 2 change. A model without
  // colours has an authored list of size 0, which differs from 4, so all four are painted; testing
  // paintAll first also keeps the index inside the shorter list.
  for (size_t i = 0; i < vertexColors.size(); ++i)
    if (paintAll || authoredColors[i].r > 0) vertexColors[i] = color;
  mesh->SetColors(vertexColors);
}

// Leaves the mesh and vertexColors untouched, and does nothing without a renderer.
void Element::SetVertexColor(const std::shared_ptr<engine::Material>& material) {
  if (renderer) renderer->SetMaterial(material);
}

void Element::Update() {
  if (!autoDestroy || !controller || !controller->cameras.main) return;
  const float cameraZ = controller->cameras.main->transform().position().z;
  // With the camera at z 250 the limit is 150: an element at exactly 150 stays, one at 149 goes.
  if (transform().position().z < cameraZ - kRecycleDistance) Destroy(true);
}

}  // namespace Quib::Application
