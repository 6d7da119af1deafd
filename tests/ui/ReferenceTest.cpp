/*
 * Checks how a store ball's record combines its preset state with stored preferences, and how
 * lives, price and selection follow from them. The tests build a record, call Load, Upgrade or
 * SetState on it, then read its fields or the preference store. The store is never handed to the
 * record: both sides meet only in keys such as "store.element.4.level", so Index has to be set
 * before anything is loaded or saved.
 */
#include <gtest/gtest.h>

#include "engine/platform/PreferenceStore.hpp"
#include "ui/Localization.hpp"
#include "ui/store/Reference.hpp"

namespace Quib::Application::testing {
namespace {

using UI::Store::BallCategory;
using UI::Store::Reference;
using UI::Store::StoreItemState;

class ReferenceTest : public ::testing::Test {
 protected:
  engine::PreferenceStore prefs;
  void SetUp() override {
    // The language is fixed before Reset, because the expected attribute text is looked up in the
    // same localization that Load uses.
    Localization::SetLanguageOverride("en");
    Localization::Reset();
  }
  void TearDown() override {
    Localization::SetLanguageOverride("");
    Localization::Reset();
  }
  static Reference Record(int index, StoreItemState state, BallCategory category = BallCategory::NORMAL) {
    Reference r;
    r.Index = index;
    r.state = state;
    r.category = category;
    return r;
  }
};

// With nothing stored, Load keeps the preset state and gives level 0 with one life. The epic
// ball's first price is 500 against 300.
TEST_F(ReferenceTest, FirstStartKeepsTheEditorStateAtLevelZero) {
  Reference normal = Record(3, StoreItemState::LOCKED);
  Reference epic = Record(6, StoreItemState::NORMAL, BallCategory::EPIC);
  normal.Load();
  epic.Load();
  EXPECT_EQ(normal.state, StoreItemState::LOCKED);
  EXPECT_EQ(normal.level, 0);
  EXPECT_EQ(normal.life, 1);
  EXPECT_FALSE(normal.isNewBall);
  EXPECT_EQ(normal.updatePrice, 300);
  EXPECT_EQ(epic.updatePrice, 500);
  EXPECT_EQ(normal.attr, Localization::Instance().Get("LIFE") + "1");
  EXPECT_EQ(normal.wordIndex, 2);
}

TEST_F(ReferenceTest, OnlyAPositiveStoredStateOverridesTheEditorState) {
  struct Case {
    int64_t stored;
    StoreItemState expected;
  };
  for (const Case& c : {Case{0, StoreItemState::LOCKED}, Case{-1, StoreItemState::LOCKED},
                        Case{1, StoreItemState::NORMAL}, Case{2, StoreItemState::SELECTED},
                        Case{3, StoreItemState::LOCKED}}) {
    prefs.SetInt("store.element.9.state", c.stored);
    // A fresh record per case, since Load falls back on the state the record already has.
    Reference r = Record(9, StoreItemState::LOCKED);
    r.Load();
    EXPECT_EQ(r.state, c.expected) << c.stored;
  }
}

// Lives are the level plus one, so level 2 gives 3. The epic price grows from 500 at level 0 to
// 1500 here.
TEST_F(ReferenceTest, StoredLevelSetsLivesAndPrice) {
  prefs.SetInt("store.element.4.level", 2);
  prefs.SetInt("store.element.4.newball", 1);
  Reference r = Record(4, StoreItemState::NORMAL, BallCategory::EPIC);
  r.Load();
  EXPECT_EQ(r.life, 3);
  EXPECT_EQ(r.updatePrice, 1500);
  EXPECT_TRUE(r.isNewBall);
}

// Indices 5 and 1005 share word 4: the thousand is dropped and one subtracted, so 1000 gives -1.
TEST_F(ReferenceTest, WordIndexComesFromTheIndex) {
  for (auto [index, word] : std::vector<std::pair<int, int>>{{1000, -1}, {1005, 4}, {5, 4}, {1, 0}, {28, 27}}) {
    Reference r = Record(index, StoreItemState::LOCKED);
    r.Load();
    EXPECT_EQ(r.wordIndex, word) << index;
  }
}

TEST_F(ReferenceTest, UpgradeStopsAtTheTopLevelButStillSaves) {
  Reference r = Record(2, StoreItemState::NORMAL);
  r.Load();
  // Three calls reach level 3 from 0; the other two must leave it there.
  for (int i = 0; i < 5; ++i) r.Upgrade();
  EXPECT_EQ(r.level, 3);
  EXPECT_TRUE(r.IsMaxLevel());
  EXPECT_EQ(prefs.GetInt("store.element.2.level"), 3);
  EXPECT_EQ(r.life, 4);
}

// maxLevel is a count that includes level 0, so with 4 levels the top is 3.
TEST_F(ReferenceTest, IsMaxLevelByLevelCount) {
  struct Case {
    int maxLevel, level;
    bool top;
  };
  for (const Case& c : {Case{4, 2, false}, Case{4, 3, true}, Case{5, 3, false}, Case{5, 4, true}}) {
    Reference r;
    r.maxLevel = c.maxLevel;
    r.level = c.level;
    EXPECT_EQ(r.IsMaxLevel(), c.top) << c.maxLevel << " " << c.level;
  }
}

TEST_F(ReferenceTest, SelectingLeavesExactlyOneSelectedAndStoresTheOldOneAsNormal) {
  // Two records start selected, so SetState has to clear both and not stop at the first.
  std::vector<Reference> list{Record(1, StoreItemState::SELECTED), Record(2, StoreItemState::NORMAL),
                              Record(3, StoreItemState::SELECTED)};
  list[1].SetState(StoreItemState::SELECTED, false, &list);
  int selected = 0;
  for (const Reference& r : list) selected += r.state == StoreItemState::SELECTED;
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(list[1].state, StoreItemState::SELECTED);
  // Keys follow Index, not the list position: list[1] is stored under 2.
  EXPECT_EQ(prefs.GetInt("store.element.1.state"), int(StoreItemState::NORMAL));
  EXPECT_EQ(prefs.GetInt("store.element.3.state"), int(StoreItemState::NORMAL));
  EXPECT_EQ(prefs.GetInt("store.element.2.state"), int(StoreItemState::SELECTED));
}

}  // namespace
}  // namespace Quib::Application::testing
