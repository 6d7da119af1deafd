/*
 * Splits the road's full width among the parts PaintParts returns, leaving no opening, and creates
 * the cells once they are placed. A lone part is only coloured and created, keeping its size and
 * place.
 */
#include "track/pieces/LandscapeBlock.hpp"

#include "framework/Math.hpp"
#include "track/pieces/BlockCell.hpp"

namespace Quib::Application {

void LandscapeBlock::OnCreate() {
  Element::OnCreate();
  const auto& [parts, k] = PaintParts();
  if (parts.size() == 2) {
    BlockCell* own = parts[k];
    BlockCell* other = parts[1 - k];
    const float d = Math::Random(2.5f, 5.0f);
    own->Place(d, 2, 1, k == 0 ? d / 2 - ROAD_HALF : ROAD_HALF - d / 2, 1, 0);
    other->Place(ROAD_LENGTH - d, 2, 1, k == 0 ? d / 2 : -d / 2, 1, 0);
  } else if (parts.size() >= 3) {
    float a = Math::Random(2.5f, 4.0f);  // middle
    float b = Math::Random(2.5f, 5.0f);  // left
    float c = ROAD_LENGTH - a - b;
    // Example: a = 4 and b = 5 leave c = 1, so b drops to 3.5 and c becomes 2.5. The part that
    // gives never falls below 3.5.
    if (c < kMinPart) {
      // The larger of the other two gives up what the right part lacks.
      if (a >= b)
        a -= kMinPart - c;
      else
        b -= kMinPart - c;
      c = kMinPart;
    }
    parts[0]->Place(b, 2, 1, b / 2 - ROAD_HALF, 1, 0);
    parts[1]->Place(a, 2, 1, b + a / 2 - ROAD_HALF, 1, 0);
    parts[2]->Place(c, 2, 1, ROAD_HALF - c / 2, 1, 0);
  }
  for (BlockCell* cell : parts) cell->Create(true);
}

}  // namespace Quib::Application
