#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Quib {
class Pool;
namespace Entities {
class Text;
}
}  // namespace Quib

namespace Quib::Application {

/// The hub's registry of every pool the race draws its objects from.
struct Elements {
  /// Letter positions of the hidden word are indexed by letter, A = 0 ... Z = 25.
  static constexpr int kWordPools = 26;

  Quib::Pool* bot = nullptr;
  Quib::Pool* trampoline = nullptr;
  Quib::Pool* dust = nullptr;
  Quib::Pool* figureJump = nullptr;
  Quib::Pool* figureFall = nullptr;
  Quib::Pool* figureFly = nullptr;
  /// The decoration pool in use; the hub's start and the level reset set it to `decoration`.
  Quib::Pool* curDecoration = nullptr;
  Quib::Pool* decoration = nullptr;
  Quib::Pool* events = nullptr;
  Quib::Pool* mileSign = nullptr;
  /// The mile sign's label (not a pool).
  Quib::Entities::Text* mileText = nullptr;

  struct PlanePools {
    Quib::Pool* current = nullptr;
    Quib::Pool* finish = nullptr;
  } plane;
  struct BallPools {
    Quib::Pool* trail = nullptr;
    Quib::Pool* info = nullptr;
    Quib::Pool* destroyDecoration1 = nullptr;
    Quib::Pool* destroyDecoration2 = nullptr;
  } ball;
  struct CoinPools {
    Quib::Pool* elements = nullptr;
    Quib::Pool* destroyDecoration1 = nullptr;
    Quib::Pool* psChiJinbi = nullptr;
  } coin;
  struct BoostPools {
    Quib::Pool* elements = nullptr;
    Quib::Pool* destroyDecoration1 = nullptr;
  } boost;
  /// One pool per obstacle formation (names as the formations are known).
  struct FigurePools {
    Quib::Pool *firegure10 = nullptr, *firegure20 = nullptr, *firegure21 = nullptr, *firegure22 = nullptr,
               *firegure30 = nullptr, *firegure31 = nullptr, *firegure32 = nullptr, *firegure33 = nullptr,
               *firegure40 = nullptr, *firegure41 = nullptr, *firegure42 = nullptr, *firegure43 = nullptr,
               *firegure44 = nullptr, *firegure50 = nullptr, *firegure51 = nullptr, *firegure60 = nullptr,
               *firegure61 = nullptr, *firegure70 = nullptr, *firegure71 = nullptr, *firegure90 = nullptr,
               *firegure91 = nullptr, *firegure92 = nullptr, *firegure93 = nullptr, *firegure101 = nullptr,
               *firegure102 = nullptr, *firegure112 = nullptr, *firegure122 = nullptr, *m1Firegure10 = nullptr,
               *m1Firegure21 = nullptr, *m1Firegure22 = nullptr, *m1Firegure23 = nullptr, *m1Firegure31 = nullptr,
               *m1Firegure32 = nullptr, *m1Firegure51 = nullptr, *m1Firegure52 = nullptr, *m1Firegure53 = nullptr,
               *m2Firegure10 = nullptr, *m2Firegure11 = nullptr, *m2Firegure12 = nullptr, *m2Firegure13 = nullptr,
               *m2Firegure20 = nullptr, *m2Firegure21 = nullptr, *m2Firegure30 = nullptr, *m2Firegure31 = nullptr,
               *m2Firegure50 = nullptr, *m2Firegure51 = nullptr, *m2Firegure52 = nullptr, *m2Firegure53 = nullptr;
  } figure;
  /// One pool per block template.
  struct BlockPools {
    Quib::Pool *blockE = nullptr, *blockF = nullptr, *doorH = nullptr, *hollowJumpI = nullptr, *blockJ1 = nullptr,
               *blockJ2 = nullptr, *blockJ3 = nullptr, *blockK = nullptr, *blockL = nullptr, *blockM = nullptr,
               *blockN1 = nullptr, *blockN2 = nullptr, *blockO = nullptr, *doorP = nullptr, *hollowJumpQ = nullptr,
               *blockR = nullptr, *blockS = nullptr, *blockT = nullptr;
  } blocks;
  struct WordPools {
    /// One pool per letter, A = 0 ... Z = 25.
    std::vector<Quib::Pool*> word;
    Quib::Pool* destroyDecoration1 = nullptr;
    Quib::Pool* starlight = nullptr;
  } words;

  /// Clears every pool (instances deactivated without their hooks), in the fixed order of
  /// Fields(); the coin pick-up effects stop emitting first.
  void Reset();
  /// The pool of a letter position, or null outside `words.word`.
  Quib::Pool* GetWordPool(int letterIndex) const;

  /// Every pool slot with its dotted name ("bot", "plane.current", "figure.firegure10",
  /// "words.word.3", ...), in the order Reset clears them. `curDecoration` is left out: it
  /// points at one of the others.
  std::vector<std::pair<std::string, Quib::Pool**>> Fields();
};

}  // namespace Quib::Application
