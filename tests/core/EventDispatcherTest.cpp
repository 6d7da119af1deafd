/*
 * Checks the event dispatcher: its single instance, the handlers kept per event id, and the pool
 * of event records. A dispatch takes a record, runs the handlers with it and frees it again, which
 * the tests follow through poolSize and inUse. The instance outlives a test unless it is released,
 * so the fixture releases it before and after each one; otherwise handlers holding references to a
 * finished test's locals would stay registered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventDispatcher.hpp"

namespace Quib::Application {
namespace {

class EventDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override { EventDispatcher::ReleaseInstance(); }
  void TearDown() override { EventDispatcher::ReleaseInstance(); }
  EventDispatcher& d() { return EventDispatcher::Instance(); }
};

TEST_F(EventDispatcherTest, InstanceIsMadeOnceUntilReleased) {
  EventDispatcher* first = &EventDispatcher::Instance();
  EXPECT_EQ(&EventDispatcher::Instance(), first);
  first->AddEventListener(EventId::LevelUp, EventHandler([](GameEvent&) {}));
  EventDispatcher::ReleaseInstance();
  // The lost listener proves that this is a new instance. Comparing addresses would not, since
  // freed memory can be handed out again at the same place.
  EXPECT_FALSE(EventDispatcher::Instance().HasListener(EventId::LevelUp));
}

TEST_F(EventDispatcherTest, HandlersRunInOrderAndReaddingMovesToTheEnd) {
  std::vector<std::string> calls;
  EventHandler a([&](GameEvent&) { calls.push_back("a"); });
  EventHandler b([&](GameEvent&) { calls.push_back("b"); });
  EXPECT_FALSE(d().HasListener(EventId::ChangeCoin));
  d().AddEventListener(EventId::ChangeCoin, a);
  EXPECT_TRUE(d().HasListener(EventId::ChangeCoin));
  d().AddEventListener(EventId::ChangeCoin, b);
  // The second a is recognised as the first, so the order a, b becomes b, a and not a, b, a.
  d().AddEventListener(EventId::ChangeCoin, a);
  d().Dispatch(EventId::ChangeCoin);
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
  EXPECT_FALSE(d().HasListener(EventId::InitMap));
}

TEST_F(EventDispatcherTest, PayloadReachesTheHandlersAndNotTheNextEvent) {
  std::vector<int> seen;
  d().AddEventListener(EventId::ChangeCoin, EventHandler([&](GameEvent& e) {
                         EXPECT_TRUE(e.inUse);
                         EXPECT_EQ(e.id, EventId::ChangeCoin);
                         // -1 stands for an event without data. The second dispatch must give it
                         // even when it reuses the record that carried 40.
                         seen.push_back(e.data ? e.data->intA : -1);
                       }));
  auto data = std::make_shared<EventData>();
  data->intA = 40;
  d().Dispatch(EventId::ChangeCoin, data);
  d().Dispatch(EventId::ChangeCoin);
  EXPECT_EQ(seen, (std::vector<int>{40, -1}));
}

TEST_F(EventDispatcherTest, NestedDispatchTakesASecondRecordAndBothComeBack) {
  int inner = 0;
  // The outer record is still in use while its handler dispatches LevelUp, so the pool has to grow
  // to two.
  d().AddEventListener(EventId::InitMap, EventHandler([&](GameEvent&) { d().Dispatch(EventId::LevelUp); }));
  d().AddEventListener(EventId::LevelUp, EventHandler([&](GameEvent&) { ++inner; }));
  d().Dispatch(EventId::InitMap);
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(d().poolSize(), 2u);
  // TakeEvent returns a free record without marking it as used, so the dispatch below still finds
  // one and the pool stays at two.
  GameEvent& next = d().TakeEvent();
  EXPECT_FALSE(next.inUse);
  EXPECT_EQ(next.id, EventId::None);
  d().Dispatch(EventId::ChangeCoin);
  EXPECT_EQ(d().poolSize(), 2u);
}

TEST_F(EventDispatcherTest, ThrowingHandlerStopsItsSlotAndTheRecordIsFreed) {
  std::vector<std::string> calls;
  d().AddEventListener(EventId::LevelUp, EventHandler([&](GameEvent&) {
                         calls.push_back("first");
                         // The exception ends inside Dispatch: the second handler is skipped, the
                         // caller sees nothing, and the record is freed all the same.
                         throw std::runtime_error("boom");
                       }));
  d().AddEventListener(EventId::LevelUp, EventHandler([&](GameEvent&) { calls.push_back("second"); }));
  EXPECT_NO_THROW(d().Dispatch(EventId::LevelUp));
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  EXPECT_FALSE(d().TakeEvent().inUse);
  EXPECT_EQ(d().poolSize(), 1u);
}

TEST_F(EventDispatcherTest, DispatchWithoutHandlersOnlyCyclesARecord) {
  // The pool starts empty, so even an event nobody listens to makes one record.
  d().Dispatch(EventId::InitMap);
  EXPECT_EQ(d().poolSize(), 1u);
  EXPECT_FALSE(d().TakeEvent().inUse);
}

}  // namespace
}  // namespace Quib::Application
