#pragma once
// Tuning of the letters, flight ramps, mile signs and scenery beside the road: what an editor
// would hold on their generators, scenarios and templates.

namespace Quib::Application::Content::DressingTuning {

// Flight sections: one ramp per step of 100, so a section of 100 to 200 lays one or two (and a
// race never more than two).
constexpr int kFlyMin = 100;
constexpr int kFlyMax = 200;
// Letter sections: two to four steps of 100, each a mile sign or, once a race, a letter.
constexpr int kWordMin = 200;
constexpr int kWordMax = 400;

// Flight ramp: one lane wide (the piece picks one of seven lanes), rising 1.2 over 6, gentler
// than a jump ramp: it only has to lift the ball off the road.
constexpr float kFlyRampWidth = 2.5f;
constexpr float kFlyRampRun = 6.0f;
constexpr float kFlyRampRise = 1.2f;

// Letters: a disc a little larger than a coin (0.4), picked up within 0.9 of its centre.
constexpr float kLetterRadius = 0.7f;
constexpr float kLetterThickness = 0.15f;
constexpr float kLetterPickRadius = 0.9f;
constexpr float kLetterTextSize = 1.0f;

// Mile signs: a board on two posts with its centre 1 above the road (where the generators put
// it); 2.1 wide so a row of four (2.3 apart) leaves seams between the boards.
constexpr float kSignWidth = 2.1f;
constexpr float kSignHeight = 1.2f;
constexpr float kSignThickness = 0.15f;

// The mile text above the road, readable from the camera 250 away before the fog takes it.
constexpr float kMileTextSize = 3.0f;

// Pools prepared before the first race: what one look-ahead window (250, plus 100 behind the
// camera) holds at once, so a race makes no new objects. Decorations: a pair every 30 to 50
// over 400; dust: 1 or 2 specks every 4 to 8 over 350, doubled while boosted, and drifting
// back towards the camera: up to 173 were out at once over eight seeds at levels 1 to 61.
constexpr int kDecorationPrepare = 28;
constexpr int kDustPrepare = 200;
constexpr int kSignPrepare = 8;

// Dust around the road: up to 12 from the centre line, from just above the road to head
// height of the scenery; drifting 3 to 9 units a second at 60 frames a second.
constexpr int kDustCountMin = 1;
constexpr int kDustCountMax = 2;
constexpr float kDustMinX = 1.0f;
constexpr float kDustMaxX = 12.0f;
constexpr float kDustMinY = 0.3f;
constexpr float kDustMaxY = 6.0f;
constexpr int kDustStepMin = 4;
constexpr int kDustStepMax = 8;
constexpr float kDustSpeedMin = 0.05f;
constexpr float kDustSpeedMax = 0.15f;
constexpr float kDustSize = 0.07f;

// Buildings beside the road: 5 to 8 wide, so their inner face stays 11 or more from the centre
// line (the road ends at 5); they reach 35 below their origin, since the generator sets them
// up to 10 below and 20 above the road and no foot may show hanging in the air.
constexpr float kBuildingMinWidth = 5.0f;
constexpr float kBuildingMaxWidth = 8.0f;
constexpr float kBuildingMinHeight = 12.0f;
constexpr float kBuildingMaxHeight = 40.0f;
constexpr float kBuildingFoot = 35.0f;

}  // namespace Quib::Application::Content::DressingTuning
