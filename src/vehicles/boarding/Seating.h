#pragma once

#include "game/Prelude.h"
#include "vehicles/parts/CarComponents.h"

/// The steps from which all getting in and out is made, the player's and everyone else's. Each move
/// is one frame's worth, and the clips on the animator's seat layer keep the time.
namespace Corvane::seating {

inline constexpr int kLayer = 4;
/// The state in which the seat layer shows nothing.
inline constexpr const char* kNoClip = "Empty Override";
// The layer fades out when these parameters are cleared.
inline constexpr const char* kDriveCar = "DriveCar";
inline constexpr const char* kDriveBike = "DriveBike";

/// The values of "CarStatus".
enum class CarClip {
    OpenLeft = 1,
    ClimbInLeft,
    PullShutLeft,
    Sit,
    GetOutLeft,
    PushShut,
    OpenRight,
    ClimbInRight,
    PullShutRight,
    PullDriverOut,
    GetOutRight,
};

/// The values of "BikeStatus".
enum class BikeClip { MountLeft = 1, Ride, Dismount, MountRight, PullOffLeft, PullOffRight };

/// The clips of mounting and dismounting are played this far below the saddle, on the ground.
inline constexpr float kSaddleDrop = 0.75f;

/// Restarts the seat layer on that clip.
void Play(Animator& animator, CarClip clip);
void Play(Animator& animator, BikeClip clip);
/// Ends whatever the seat layer plays, with no fade.
void Cut(Animator& animator);
/// Of the clip that is playing: 1 for each play. One that has begun to fade out counts as played.
float Progress(const Animator& animator);

/// How fast `StepTowards` moves and turns, so that a clip can keep a foot where it is put down.
inline constexpr float kStepMetresPerSecond = 3;
inline constexpr float kStepDegreesPerSecond = 250;
/// The progress of the clip of getting out at which he starts to move from the seat to the door.
inline constexpr float kClimbOutFrom = 0.3f;
/// The progress of the clip of getting off a bike at which he starts to move to its handle.
inline constexpr float kStepOffFrom = 0.4f;

/// Moves and turns `who` towards `place`. True once he is there.
bool StepTowards(Object& who, const Pose& place);
/// Makes `who` the seat's occupant, and puts him in it.
void SitAtOnce(Object& who, Object& seat);

// Each of these plays its share of a clip, and is true once that clip has done its work.
bool OpenFromOutside(const Door& door, float progress);
/// `who` is already the child of `seat`.
bool ClimbIn(Object& who, const Object& seat, float progress);
bool ShutFromInside(const Door& door, float progress);
/// Marks the door as open.
bool ClimbOut(Object& who, Door& door, float progress);
/// Clears `flag`, the animator's parameter that holds the clip, ahead of the end.
bool ShutFromOutside(const Door& door, Animator& animator, const char* flag = kDriveCar);
bool Dismount(Object& who, const Object& place, Animator& animator);

}  // namespace Corvane::seating
