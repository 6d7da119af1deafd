#pragma once
// Tuning of the racers: what an editor would hold on the ball, bot, pad and finish templates.
// The world's gravity is the engine's (9.81 down); mass, friction and
// the speeds below are chosen against it.

#include "engine/core/Math.hpp"

namespace Quib::Application::Content::Tuning {

// ---- every racer's body
// The ball is a sphere of radius 0.5 (the trail, label and landing snap are measured from it).
constexpr float kBallRadius = 0.5f;
// The pull-downs are forces of 0.7 x speed after a jump ramp and 10 x speed after a trampoline
// or a fall, so they act as speed / mass. A mass of 10 makes them a gentle 2 m/s^2 after a ramp
// (the track's jump ramp, 20 degrees over 5 m, then carries a racer over its 40 m gap at every
// race speed from 16 to 33) and about 3 g after a trampoline or a fall (a hop of about 2 m over
// the pad; an 80 m drop in 2 s), and turns the opening scene's launch impulse (0, 50, 80) into a
// hop of a metre at 8 m/s forward rather than a flight.
constexpr float kBallMass = 10.0f;
// The forward rule only raises the speed (vz = max(vz, speed)): friction is what bleeds off
// speed above it. Rotation is frozen, so the ball slides; 1.0 on the ball averages with the
// road's 0.6 to 0.8, about 8 m/s^2: a racer pushed to 60 is back to its own speed in about 4 s
// (some 60 m of gain), and a ball coasting at 33 on the finish ramp stops within about 70 m.
constexpr float kBallFriction = 1.0f;
// No drag: jumps and falls stay ballistic, and the forward rule sets the cruising speed.
constexpr float kBallDrag = 0.0f;

// ---- the player
// Starts at 18 and reaches its top of 33 in 5 s. The top is above every bot's (25 to 31), so a
// player who keeps clear of obstacles and takes boosts gains 2 to 8 m/s on the field and can
// overtake the whole starting grid within a level of 1800 m.
constexpr float kPlayerMinSpeed = 18.0f;
constexpr float kPlayerMaxSpeed = 33.0f;
constexpr float kPlayerIncreaseSpeed = 3.0f;
// A pad gives 8 to 12 that decays at 4 a second: 2 to 3 s of extra pace, some 8 to 18 m gained.
constexpr float kBoostMin = 8.0f;
constexpr float kBoostMax = 12.0f;
constexpr float kBoostDecrease = 4.0f;
// A flight adds up to 15 (the special balls' accessories scale it) and loses 1.5 a second of it.
constexpr float kMaxFlySpeed = 15.0f;
constexpr float kDecreaseFly = 1.5f;
// Consecutive pads within 2 s rise in pitch: pads lie at least 50 m apart, 1.5 to 3 s at race
// speed, so a run of pads taken in a row climbs.
constexpr double kBoostSoundPause = 2.0;

// ---- the bots
// Starting-grid bots start a little slower than the player and top out below it; each draws its
// own profile, so the field spreads out.
constexpr float kBotMinSpeedMin = 15.0f, kBotMinSpeedMax = 19.0f;
constexpr float kBotMaxSpeedMin = 25.0f, kBotMaxSpeedMax = 31.0f;
constexpr float kBotIncreaseSpeedMin = 1.5f, kBotIncreaseSpeedMax = 2.5f;
// The look-ahead box is a little wider than the ball (1.2 against 1) so an obstacle that would
// graze the ball is seen, and 1 high, the ball's own height.
constexpr float kVisionWidth = 1.2f;
constexpr float kVisionHeight = 1.0f;
// The look-ahead box sits on a child object on a physics layer of its own that meets the
// obstacle layer alone: on the ball layer it also met every road slab under it and every
// racer and box around it, for nothing the bot reads, and those pairs made most of a physics
// step. 12 is the first layer after the game's own.
constexpr int kVisionLayer = 12;

// ---- trail and label
// A short streak: 0.25 s at race speed is about 8 m, enough to read the speed without hiding
// the bots behind.
constexpr float kTrailTime = 0.25f;
constexpr float kTrailWidth = 0.8f;
// Its opacity where it leaves the ball; it fades to nothing at its tail.
constexpr float kTrailAlpha = 0.35f;
// The label's text floats just above the ball (the label itself sits at the ball's foot, the
// ball's top is 1 above it). Letters 0.36 high make "12th" about a ball wide, so the labels of
// two balls side by side do not run into each other.
constexpr float kInfoTextHeight = 1.4f;
constexpr float kInfoTextSize = 0.36f;
// Dark ink reads on every pale road and sky of the scenery; slightly see-through so it sits in
// the scene rather than on the glass.
constexpr engine::Color kInfoTextColor{0.12f, 0.14f, 0.25f, 0.9f};
// Labels fade out between 20 and 45 m ahead (about 1 s of racing away): the rivals close
// enough to race keep theirs, the pack further on does not stack into a smudge.
constexpr float kInfoFadeStart = 20.0f;
constexpr float kInfoFadeEnd = 45.0f;
// The player's ball rolls some 7 to 10 m ahead of the camera: a rival level with it keeps its
// label, one falling back past the camera loses it before the letters grow to fill the screen.
constexpr float kInfoNearHide = 4.0f;
constexpr float kInfoNearShow = 7.0f;

// ---- ball look: a moderately tight highlight (0 is matte, 1 a pin-point) and a soft rim in the
// sky's colour, so balls read as round and polished against the matte track.
constexpr float kBallGloss = 0.6f;
constexpr float kBallRim = 0.35f;

// ---- boost pad: 2 wide so a lane change of one ball width picks it up or avoids it, 3 long
// so it is not missed in one physics step at top speed (33 m/s is 0.55 m a step).
constexpr float kBoostPadWidth = 2.0f;
constexpr float kBoostPadLength = 3.0f;

// Both kinds of pad are felt up to 3 m above the road: a ball kicked up by a seam of the road
// (a bump of a metre at race speed happens) still takes the pad it rolls over.
constexpr float kPadReach = 3.0f;

// ---- trampoline: a flat pad cannot lift a ball whose speed is along the road, so the pad is a
// wedge 1.2 high over 3 m (22 degrees) with a springy face (bounce 1, averaged with the ball's 0
// to 0.5): a ball at race speed leaves it at about 11 m/s upwards and clears a 1.5 m block.
constexpr float kTrampolineWidth = 3.0f;
constexpr float kTrampolineLength = 3.0f;
constexpr float kTrampolineHeight = 1.2f;
constexpr float kTrampolineBounce = 1.0f;

// ---- finish ramp
// The pads stand in a row 8 m into the ramp, one per lane, each 1.8 wide with 0.2 between them,
// so a ball in any lane touches one while it still rolls at race speed. The five lines follow
// 25 to 85 m in: the push (200 N while more than 20 m short, up to 60 m/s) carries the ball to
// any of them (10 m/s^2 at the ball's mass). The ramp runs 150 m, past where a ball that
// touched no pad comes to rest.
constexpr float kFinishLength = 150.0f;
constexpr float kFinishPadZ = 8.0f;
constexpr float kFinishPadWidth = 1.8f;
constexpr float kFinishPadLength = 2.0f;
constexpr float kFinishFirstLineZ = 25.0f;
constexpr float kFinishLineSpacing = 15.0f;
constexpr int kFinishLines = 5;
// The ramp's surface sits this much above the road slabs that keep being laid under it.
constexpr float kFinishSurfaceLift = 0.02f;

// ---- pools prepared before the first race (they grow on demand): enough that a race at any
// level makes no new objects, which cost a frame hundreds of allocations when they do.
// Bots are laid at most 120 ahead of the camera and go 100 behind it, so however large the
// field, some 40 are out at once: the most seen over eight seeds at levels 1, 21 and 61 was
// 44. Each one takes a label, and a trail as the player does.
constexpr int kBotPrepare = 48;
constexpr int kInfoPrepare = kBotPrepare;
constexpr int kTrailPrepare = kBotPrepare + 1;
// One flash per death in view, gone in 0.3 s: five at once was the most seen.
constexpr int kBurstPrepare = 8;
// A death in view throws 20 shards for half a second and, on the road, leaves a ring and ten
// dots there until the camera is 100 past them, some 7 s later: the pile grows with the deaths
// of a crowded stretch, up to 190 over eight seeds at levels 1 to 61. A shard is a small box
// (a few kilobytes), so the margin is cheap.
constexpr int kShardPrepare = 200;
constexpr int kBoostPadPrepare = 8;

}  // namespace Quib::Application::Content::Tuning
