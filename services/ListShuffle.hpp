#pragma once
#include <utility>
#include <vector>

#include "framework/Math.hpp"

namespace Quib::Application {

/// Shuffles in place: each position swaps with one drawn uniformly from the whole list.
class ListShuffle {
 public:
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) std::swap(list[size_t(i)], list[size_t(Math::Random(0, n - 1))]);
  }
};

}  // namespace Quib::Application
