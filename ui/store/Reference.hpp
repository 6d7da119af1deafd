#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Sprite;
class Texture;
class AudioClip;
}  // namespace engine

namespace Quib::Application::UI::Store {

enum class StoreItemState : int { NONE = 0, NORMAL = 1, SELECTED = 2, LOCKED = 3 };
enum class StoreItemAction : int { NONE = 0, FACEBOOK = 1, INSTAGRAM = 2 };
enum class BallCategory : int { NONE = 0, NORMAL = 1, EPIC = 2, VIP = 3 };

/// One ball of the store: its looks, whether it is locked, unlocked or worn, its upgrade level
/// with the lives it gives and the next upgrade's price, and the word that unlocks it. State,
/// level and the new-ball flag are stored under "store.element.{Index}.*".
class Reference {
  /// Upper bound for a stored level before the store knows the ball's top (damaged saves).
  static constexpr int kMaxStoredLevel = 1000;
 public:
  StoreItemState state = StoreItemState::NONE;
  StoreItemAction action = StoreItemAction::NONE;
  BallCategory category = BallCategory::NONE;
  int level = 0;
  int maxLevel = 4;
  std::string attr;
  int life = 1;
  bool isNewBall = false;
  int Index = 0;
  int price = 0;
  /// Index mod 1000, minus 1: the ball's word and its position in the store's list.
  int wordIndex = 0;
  int updatePrice = 0;
  std::shared_ptr<engine::Sprite> sprite;
  std::shared_ptr<engine::Texture> body;
  std::shared_ptr<const engine::AudioClip> sound;
  std::shared_ptr<const engine::AudioClip> sound_2;

  static constexpr int kPrice = 300;
  static constexpr int kEpicPrice = 500;

  /// life = level + 1; attr = localized "LIFE" + life; updatePrice by category and level.
  void UpdateAttributes();
  /// Reads the stored values (a stored state of 0 or less keeps the editor state).
  void Load();
  /// Writes state, level and the new-ball flag; flushes unless `noFlush`.
  void Save(bool noFlush);
  /// Selecting deselects every other selected ball of `list` (written, not flushed).
  void SetState(StoreItemState newState, bool noFlush, std::vector<Reference>* list);
  /// The same against the hub's store list.
  void SetState(StoreItemState newState, bool noFlush);
  bool IsMaxLevel() const { return level >= maxLevel - 1; }
  /// One level up, at most maxLevel - 1; always recomputes and flushes.
  void Upgrade();

  /// "store.element.{Index}." + name.
  std::string Key(const char* name) const;
};

}  // namespace Quib::Application::UI::Store
