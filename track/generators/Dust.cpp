/*
 * Scatters specks of dust in batches, one batch per Create call, all at the cursor's z. While the
 * player has boost left a batch is twice as large, and a random step separates it from the next.
 */
#include "track/generators/Dust.hpp"

#include "core/Controller.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Trail.hpp"
#include "framework/Pool.hpp"
#include "racers/Character.hpp"

namespace Quib::Application::Generators {

// Starts 10 beyond the reach, so nothing is laid until the camera has passed z = 10.
void Dust::Reset() { position = {0, 0, RaceDistance() + 10}; }

void Dust::Create() {
  if (!State()) return;
  int n = Math::Random(countMin, countMax);
  const Character* player = controller ? controller->character : nullptr;
  if (player && player->GetBoost() > 0) n *= 2;
  Quib::Pool* pool = controller ? controller->elements.dust : nullptr;
  for (int i = 0; pool && i < n; ++i) {
    Quib::Node* speck = pool->Create();
    if (!speck) continue;
    float x = Math::Random(positionMinX, positionMaxX);
    // Mirrors about half the specks to the other side; a positionMinX above 0 therefore keeps a
    // gap around the centre line.
    if (!Math::Probably(50)) x = -x;
    const float y = position.y + Math::Random(positionMinY, positionMaxY);
    Quib::SetPosition(speck, x, y, position.z);
    // Else its trail would streak from where it was last.
    Quib::ClearTrail(speck);
  }
  position.z += static_cast<float>(Math::Random(stepMin, stepMax));
}

void Dust::Validate(std::vector<std::string>& errors) const {
  // A step that does not move the cursor on would never fill the look-ahead.
  if (stepMin < 1 || stepMax < stepMin)
    errors.push_back("dust: step range " + std::to_string(stepMin) + " to " + std::to_string(stepMax) +
                     " must be positive and ordered");
  // A count of 0 is allowed: such a batch is empty, but the cursor still moves on.
  if (countMin < 0 || countMax < countMin)
    errors.push_back("dust: count range " + std::to_string(countMin) + " to " + std::to_string(countMax) +
                     " must be ordered and not negative");
}

}  // namespace Quib::Application::Generators
