/*
 * Tests pointer input in two halves: turning script text into frame-stamped events, and delivering
 * pushed or scripted events inside a running engine. The parsing tests go through two helpers that
 * feed a string to ParseInputScript under an invented source name and turn a thrown error into
 * searchable text. The delivery tests share a fixture that installs Input and then adds a Probe
 * module, which logs what Input exposes at each frame begin. A test queues events, steps whole
 * frames and reads that log afterwards.
 */
#include "engine/platform/Input.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "engine/core/Engine.hpp"

namespace engine {
namespace {

std::vector<ScriptedPointerEvent> Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseInputScript(in, "script.txt");
}

// Gives the message of the std::runtime_error thrown by the parser, or an empty string when the
// text parses. An exception of another type is not caught and fails the calling test.
std::string ParseError(const std::string& text) {
  try {
    Parse(text);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(InputScript, ParsesEveryActionAndExpandsTaps) {
  auto events = Parse(
      "# a drag, then a tap\n"
      "\n"
      "10 down 540 200\n"
      "11 move 600.5 210   # finger moves right\n"
      "  12 up 600.5 210\n"
      "20 tap 540 1000\n");
  // Four script lines make five events, because the tap on frame 20 becomes a Down on 20 and an Up
  // on 21 at the same position. Blank lines, comments and leading spaces add nothing.
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].frame, 10);
  EXPECT_EQ(events[0].event.action, PointerAction::Down);
  EXPECT_EQ(events[0].event.position, Vec2(540, 200));
  EXPECT_EQ(events[1].event.action, PointerAction::Move);
  EXPECT_EQ(events[1].event.position, Vec2(600.5f, 210));
  EXPECT_EQ(events[2].frame, 12);
  EXPECT_EQ(events[2].event.action, PointerAction::Up);
  EXPECT_EQ(events[3].frame, 20);
  EXPECT_EQ(events[3].event.action, PointerAction::Down);
  EXPECT_EQ(events[4].frame, 21);
  EXPECT_EQ(events[4].event.action, PointerAction::Up);
  EXPECT_EQ(events[4].event.position, Vec2(540, 1000));
}

TEST(InputScript, SortsByFrameKeepingFileOrderWithinAFrame) {
  // The tap's release lands on frame 6, after the move written earlier for frame 6.
  auto events = Parse("6 move 1 1\n5 tap 2 2\n6 down 3 3\n");
  // Expected order: Down (2,2) on frame 5, then Move (1,1), Up (2,2) and Down (3,3) on frame 6.
  // The release keeps the place of its tap, the second line, so it comes before the press from the
  // third.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].frame, 5);
  EXPECT_EQ(events[1].event.position, Vec2(1, 1));
  EXPECT_EQ(events[2].event.action, PointerAction::Up);
  EXPECT_EQ(events[3].event.position, Vec2(3, 3));
}

TEST(InputScript, BadLinesNameTheSourceAndLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* mentions;
  };
  const Case cases[] = {
      {"unknown action", "1 tap 1 1\n2 press 1 1\n", "script.txt:2:"},
      {"missing field", "# header\n1 down 1\n", "script.txt:2:"},
      {"extra field", "1 down 1 2 3\n", "script.txt:1:"},
      {"negative frame", "\n\n-1 down 1 1\n", "script.txt:3:"},
      {"frame not a number", "x down 1 1\n", "'x'"},
      {"frame with junk", "12a down 1 1\n", "'12a'"},
      {"coordinate not a number", "1 down 1 y\n", "'y'"},
      {"upper case action", "1 DOWN 1 1\n", "'DOWN'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string err = ParseError(c.text);
    // Bad text that is wrongly accepted leaves err empty, which cannot contain the expected
    // fragment, so that case fails here as well.
    EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
  }
}

TEST(InputScript, MissingFileIsAnError) {
  EXPECT_THROW(LoadInputScript("/nonexistent/input.txt"), std::runtime_error);
}

TEST(InputScript, LoadsFromFile) {
  const std::string path = ::testing::TempDir() + "platform_input_script.txt";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded.
  std::ofstream(path) << "3 tap 10 20\n";
  auto events = LoadInputScript(path);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].frame, 4);
}

// Records, at each frame begin after Input ran, the frame number and the delivered events.
class Probe : public Module {
 public:
  Probe() : Module(1) {}
  struct Seen {
    int64_t frame;
    // Kept by value, since Input shows just the current frame's events while this log is read many
    // frames later.
    std::vector<PointerEvent> events;
    bool held;
  };
  std::vector<Seen> seen;
  // Optional hook that lets a test act in the middle of a frame; left empty, the update does
  // nothing but count.
  std::function<void()> onUpdate;
  void OnFrameBegin() override {
    seen.push_back({Time::Get().frameCount, Input::Get().events(), Input::Get().pointerHeld()});
  }
  void OnUpdate() override {
    if (onUpdate) onUpdate();
    // Counted after the hook has run, so an event the hook pushes would show up here if Input
    // exposed it at once.
    eventsAtUpdate.push_back(Input::Get().events().size());
  }
  std::vector<size_t> eventsAtUpdate;
};

