/*
 * Lays at most one item per step at the cursor: a letter with its sparkle while the race's
 * allowance in the counter lasts, otherwise a mile sign. The cursor and the remaining length then
 * move on by the same small space, whether or not something was laid.
 */
#include "track/generators/ScenarioWord.hpp"

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/LevelData.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Pool.hpp"

namespace Quib::Application {

// Goes straight to the Components check, passing over the one in Scenario.
bool ScenarioWord::State() const { return Components::State(); }

Quib::Pool* ScenarioWord::GetRandomLetter() const {
  if (!controller || !controller->counter) return nullptr;
  const int letter = controller->counter->GetNewLetter();
  return letter < 0 ? nullptr : controller->elements.GetWordPool(letter);
}

void ScenarioWord::Create() {
  if (!State()) return;
  Counter* counter = controller ? controller->counter : nullptr;
  Elements* e = controller ? &controller->elements : nullptr;
  if (Math::Probably(kLetterChance) && counter && counter->values.wordScenarioCount < kLettersPerRace) {
    // When the draw and the allowance pass but no letter pool comes back, the step stays empty,
    // since the sign belongs to the outer else.
    if (Quib::Pool* letters = GetRandomLetter()) {
      ++counter->values.wordScenarioCount;
      if (Quib::Node* letter = letters->Create()) Quib::SetPosition(letter, position.x, position.y + kLetterHeight, position.z);
      if (Quib::Node* sparkle = e->words.starlight ? e->words.starlight->Create() : nullptr)
        Quib::SetPosition(sparkle, position.x, position.y + kLetterHeight, position.z);
    }
  } else if (Quib::Node* sign = e && e->mileSign ? e->mileSign->Create() : nullptr) {
    Quib::SetPosition(sign, position.x, position.y + kSignHeight, position.z);
  }
  position.z += LevelData::FigureSmallSpace;
  remaining -= LevelData::FigureSmallSpace;
  Scenario::Create();
}

}  // namespace Quib::Application
