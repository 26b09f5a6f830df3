// The taxi and cargo jobs as the driver sees them: the offer, the run to the pick-up, and the wait
// for the next job.

#include "content/vehicles/Fleet.h"
#include "lab/CitySet.h"
#include "missions/jobs/MissionController.h"
#include "platform/input/InputFeed.h"
#include "vehicles/parts/CarComponents.h"

namespace lab {
namespace {

using namespace content;
using namespace Corvane;

constexpr float kCooldownSeconds = 45;

void Tap(Studio& studio, Key key) {
    InputFeed::KeyDown(key);
    studio.RunFrames(2);
    InputFeed::KeyUp(key);
}

/// Offers the job, starts it, and ends it by leaving the car or, with `fails`, by running out of
/// time, which makes the next one wait.
void ShootJob(Studio& studio, CarKind kind, std::string_view job, bool fails) {
    const auto shoot = [&](std::string_view what) {
        studio.Shoot(fmt::format("job-{}-{}-{}", job, what, Screen::Size().x));
    };
    Object& car =
        Object::Spawn(fleet::Car(kind, fleet::Use::Parked), Vec3{-230, 0, -2}, Euler(0, 90, 0));
    PlaceHero(studio, {car.Get<CarComponents>()->doors[0].exit->Position(), 150});
    Tap(studio, Key::F);
    studio.RunSeconds(5);
    shoot("offer");
    Tap(studio, Key::E);
    studio.RunSeconds(1);
    shoot("running");
    if (fails) {
        MissionController::inst->MissionFailed(kCooldownSeconds);
        studio.RunSeconds(3);
        shoot("wait");
    }
    Tap(studio, Key::F);
    studio.RunSeconds(3);
    car.DestroyNow();
}

void ShootJobs(Studio& studio) {
    EnterCity(studio);
    ShootJob(studio, CarKind::CargoTruck, "cargo", false);
    ShootJob(studio, CarKind::Taxi, "taxi", true);
}

const Subject kJobs[] = {
    {"screens-jobs", ShootJobs},
    {"small-jobs", ShootJobs, {854, 480}},
    {"wide-jobs", ShootJobs, {2560, 1080}},
};

}  // namespace
}  // namespace lab
