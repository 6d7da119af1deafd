/*
 * Checks that an element turns a collision or trigger message into exactly one hook, or none,
 * chosen by the tag of the other object. A recording subclass overrides the hooks and logs their
 * names, and a table pairs a message and a tag with the expected name. For each row the test
 * builds the element and the other object, calls the message handler directly and compares the log
 * with the row. No physics step runs, so only the choice of hook is covered, not the detection of
 * contacts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Element.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collision.hpp"

namespace Quib::Application {
namespace {

/// Records which hook each message reached.
class RecordingElement : public Element {
 public:
  // One entry per call, in call order, so a hook that runs twice shows up as two entries.
  std::vector<std::string> hits;
// Stringizing the macro argument keeps the recorded text equal to the method's name. The override
// makes the build fail if Element has no virtual hook with that name and argument type.
#define RECORD(hook, Arg) \
  void hook(Arg) override { hits.push_back(#hook); }
  RECORD(OnCollisionEnterWithTrampoline, const engine::Collision&)
  RECORD(OnCollisionEnterWithBall, const engine::Collision&)
  RECORD(OnCollisionEnterWithFly, const engine::Collision&)
  RECORD(OnCollisionEnterWithShape, const engine::Collision&)
  RECORD(OnCollisionEnterWithJump, const engine::Collision&)
  RECORD(OnCollisionEnterWithPlane, const engine::Collision&)
  RECORD(OnCollisionExitWithTrampoline, const engine::Collision&)
  RECORD(OnCollisionExitWithBall, const engine::Collision&)
  RECORD(OnCollisionExitWithFly, const engine::Collision&)
  RECORD(OnCollisionExitWithShape, const engine::Collision&)
  RECORD(OnCollisionExitWithJump, const engine::Collision&)
  RECORD(OnCollisionExitWithPlane, const engine::Collision&)
  RECORD(OnTriggerEnterCharacter, engine::Collider&)
  RECORD(OnTriggerEnterBall, engine::Collider&)
  RECORD(OnTriggerEnterShape, engine::Collider&)
  RECORD(OnTriggerEnterWord, engine::Collider&)
  RECORD(OnTriggerEnterEvent, engine::Collider&)
  RECORD(OnTriggerEnterFall, engine::Collider&)
  RECORD(OnTriggerEnterBoost, engine::Collider&)
  RECORD(OnTriggerEnterCoin, engine::Collider&)
  RECORD(OnTriggerStayShape, engine::Collider&)
  RECORD(OnTriggerStayBall, engine::Collider&)
  RECORD(OnTriggerExitCharacter, engine::Collider&)
  RECORD(OnTriggerExitBall, engine::Collider&)
  RECORD(OnTriggerExitShape, engine::Collider&)
  RECORD(OnTriggerExitEvent, engine::Collider&)
  RECORD(OnTriggerExitFall, engine::Collider&)
  RECORD(OnTriggerExitBoost, engine::Collider&)
  RECORD(OnTriggerExitCoin, engine::Collider&)
#undef RECORD
};

enum class Message { CollisionEnter, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };

// There is no print operator for it, so googletest shows a failing row as raw bytes; the index at
// the end of the test's name is the easier way to find it in the table.
struct Row {
  Message message;
  const char* tag;
  const char* hook;  // empty: no hook
};

class ContactDispatch : public ::testing::TestWithParam<Row> {
 protected:
  // googletest builds a new fixture for each row, so no row shares its engine with another.
  engine::Engine engine;
};

TEST_P(ContactDispatch, OneHookPerMessageByTag) {
  const Row& row = GetParam();
  auto* self = engine::GameObject::Create("Element")->AddComponent<RecordingElement>();
  auto* other = engine::GameObject::Create("Other");
  // A null tag has to skip SetTag: it stands for an object that was never given one.
  if (row.tag) other->SetTag(row.tag);
  auto* collider = other->AddComponent<engine::BoxCollider>();
  engine::Collision collision;
  // Both fields lead to the same object, so the outcome does not depend on whether the tag is read
  // through the collider or the game object.
  collision.collider = collider;
  collision.gameObject = other;
  switch (row.message) {
    case Message::CollisionEnter: self->OnCollisionEnter(collision); break;
    case Message::CollisionExit: self->OnCollisionExit(collision); break;
    case Message::TriggerEnter: self->OnTriggerEnter(*collider); break;
    case Message::TriggerStay: self->OnTriggerStay(*collider); break;
    case Message::TriggerExit: self->OnTriggerExit(*collider); break;
  }
  std::vector<std::string> expected;
  // Looks at the first character, so hook may be empty but must not be null; an empty one leaves
  // expected without entries.
  if (*row.hook) expected.push_back(row.hook);
  // Comparing the whole list also catches extra calls: a BLOCK that reached the shape hook and
  // then the ball hook would fail here.
  EXPECT_EQ(self->hits, expected);
}

using M = Message;
// BLOCK shares the SHAPE hook in all five messages. CHARACTER shares the BALL hook for collisions
// and for TriggerStay, but has hooks of its own for TriggerEnter and TriggerExit. The rows with an
// empty hook pin down tags that must be ignored, such as WORD, which has a trigger enter hook but
// no exit one. Test names carry the row's position, so a row inserted in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, ContactDispatch,
    ::testing::Values(
        Row{M::CollisionEnter, "TRAMPOLINE", "OnCollisionEnterWithTrampoline"},
        Row{M::CollisionEnter, "CHARACTER", "OnCollisionEnterWithBall"},
        Row{M::CollisionEnter, "BALL", "OnCollisionEnterWithBall"},
        Row{M::CollisionEnter, "FLY", "OnCollisionEnterWithFly"},
        Row{M::CollisionEnter, "SHAPE", "OnCollisionEnterWithShape"},
        Row{M::CollisionEnter, "BLOCK", "OnCollisionEnterWithShape"},
        Row{M::CollisionEnter, "JUMP", "OnCollisionEnterWithJump"},
        Row{M::CollisionEnter, "PLANE", "OnCollisionEnterWithPlane"},
        Row{M::CollisionEnter, "WORD", ""},
        Row{M::CollisionEnter, "GIFT", ""},
        Row{M::CollisionEnter, "COIN", ""},
        Row{M::CollisionExit, "TRAMPOLINE", "OnCollisionExitWithTrampoline"},
        Row{M::CollisionExit, "CHARACTER", "OnCollisionExitWithBall"},
        Row{M::CollisionExit, "BALL", "OnCollisionExitWithBall"},
        Row{M::CollisionExit, "FLY", "OnCollisionExitWithFly"},
        Row{M::CollisionExit, "SHAPE", "OnCollisionExitWithShape"},
        Row{M::CollisionExit, "BLOCK", "OnCollisionExitWithShape"},
        Row{M::CollisionExit, "JUMP", "OnCollisionExitWithJump"},
        Row{M::CollisionExit, "PLANE", "OnCollisionExitWithPlane"},
        Row{M::CollisionExit, "WORD", ""},
        Row{M::TriggerEnter, "CHARACTER", "OnTriggerEnterCharacter"},
        Row{M::TriggerEnter, "BALL", "OnTriggerEnterBall"},
        Row{M::TriggerEnter, "SHAPE", "OnTriggerEnterShape"},
        Row{M::TriggerEnter, "BLOCK", "OnTriggerEnterShape"},
        Row{M::TriggerEnter, "WORD", "OnTriggerEnterWord"},
        Row{M::TriggerEnter, "EVENT", "OnTriggerEnterEvent"},
        Row{M::TriggerEnter, "FALL", "OnTriggerEnterFall"},
        Row{M::TriggerEnter, "BOOST", "OnTriggerEnterBoost"},
        Row{M::TriggerEnter, "COIN", "OnTriggerEnterCoin"},
        Row{M::TriggerEnter, "TRAMPOLINE", ""},
        Row{M::TriggerEnter, "GIFT", ""},
        Row{M::TriggerEnter, "PLANE", ""},
        Row{M::TriggerStay, "SHAPE", "OnTriggerStayShape"},
        Row{M::TriggerStay, "BLOCK", "OnTriggerStayShape"},
        Row{M::TriggerStay, "BALL", "OnTriggerStayBall"},
        Row{M::TriggerStay, "CHARACTER", "OnTriggerStayBall"},
        Row{M::TriggerStay, "COIN", ""},
        Row{M::TriggerExit, "CHARACTER", "OnTriggerExitCharacter"},
        Row{M::TriggerExit, "BALL", "OnTriggerExitBall"},
        Row{M::TriggerExit, "SHAPE", "OnTriggerExitShape"},
        Row{M::TriggerExit, "BLOCK", "OnTriggerExitShape"},
        Row{M::TriggerExit, "EVENT", "OnTriggerExitEvent"},
        Row{M::TriggerExit, "FALL", "OnTriggerExitFall"},
        Row{M::TriggerExit, "BOOST", "OnTriggerExitBoost"},
        Row{M::TriggerExit, "COIN", "OnTriggerExitCoin"},
        Row{M::TriggerExit, "WORD", ""},
        // Tags are compared whole and case-sensitively; an untagged object reaches nothing.
        Row{M::TriggerEnter, "coin", ""},
        Row{M::CollisionEnter, "PLANE ", ""},
        Row{M::TriggerEnter, nullptr, ""},
        Row{M::CollisionEnter, nullptr, ""}));

}  // namespace
}  // namespace Quib::Application
