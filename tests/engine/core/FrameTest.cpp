/*
 * Drives the engine frame by frame with chosen time steps and counts what runs: fixed steps,
 * updates and delayed or repeating routines. Time scale affects fixed steps and ordinary routines,
 * but not Update calls or unscaled routines. Seeded random ranges and scene lookups are checked as
 * well.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Engine.hpp"

namespace engine {
namespace {

class Counter : public Behaviour {
 public:
  int fixed = 0, updates = 0;
  void FixedUpdate() override { ++fixed; }
  void Update() override { ++updates; }
};

TEST(FrameTest, FixedStepsFollowScaledTimeWithACap) {
  Engine e;
  auto* c = GameObject::Create("c")->AddComponent<Counter>();
  // At 60 fixed steps a second, 0.2 s would need 12, but the cap allows 3. The rows share one
  // engine, so the last two also show that the dropped steps are not made up later.
  struct Row {
    double dt, scale;
    int steps;
  } rows[] = {{1.0 / 60, 1, 1}, {1.0 / 30, 1, 2}, {0.2, 1, 3}, {1.0 / 60, 0, 0}, {1.0 / 30, 0.5, 1}};
  for (const auto& r : rows) {
    e.time().timeScale = r.scale;
    int before = c->fixed;
    e.Frame(r.dt);
    EXPECT_EQ(c->fixed - before, r.steps) << "dt " << r.dt << " scale " << r.scale;
  }
  EXPECT_EQ(c->updates, 5);
  EXPECT_EQ(e.time().frameCount, 5);
}

class Host : public Behaviour {};

TEST(RoutineTest, RunsAfterScaledDelayAndStopsWithItsBehaviour) {
  Engine e;
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  std::vector<int> fired;
  h->RunAfter(0.05, [&] { fired.push_back(1); });
  h->RunAfter(0.0, [&] { fired.push_back(0); });
  auto id = h->RunAfter(0.02, [&] { fired.push_back(9); });
  h->StopRoutine(id);
  e.Frame(1.0 / 60);
  EXPECT_EQ(fired, (std::vector<int>{0}));
  // Four frames in all make about 0.067 s, past both 0.05 and the stopped 0.02, so a missing 9
  // proves the stop.
  for (int i = 0; i < 3; ++i) e.Frame(1.0 / 60);
  EXPECT_EQ(fired, (std::vector<int>{0, 1}));

  h->RunAfter(0.01, [&] { fired.push_back(2); });
  h->SetEnabled(false);
  for (int i = 0; i < 3; ++i) e.Frame(1.0 / 60);
  EXPECT_EQ(fired.size(), 2u) << "disabled behaviours lose their routines";
  // Enabling again does not bring routine 2 back: the final list has no 2.
  h->SetEnabled(true);

  e.time().timeScale = 0;
  h->RunAfter(0.01, [&] { fired.push_back(3); });
  h->RunAfter(0.01, [&] { fired.push_back(4); }, /*unscaled=*/true);
  for (int i = 0; i < 3; ++i) e.Frame(1.0 / 60);
  EXPECT_EQ(fired, (std::vector<int>{0, 1, 4}));
}

TEST(RoutineTest, RepeatingRoutineMayScheduleMoreWhileRunning) {
  Engine e;
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  int ticks = 0, nested = 0;
  // The callback returns the delay until its next run, and a negative value ends it. Three runs
  // with 20 nested calls each give 60.
  h->RunRoutine(0, [&] {
    ++ticks;
    for (int i = 0; i < 20; ++i) h->RunAfter(0, [&] { ++nested; });  // forces the list to grow
    return ticks < 3 ? 0.0 : -1.0;
  });
  for (int i = 0; i < 6; ++i) e.Frame(1.0 / 60);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(nested, 60);
}

TEST(RandomTest, SeedReproducesAndRangesHold) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    int x = a.Range(0, 10);
    EXPECT_EQ(x, b.Range(0, 10));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 10);
    float f = c.Range(-4.5f, 4.5f);
    EXPECT_GE(f, -4.5f);
    EXPECT_LE(f, 4.5f);
  }
  // Fresh generators are needed here, since a and c have already drawn numbers.
  Random d(42), f(43);
  for (int i = 0; i < 10; ++i) differs |= (d.NextU32() != f.NextU32());
  EXPECT_TRUE(differs);
  // An empty or reversed range gives its lower bound.
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(5, 2), 5);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(a.Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(FindTest, ByNameTagAndType) {
  Engine e;
  auto* a = GameObject::Create("a");
  a->SetTag("COIN");
  auto* off = GameObject::Create("a");
  // The inactive namesake carries the only Host, so a search by type finds it just when inactive
  // objects are included.
  off->SetActive(false);
  off->AddComponent<Host>();
  EXPECT_EQ(e.scene().Find("a"), a);
  EXPECT_EQ(e.scene().FindWithTag("COIN"), a);
  EXPECT_EQ(e.scene().FindObjectOfType<Host>(), nullptr);
  EXPECT_NE(e.scene().FindObjectOfType<Host>(true), nullptr);
}

}  // namespace
}  // namespace engine
