/*
 * Checks the two-way mapping between layer names and numbers, and the bit masks built from them.
 * The names are static state shared by all tests in the process, so the fixture restores the
 * defaults after each test; otherwise a rename would leak into the next one.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.hpp"

namespace engine {
namespace {

class LayerMaskTest : public ::testing::Test {
 protected:
  void TearDown() override { LayerMask::ResetLayerNames(); }
};

TEST_F(LayerMaskTest, DefaultNamesTheGameUses) {
  EXPECT_EQ(0, LayerMask::NameToLayer("Default"));
  EXPECT_EQ(LayerMask::kPlane, LayerMask::NameToLayer("PLANE"));
  EXPECT_EQ(LayerMask::kShape, LayerMask::NameToLayer("SHAPE"));
  EXPECT_EQ(LayerMask::kBall, LayerMask::NameToLayer("BALL"));
  EXPECT_EQ(LayerMask::kCharacter, LayerMask::NameToLayer("CHARACTER"));
  EXPECT_EQ(LayerMask::kUI, LayerMask::NameToLayer("UI"));
  EXPECT_EQ(-1, LayerMask::NameToLayer("plane"));  // names are exact
  EXPECT_EQ(-1, LayerMask::NameToLayer(""));
  EXPECT_EQ("SHAPE", LayerMask::LayerToName(LayerMask::kShape));
  EXPECT_EQ("", LayerMask::LayerToName(31));
  // 40 is past the 32 bits of a mask; it gives an empty name just as the unnamed layer 31 does.
  EXPECT_EQ("", LayerMask::LayerToName(40));
}

TEST_F(LayerMaskTest, MasksAndRenaming) {
  // An unknown name adds no bit and does not spoil the others.
  EXPECT_EQ((1u << 8) | (1u << 9), LayerMask::GetMask({"PLANE", "SHAPE", "nothing"}));
  // NameToLayer returns -1 for an unknown name, so passing that on gives an empty mask.
  EXPECT_EQ(0u, LayerMask::Of(-1));
  EXPECT_EQ(1u << 31, LayerMask::Of(31));
  LayerMask::SetLayerName(20, "PLANE");  // a name lives on one layer only
  EXPECT_EQ(20, LayerMask::NameToLayer("PLANE"));
  EXPECT_EQ("", LayerMask::LayerToName(8));
  // Clearing the name does not hand it back to layer 8; only the reset does.
  LayerMask::SetLayerName(20, "");
  EXPECT_EQ(-1, LayerMask::NameToLayer("PLANE"));
  LayerMask::ResetLayerNames();
  EXPECT_EQ(8, LayerMask::NameToLayer("PLANE"));
}

}  // namespace
}  // namespace engine