class InputFrames : public ::testing::Test {
 protected:
  // Declared first because members are initialised in order, and the next two need a live engine.
  Engine engine{1};
  Input* input = Input::Install(engine);
  Probe* probe = engine.AddModule(std::make_unique<Probe>());

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Frame(Time::kFixedDeltaTime);
  }
  // Frame numbers at which some event was delivered.
  std::vector<int64_t> FramesWithEvents() const {
    std::vector<int64_t> out;
    for (const auto& s : probe->seen)
      if (!s.events.empty()) out.push_back(s.frame);
    return out;
  }
};

TEST_F(InputFrames, EventPushedDuringAFrameShowsInTheNextFrameOnly) {
  Step(2);
  int64_t pushedIn = -1;
  probe->onUpdate = [&] {
    // The -1 marker makes the push happen once, in the first update after the hook is set.
    if (pushedIn < 0) {
      pushedIn = Time::Get().frameCount;
      input->Push(PointerAction::Down, {100, 200});
    }
  };
  // Five frames run in all: two before the hook, one that pushes, one that delivers and one that
  // is empty again.
  Step(3);
  ASSERT_GE(pushedIn, 0);
  EXPECT_EQ(FramesWithEvents(), std::vector<int64_t>{pushedIn + 1});
  // Not even later in the frame that pushed it.
  EXPECT_EQ(probe->eventsAtUpdate, (std::vector<size_t>{0, 0, 0, 1, 0}));
  EXPECT_TRUE(input->pointerHeld());
  EXPECT_EQ(input->pointerPosition(), Vec2(100, 200));
}

TEST_F(InputFrames, ScriptedEventsArriveAtTheirFrameInOrder) {
  Step(1);
  const int64_t now = Time::Get().frameCount;
  // Frame numbers are built relative to the current one, so the script does not depend on where
  // the engine starts counting.
  auto at = [&](int64_t d) { return std::to_string(now + d); };
  input->AddScripted(Parse(at(3) + " down 10 10\n" + at(3) + " move 20 20\n" + at(4) + " up 20 20\n" + at(6) +
                           " tap 30 30\n"));
  // The last event is the tap's release on now + 7; nine frames run past it, so the queue must be
  // empty at the end.
  Step(9);
  ASSERT_EQ(FramesWithEvents(), (std::vector<int64_t>{now + 3, now + 4, now + 6, now + 7}));
  for (const auto& s : probe->seen) {
    if (s.frame == now + 3) {
      ASSERT_EQ(s.events.size(), 2u);
      EXPECT_EQ(s.events[0].action, PointerAction::Down);
      EXPECT_EQ(s.events[1].action, PointerAction::Move);
      EXPECT_TRUE(s.held);
    }
    // No event falls on this frame: the Up on now + 4 ended the hold, and that state carries over.
    if (s.frame == now + 5) {
      EXPECT_FALSE(s.held);
    }
    if (s.frame == now + 6) {
      EXPECT_TRUE(s.held);
    }
  }
  EXPECT_EQ(input->scriptedPending(), 0u);
}

TEST_F(InputFrames, LateScriptedEventsAreDeliveredAtOnceNotLost) {
  Step(5);
  const int64_t now = Time::Get().frameCount;
  input->AddScripted(1, PointerAction::Down, {1, 1});
  Step(1);
  EXPECT_EQ(FramesWithEvents(), std::vector<int64_t>{now + 1});
}

TEST_F(InputFrames, OneFingerRulesDropMeaninglessEvents) {
  // A hover (move without press), a release without press and a second press are dropped.
  input->Push(PointerAction::Move, {1, 1});
  input->Push(PointerAction::Up, {2, 2});
  input->Push(PointerAction::Down, {3, 3});
  input->Push(PointerAction::Down, {4, 4});
  input->Push(PointerAction::Move, {5, 5});
  input->Push(PointerAction::Up, {6, 6});
  input->Push(PointerAction::Move, {7, 7});
  Step(1);
  const auto& events = input->events();
  // The survivors are Down (3,3), Move (5,5) and Up (6,6). The move to (7,7) comes after the
  // release, so it counts as a hover and does not change the stored position either.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].position, Vec2(3, 3));
  EXPECT_EQ(events[1].position, Vec2(5, 5));
  EXPECT_EQ(events[2].position, Vec2(6, 6));
  EXPECT_FALSE(input->pointerHeld());
  EXPECT_EQ(input->pointerPosition(), Vec2(6, 6));
  Step(1);
  EXPECT_TRUE(input->events().empty());
}

}  // namespace
}  // namespace engine
