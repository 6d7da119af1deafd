#pragma once
#include <vector>

#include "ui/store/Reference.hpp"

namespace Quib::Application::Content {

/// The store's 28 balls, one per ball word. Record i has Index i + 1, so its wordIndex is i;
/// record 0 is the ball every player starts with (its word is the placeholder), the others are
/// locked until their word is collected. The special balls (5, 11, 17, 23) are made EPIC by
/// the store at start-up.
std::vector<UI::Store::Reference> MakeBallList();

constexpr int kBallCount = 28;

}  // namespace Quib::Application::Content
