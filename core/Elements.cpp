/*
 * Keeps one ordered table of the pool slots and clears the pools by walking it. Fields builds the
 * table afresh on each call from the addresses of this object's own members, so a caller can both
 * read and replace a pool through an entry. Reset depends on the table's order and on slot
 * identity for its two special cases. A pool missing from the table would not be cleared through
 * it.
 */
#include "core/Elements.hpp"

#include "framework/Pool.hpp"

namespace Quib::Application {

// The pointers lead into this object and into the storage of words.word. They hold only while the
// object lives and that vector is not resized, so set the number of letter pools before taking the
// list.
std::vector<std::pair<std::string, Quib::Pool**>> Elements::Fields() {
  std::vector<std::pair<std::string, Quib::Pool**>> f = {
      {"bot", &bot},
      {"trampoline", &trampoline},
      {"dust", &dust},
      {"figureJump", &figureJump},
      {"figureFall", &figureFall},
      {"figureFly", &figureFly},
      {"decoration", &decoration},
      {"events", &events},
      {"mileSign", &mileSign},
      {"plane.current", &plane.current},
      {"plane.finish", &plane.finish},
      {"ball.trail", &ball.trail},
      {"ball.info", &ball.info},
      {"ball.destroyDecoration1", &ball.destroyDecoration1},
      {"ball.destroyDecoration2", &ball.destroyDecoration2},
      {"coin.elements", &coin.elements},
      {"coin.destroyDecoration1", &coin.destroyDecoration1},
      {"coin.psChiJinbi", &coin.psChiJinbi},
      {"boost.elements", &boost.elements},
      {"boost.destroyDecoration1", &boost.destroyDecoration1},
  };
// Makes the name and the address from the same token, so they cannot disagree: firegure10 yields
// "figure.firegure10" and &figure.firegure10.
#define BALLRACE_FIGURE(n) f.emplace_back("figure." #n, &figure.n);
  BALLRACE_FIGURE(firegure10) BALLRACE_FIGURE(firegure20) BALLRACE_FIGURE(firegure21) BALLRACE_FIGURE(firegure22)
  BALLRACE_FIGURE(firegure30) BALLRACE_FIGURE(firegure31) BALLRACE_FIGURE(firegure32) BALLRACE_FIGURE(firegure33)
  BALLRACE_FIGURE(firegure40) BALLRACE_FIGURE(firegure41) BALLRACE_FIGURE(firegure42) BALLRACE_FIGURE(firegure43)
  BALLRACE_FIGURE(firegure44) BALLRACE_FIGURE(firegure50) BALLRACE_FIGURE(firegure51) BALLRACE_FIGURE(firegure60)
  BALLRACE_FIGURE(firegure61) BALLRACE_FIGURE(firegure70) BALLRACE_FIGURE(firegure71) BALLRACE_FIGURE(firegure90)
  BALLRACE_FIGURE(firegure91) BALLRACE_FIGURE(firegure92) BALLRACE_FIGURE(firegure93) BALLRACE_FIGURE(firegure101)
  BALLRACE_FIGURE(firegure102) BALLRACE_FIGURE(firegure112) BALLRACE_FIGURE(firegure122)
  BALLRACE_FIGURE(m1Firegure10) BALLRACE_FIGURE(m1Firegure21) BALLRACE_FIGURE(m1Firegure22)
  BALLRACE_FIGURE(m1Firegure23) BALLRACE_FIGURE(m1Firegure31) BALLRACE_FIGURE(m1Firegure32)
  BALLRACE_FIGURE(m1Firegure51) BALLRACE_FIGURE(m1Firegure52) BALLRACE_FIGURE(m1Firegure53)
  BALLRACE_FIGURE(m2Firegure10) BALLRACE_FIGURE(m2Firegure11) BALLRACE_FIGURE(m2Firegure12)
  BALLRACE_FIGURE(m2Firegure13) BALLRACE_FIGURE(m2Firegure20) BALLRACE_FIGURE(m2Firegure21)
  BALLRACE_FIGURE(m2Firegure30) BALLRACE_FIGURE(m2Firegure31) BALLRACE_FIGURE(m2Firegure50)
  BALLRACE_FIGURE(m2Firegure51) BALLRACE_FIGURE(m2Firegure52) BALLRACE_FIGURE(m2Firegure53)
#undef BALLRACE_FIGURE
#define BALLRACE_BLOCK(n) f.emplace_back("blocks." #n, &blocks.n);
  BALLRACE_BLOCK(blockE) BALLRACE_BLOCK(blockF) BALLRACE_BLOCK(doorH) BALLRACE_BLOCK(hollowJumpI)
  BALLRACE_BLOCK(blockJ1) BALLRACE_BLOCK(blockJ2) BALLRACE_BLOCK(blockJ3) BALLRACE_BLOCK(blockK)
  BALLRACE_BLOCK(blockL) BALLRACE_BLOCK(blockM) BALLRACE_BLOCK(blockN1) BALLRACE_BLOCK(blockN2)
  BALLRACE_BLOCK(blockO) BALLRACE_BLOCK(doorP) BALLRACE_BLOCK(hollowJumpQ) BALLRACE_BLOCK(blockR)
  BALLRACE_BLOCK(blockS) BALLRACE_BLOCK(blockT)
#undef BALLRACE_BLOCK
  for (size_t i = 0; i < words.word.size(); ++i) f.emplace_back("words.word." + std::to_string(i), &words.word[i]);
  f.emplace_back("words.destroyDecoration1", &words.destroyDecoration1);
  f.emplace_back("words.starlight", &words.starlight);
  return f;
}

void Elements::Reset() {
  auto clear = [](Quib::Pool* pool) {
    if (pool) pool->Clear();
  };
  for (auto& [name, slot] : Fields()) {
    Quib::Pool* pool = *slot;
    // Compares the address of the slot, not the pool in it, so the match holds whichever pool is
    // assigned there. The particles must be closed before the clear below deactivates the
    // instances.
    if (slot == &coin.psChiJinbi && pool) pool->CloseParticle();
    clear(pool);
    // The pool in use goes right after the mile signs (a second clear of the same pool is harmless).
    if (slot == &mileSign) clear(curDecoration);
  }
}

// The bound is the actual size of the list: with 26 pools, 25 is the last valid index, while -1
// and 26 give null. An empty list gives null for every index, and a slot that was never filled is
// null too, so callers must check the result.
Quib::Pool* Elements::GetWordPool(int letterIndex) const {
  if (letterIndex < 0 || letterIndex >= static_cast<int>(words.word.size())) return nullptr;
  return words.word[static_cast<size_t>(letterIndex)];
}

}  // namespace Quib::Application
