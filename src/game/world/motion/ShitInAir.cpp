/*
 * A timer launches one flyer at a time from a random point to another further along the list, and
 * every flyer in the air moves each frame until it arrives and is hidden. The `flying` flag ties
 * the two halves together.
 */
#include "game/world/motion/ShitInAir.h"

namespace Corvane {
namespace {

constexpr int kFirstWaitLimitSeconds = 10;
constexpr float kSpeedUnit = 100;
// How many points further round the city a flight ends.
constexpr int kShortestHop = 3;
constexpr int kLongestHop = 4;

void Fly(ShitInAir::FlyObject& flyer) {
    const Vec3 destination = flyer.point->Position();
    const float step = flyer.speed * kSpeedUnit * Clock::Delta();
    flyer.obj->SetPosition(MoveTowards(flyer.obj->Position(), destination, step));
    if (!Approximately(flyer.obj->Position(), destination)) return;
    flyer.flying = false;
    flyer.obj->SetActive(false);
}

}  // namespace

void ShitInAir::OnStart() {
    timer = static_cast<float>(Random().Int(0, kFirstWaitLimitSeconds));
}

void ShitInAir::OnFrame() {
    if (timer < 0) {
        LaunchOne();
        timer = waitTime;
    } else {
        timer -= Clock::Delta();
    }
    for (FlyObject& flyer : objs) {
        if (flyer.flying) Fly(flyer);
    }
}

void ShitInAir::LaunchOne() {
    // The random picks and the remainder below need both lists filled.
    if (objs.empty() || points.empty()) return;
    FlyObject& flyer = objs[Random().Int(0, static_cast<int>(objs.size()))];
    // If the pick is already in the air, nothing is launched and the full wait starts again.
    if (flyer.flying) return;

    const int count = static_cast<int>(points.size());
    const int from = Random().Int(0, count);
    flyer.obj->SetPosition(points[from]->Position());
    // The upper bound of Int is exclusive, hence the + 1. With 10 points, a start at 8 and a hop
    // of 3 end at 11 % 10 = 1.
    flyer.point = points[(from + Random().Int(kShortestHop, kLongestHop + 1)) % count];
    if (flyer.rotate) flyer.obj->LookAt(flyer.point->Position());
    flyer.flying = true;
    flyer.obj->SetActive(true);
}

}  // namespace Corvane
