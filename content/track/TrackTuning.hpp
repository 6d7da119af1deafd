#pragma once
// Tuning of the track that the rules leave open: what an editor would hold on the generators,
// the scenarios and the piece templates. Checked when the scene loads (TrackContent.cpp).

namespace Quib::Application::Content::TrackTuning {

// Look-ahead of every generator. It must exceed the bot window (bots are laid up to 120 ahead
// of the camera, in groups reaching 40 further) and the 90 within which a released bot counts
// as passed, or fresh bots would be removed at once; 250 also keeps the far end of the road in
// the fog, so pieces never pop in on screen.
constexpr float kRaceDistance = 250.0f;

// Starting grid: the player starts at z = 10; the first grid ball 6 ahead of it, balls 4 apart
// (8 radii) in two columns 2.5 either side of the centre line, so the player sees the whole
// field ahead and can pass between the columns.
constexpr float kGridStart = 16.0f;
constexpr float kGridSpacing = 4.0f;
constexpr float kGridColumn = 2.5f;

// Section lengths (the laid length is up to one figure longer). A figure step takes 2 x space
// + 100, about 110: sections of 200 to 400 hold two to four obstacles, so a 600-long road
// segment shows one or two kinds.
constexpr int kLaneSectionMin = 200;
constexpr int kLaneSectionMax = 400;
// Full-road pieces (doors, jump blocks, arches) come in shorter runs: they ask the most.
constexpr int kRoadSectionMin = 150;
constexpr int kRoadSectionMax = 300;
// Blank stretches: a breather of two to four steps of 20.
constexpr int kBlankMin = 40;
constexpr int kBlankMax = 80;
// Coin lines of 6 to 9 coins (one every 20).
constexpr int kCoinMin = 100;
constexpr int kCoinMax = 160;

// Road slabs: 5 long like the generator's step, with a hair of overlap so no seam opens under
// a ball; half a unit thick with the top face at the origin.
constexpr float kRoadWidth = 10.0f;
constexpr float kRoadPieceLength = 5.02f;
constexpr float kRoadThickness = 0.5f;

// Obstacle bodies: tall enough that the ball (radius 0.5) cannot roll over them.
constexpr float kWallHeight = 2.0f;
constexpr float kPillarHeight = 2.5f;
constexpr float kTowerHeight = 3.0f;

// Jump ramps (the jump gap and the pads of the jump blocks) rise 20 degrees: at race speed
// (30 to 40 along the track) that throws the ball up at 11 to 15, enough to clear a low wall
// or the 40-long jump gap under the racers' jump forces.
constexpr float kRampAngle = 20.0f;

// Coins: a disc of radius 0.4 standing up, picked up within 0.7 of its centre.
constexpr float kCoinRadius = 0.4f;
constexpr float kCoinThickness = 0.12f;
constexpr float kCoinPickRadius = 0.7f;
// The pick-up burst gives itself back once its sparks are gone.
constexpr float kCoinBurstLifetime = 0.8f;

// Moving pieces act when the ball is 40 away, about a second ahead at race speed: the player
// sees the motion and still has time to steer. The falling barrier takes 0.6 s to come down,
// so it starts 50 away.
constexpr float kMovingTriggerDis = 40.0f;
constexpr float kFallTriggerDis = 50.0f;
// Pillar rows: three pillars 60 apart (the last 120 in); the half-room of 20 makes the step
// (2 x 20 + 100) end beyond the last pillar, so the next figure never stands among them.
constexpr int kPillarRowCount = 3;
constexpr int kPillarRowSpace = 20;
constexpr float kPillarRowLength = 125.0f;
// Group sections: a step takes the group's length plus 20 before and after it and 140 to the
// next (200 to 260 in all), so a section of 250 to 500 shows one or two groups.
constexpr int kGroupSectionMin = 250;
constexpr int kGroupSectionMax = 500;

}  // namespace Quib::Application::Content::TrackTuning
