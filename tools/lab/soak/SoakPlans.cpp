/*
 * Turns an errand of the restless player, such as a ride, a mission, a job or a hunt, into a queue
 * of small steps. A planning method runs once and returns before its steps have happened; the
 * steps run in later frames, in the order they were added. They therefore look up the hero and the
 * managers afresh, and share counters, flags and the chosen handle through shared pointers, since
 * the method's locals are gone by then. A wait that runs out of patience drops the steps after it,
 * so a later step can rely on what an earlier wait has reached.
 */
#include "character/body/StatesManager.h"
#include "character/control/CameraHandler.h"
#include "content/city/Places.h"
#include "game/hub/GameManager.h"
#include "lab/soak/SoakParts.h"
#include "missions/dialogue/DialogeSystem.h"
#include "missions/jobs/MissionController.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "missions/route/CarLine.h"
#include "missions/starts/QueueMissions.h"
#include "platform/animation/Animator.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "population/brain/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/damage/VehicleHit.h"
#include "vehicles/parts/HandleTags.h"

namespace lab::soak {
namespace {

using Corvane::AIManager;
using Corvane::CharState;
using Corvane::GameManager;
using Corvane::PoliceManager;
using Corvane::RepeatMissionManager;
using Corvane::StatesManager;

constexpr int kSecond = 60;

// The kinds of place, parted by bars, that BoardAndLeave hands on to PlaceBesideSomething.
constexpr std::string_view kRideablePlaces =
    "parked car|special car|parked bike|heavy vehicle|depot tank|mooring|helipad|police car|"
    "save point's car";

constexpr std::string_view kHandleTags[]{tags::kLeftHandle, tags::kRightHandle, tags::kHelicHandle,
                                         tags::kTankHandle, tags::kBoatHandle};

/// A vehicle whose handle is this close stands at the place.
constexpr float kNearPlace = 10;

/// A few steps from the handle, so that he walks into its volume.
constexpr float kStepsFromHandle = 1.6f;

// A missing link anywhere, from the instance to its interface, counts as no talk.
bool TalkUp() {
    const Ref<Corvane::DialogeSystem> talk = Corvane::DialogeSystem::inst;
    return talk && talk->dialogeUI && talk->dialogeUI->Owner().IsActive();
}

// missionOn alone is not enough: second must be set as well.
bool MissionRuns() {
    const Ref<RepeatMissionManager> runner = RepeatMissionManager::inst;
    return runner && runner->missionOn && runner->second;
}

// False also when there is no hero, so after a true answer CityHero() can be used unchecked in the
// same step.
bool Alive() {
    const StatesManager* hero = CityHero();
    return hero && hero->curHealth > 0;
}

// May be null, so callers test it before they reach into it.
Ref<MissionController> Jobs() {
    return MissionController::inst;
}

bool JobRuns() {
    return Jobs() && Jobs()->missionInProgress;
}

// Goes by colliders, so an object with two of them would be listed twice, which only makes it
// likelier to be picked.
std::vector<Ref<Object>> HandlesOf(Object& vehicle) {
    std::vector<Ref<Object>> handles;
    for (const Ref<Collider>& collider : vehicle.GetAllInChildren<Collider>()) {
        for (const std::string_view tag : kHandleTags) {
            if (collider->Owner().HasTag(tag)) handles.push_back(collider->Owner());
        }
    }
    return handles;
}

/// Every handle that a player can walk into now.
std::vector<Ref<Object>> AllHandles() {
    std::vector<Ref<Object>> handles;
    for (const Ref<Collider>& collider : FindAllByType<Collider>()) {
        for (const std::string_view tag : kHandleTags) {
            if (collider->Owner().HasTag(tag)) handles.push_back(collider->Owner());
        }
    }
    return handles;
}

/// The vehicle that the handle belongs to.
Ref<Object> VehicleOf(Object& handle) {
    // Starts at the handle itself and climbs to the first piece with a VehicleHit, so a vehicle
    // that hangs under some other object is not mistaken for that object. Only when there is none
    // does the root stand in.
    for (Ref<Object> piece = handle; piece; piece = piece->Parent()) {
        if (piece->Get<Corvane::VehicleHit>()) return piece;
    }
    return handle.Root();
}

/// A vehicle of that job, one that stands empty if there is one.
Ref<Object> VehicleOfJob(VehicleType type) {
    Ref<Object> found;
    // The first vehicle that is not under AI control is returned at once; failing that, the last
    // AI one seen. The result is null when no vehicle of the type is active.
    for (const Ref<AIVehicle>& vehicle : FindAllByType<AIVehicle>()) {
        if (vehicle->vehicleType != type || !vehicle->Owner().IsActive()) continue;
        if (vehicle->vehicleStatus != VehicleStatus::AI) return vehicle->Owner();
        found = vehicle->Owner();
    }
    return found;
}

}  // namespace

// Has to be called again each frame, as it corrects the course from where he is now. It sets the
// steering flag, which keeps random key presses out, and the flag stays up until LetGoOfSteering.
void RestlessPlayer::SteerFor(Vec3 point) {
    const StatesManager* hero = CityHero();
    const Ref<GameManager> city = GameManager::instance;
    if (!hero || !city) return;
    steering = true;
    if (hero->curState == CharState::car) {
        // He looks no further ahead than the wheel in his hands.
        const Object& vehicle = hero->Owner().Root();
        // Slows down for the last stretch: 9 while the point is 14 or more away over the ground, 3
        // once it is nearer, so that he does not overshoot it.
        const float wanted = Distance(Level(point), Level(vehicle.Position())) < 14 ? 3.0f : 9.0f;
        HoldKeysFor(vehicle, TurnTo(vehicle, point, 0), wanted);
        return;
    }
    // On foot he walks where the view looks, so he turns the view.
    InputFeed::SetKey(Key::W, true);
    if (!city->playerCamera || !city->playerCamera->camObst) return;
    const Object& sight = *city->playerCamera->camObst;
    const Vec3 toward = Level(point - sight.Position());
    // This close, the direction swings wildly with each small move, so the view is left as it is
    // while he walks on.
    if (Length(toward) < 0.3f) return;
    // The mouse moves by twice the angle still to turn, at most 40 a frame: 10 degrees off gives
    // 20, and 30 degrees off gives 40, not 60. The turn thus eases out as he comes to face the
    // point.
    const float error = DeltaAngle(sight.EulerAngles().y, ToEuler(LookRotation(toward)).y);
    InputFeed::MouseMove(Input::MousePosition(), {std::clamp(error * 2, -40.0f, 40.0f), 0});
}

// Releases more than SteerFor presses: E may still be down from the horn of a job, and the left
// mouse button from a hunt.
void RestlessPlayer::LetGoOfSteering() {
    steering = false;
    for (const Key key : {Key::W, Key::A, Key::S, Key::D, Key::E, Key::MouseLeft})
        InputFeed::KeyUp(key);
}

// The kinds are kept as a view and read in a later frame, so they must point at text that outlives
// the plan, such as a literal.
void RestlessPlayer::GoToHandle(std::string_view kinds) {
    auto handle = std::make_shared<Ref<Object>>();
    if (Chance(0.3)) {
        // Any vehicle at all, parked or in the traffic.
        Then(1, [this, handle] {
            // With no handle anywhere the pointer stays empty, and the next step then ends the
            // plan.
            const std::vector<Ref<Object>> handles = AllHandles();
            if (!handles.empty())
                *handle = handles[Between(0, static_cast<int>(handles.size()) - 1)];
        });
    } else {
        // Whatever stands at a place where vehicles are left, once it is there to be seen.
        Then(1, [this, kinds] { PlaceBesideSomething(kinds); });
        // Tried again for two seconds, because the vehicle need not be there yet in the frame in
        // which he is set down.
        Until("a vehicle at the place", 2 * kSecond, [this, handle] {
            const StatesManager* hero = CityHero();
            if (!hero) return false;
            std::vector<Ref<Object>> near;
            for (const Ref<Object>& candidate : AllHandles()) {
                if (Distance(candidate->Position(), hero->Owner().Position()) < kNearPlace)
                    near.push_back(candidate);
            }
            // Tested before the pick, since Between includes both ends and an empty list would ask
            // for 0 to -1.
            if (near.empty()) return false;
            *handle = near[Between(0, static_cast<int>(near.size()) - 1)];
            return true;
        });
    }
    GoToHandle(handle);
}

void RestlessPlayer::GoToHandle(const std::shared_ptr<Ref<Object>>& handle) {
    // With no patience at all: if the handle is gone or he already sits in a vehicle, waiting
    // would not help, and the plan ends here.
    Until("a vehicle at the place", 0, [this, handle] {
        StatesManager* hero = CityHero();
        if (!*handle || !hero || hero->curState == CharState::car) return false;
        const Object& vehicle = *VehicleOf(**handle);
        // The way from the vehicle's middle out to the handle, over the ground. A handle right
        // above the middle gives no direction, so the vehicle's right side is used.
        Vec3 outwards = Level((*handle)->Position() - vehicle.Position());
        outwards = Length(outwards) > 0.1f ? Normalize(outwards) : vehicle.Right();
        // With the vehicle at x 0 and the handle at x 1, outwards is +x and he stands at x 2.6,
        // facing back. The height comes from the vehicle, but never from below sea level, so that
        // he is not put under water beside a boat; the extra 0.3 keeps his feet clear of the
        // ground.
        const Vec3 at = Level((*handle)->Position()) + outwards * kStepsFromHandle +
                        Vec3{0, std::max(vehicle.Position().y, content::city::kSeaLevel) + 0.3f, 0};
        const Pose pose{at, LookRotation(-outwards)};
        GameManager& city = *GameManager::instance;
        city.MovePlayer(pose);
        // The camera comes along, because on foot he walks where the view looks. Old speed is
        // cleared, so that it does not carry him off the spot.
        city.playerCamera->Owner().SetPosition(pose.position);
        if (hero->rigid) hero->rigid->SetVelocity(Vec3{0});
        lastPlaced = Clock::FrameCount();
        ++met["set down by the " + (*handle)->Tag()];
        return true;
    });
    // Sitting in a vehicle already counts as an offer taken. If he dies on the way the step never
    // succeeds, and its patience runs out.
    Until("the ride to be offered", 4 * kSecond, [this, handle] {
        if (!*handle || !Alive()) return false;
        if (RideOffered() || CityHero()->curState == CharState::car) {
            LetGoOfSteering();
            return true;
        }
        SteerFor((*handle)->Position());
        return false;
    });
    Until("the button to listen", 3 * kSecond, [] { return ButtonHeeded(); });
    // Down in one step and up in a later one, so that at least one frame sees the key held.
    Then(1, [] { InputFeed::KeyDown(Key::F); });
    Then(2, [this] {
        InputFeed::KeyUp(Key::F);
        ++met["pressed F at a handle"];
    });
}

void RestlessPlayer::BoardAndLeave() {
    GoToHandle(kRideablePlaces);
    // Half of the plans press F a second time 5 to 150 frames later, without asking whether he has
    // reached the wheel, and end there.
    if (Chance(0.5)) {
        // In the middle of the boarding, or of the getting out.
        Then(Between(5, 150), [this] {
            if (StatesManager* hero = CityHero()) {
                ++met[fmt::format("pressed F again {}", StateName(hero->curState))];
            }
            InputFeed::KeyDown(Key::F);
        });
        Then(2, [] { InputFeed::KeyUp(Key::F); });
        return;
    }
    Until("the wheel", 8 * kSecond, [] { return AtTheWheel(); });
    Then(1, [this] { ++met["boarded by the handle"]; });
    const int drive = Between(kSecond, 20 * kSecond);
    // Counts the frames of the drive down. The patience of the step is a second longer, so the
    // count ends the drive, not the patience, which would drop the steps for getting out.
    auto left = std::make_shared<int>(drive);
    auto heading = std::make_shared<Vec3>(0);
    Until("the end of a drive", drive + kSecond, [this, left, heading, drive] {
        const StatesManager* hero = CityHero();
        if (!hero || hero->curState != CharState::car) return true;
        // A new heading at the start and then whenever the count is a multiple of 240: a drive of
        // 500 frames picks one at 500, 480 and 240. It lies 40 ahead, up to 60 degrees to either
        // side.
        if (*left == drive || *left % (4 * kSecond) == 0) {
            const Object& vehicle = hero->Owner().Root();
            *heading =
                vehicle.Position() +
                Euler(0, vehicle.EulerAngles().y + Between(-60.0f, 60.0f), 0) * kForward * 40.0f;
        }
        SteerFor(*heading);
        return --*left <= 0;
    });
    Then(1, [this] {
        LetGoOfSteering();
        InputFeed::KeyDown(Key::F);
    });
    Then(2, [] { InputFeed::KeyUp(Key::F); });
    // Pressed again 5 to 90 frames after the first, so that it can fall while he is still getting
    // out.
    Then(Between(5, 90), [this] {
        if (StatesManager* hero = CityHero()) {
            ++met[fmt::format("pressed F while getting out, {}", StateName(hero->curState))];
        }
        InputFeed::KeyDown(Key::F);
    });
    Then(2, [] { InputFeed::KeyUp(Key::F); });
}

void RestlessPlayer::TakeMission() {
    const Ref<QueueMissions> queue = QueueMissions::Instance();
    // Nothing has been queued yet, so leaving here, or below when no start point is shown, leaves
    // the plan as it was.
    if (!queue || RepeatMissionManager::IsMissionOn()) return;
    std::vector<int> open;
    for (int i = 0; i < std::ssize(queue->missions); ++i) {
        if (Shown(queue->missions[i].misStart)) open.push_back(i);
    }
    if (open.empty()) return;
    const int pick = open[Between(0, static_cast<int>(open.size()) - 1)];
    const Ref<Object> start = queue->missions[pick].misStart;
    const std::string name = fmt::format("mission {}", pick);
    Then(1, [this, start, name] {
        StatesManager* hero = CityHero();
        // The start point may have gone since the plan was made, hence the test here and in the
        // next step.
        if (!start || !hero || hero->curState == CharState::car) return;
        // From the side that the start point faces, where there is always room.
        const Vec3 ahead = Level(start->Forward()) * 6.0f;
        const Pose pose{start->Position() + ahead + Vec3{0, 0.3f, 0}, LookRotation(-ahead)};
        GameManager& city = *GameManager::instance;
        city.MovePlayer(pose);
        city.playerCamera->Owner().SetPosition(pose.position);
        if (hero->rigid) hero->rigid->SetVelocity(Vec3{0});
        lastPlaced = Clock::FrameCount();
        ++met[fmt::format("walked into the start of {}{}", name,
                          PoliceManager::IsWanted() ? " while wanted" : "")];
    });
    Until("the talk at a mission start", 12 * kSecond, [this, start] {
        if (!start || !Alive()) return false;
        if (TalkUp()) {
            LetGoOfSteering();
            return true;
        }
        SteerFor(start->Position());
        return false;
    });
    // He reads the talk through, tapping now and then, sometimes before a page is typed out.
    auto taps = std::make_shared<int>(0);
    // Done only when the mission runs and the talk has closed, as either alone can hold while he
    // is still reading.
    Until("a mission to begin", 90 * kSecond, [this, taps] {
        if (MissionRuns() && !TalkUp()) return true;
        // Counts only frames in which the talk is up, against a divisor drawn anew each time. None
        // of the first 19 can tap; at the 60th, the draws 20, 30 and 60 do, 3 out of 101.
        if (TalkUp() && ++*taps % Between(20, 120) == 0) TapAt(Vec2{Screen::Size()} * 0.5f);
        return false;
    });
    Then(1, [this, name] { ++met["began " + name]; });
    // One plan in four gives up, two in four die and one in four plays on.
    switch (Between(0, 3)) {
        case 0:
            Then(Between(2 * kSecond, 40 * kSecond), [] { InputFeed::KeyDown(Key::Escape); });
            Then(2, [] { InputFeed::KeyUp(Key::Escape); });
            Until("the pause menu's Give up", 5 * kSecond, [this] {
                // The mission may have ended before the menu came up; then there is nothing to
                // give up, and the step is done.
                if (!MissionRuns()) return true;
                if (!ScreenView::FindText("Give up")) return false;
                TapText("Give up");
                ++met["gave up a mission from the pause menu"];
                return true;
            });
            break;
        case 1:
        case 2: {
            // Tells the next step whether he was hurt during a mission. If the mission was already
            // over, there is no panel to wait for.
            auto died = std::make_shared<bool>(false);
            Then(Between(kSecond, 40 * kSecond), [this, died] {
                *died = MissionRuns();
                if (*died) GetHurt();
            });
            Until("the death panel", 15 * kSecond, [this, died] {
                if (!*died) return true;
                // Drawn again at each try, so a choice that is not on the screen does not hold him
                // up: the next frame may draw the other.
                const bool retry = Chance(0.5);
                const char* const choice = retry ? "Retry" : "Give up";
                if (!ScreenView::FindText(choice)) return false;
                TapText(choice);
                ++met[retry ? "retried a mission after dying" : "gave up a mission after dying"];
                return true;
            });
            break;
        }
        default: ++met["played a mission on as he liked"]; break;
    }
}

void RestlessPlayer::TakeJob() {
    const bool taxi = Chance(0.5);
    const Ref<Object> vehicle = VehicleOfJob(taxi ? VehicleType::Taxi : VehicleType::Cargo);
    // The vehicle and its handle are chosen now, while planning; without either, no step is added.
    if (!vehicle || !Jobs()) return;
    const std::string job = taxi ? "taxi job" : "cargo job";
    const std::vector<Ref<Object>> handles = HandlesOf(*vehicle);
    if (handles.empty()) return;
    GoToHandle(
        std::make_shared<Ref<Object>>(handles[Between(0, static_cast<int>(handles.size()) - 1)]));
    Until("the wheel of a job's vehicle", 8 * kSecond, [] { return AtTheWheel(); });
    Until("the job button", 35 * kSecond, [] { return Jobs() && Shown(Jobs()->btnStartMission); });
    Then(Between(10, 60), [] { InputFeed::KeyDown(Key::E); });
    Then(2, [this, job] {
        InputFeed::KeyUp(Key::E);
        ++met[fmt::format("pressed the {} button{}", job,
                          PoliceManager::IsWanted() ? " while wanted" : "")];
    });
    // If the job has not begun within a second, the drive and all that follows it are dropped.
    Until("the job to begin", kSecond, [] { return JobRuns(); });
    Then(1, [this, job] { ++met["began a " + job]; });

    // He follows the ribbon, sounding the horn in each stop zone, until the job ends or he tires
    // of it.
    const int patience = Between(10 * kSecond, 150 * kSecond);
    auto left = std::make_shared<int>(patience);
    auto horn = std::make_shared<bool>(false);
    Until("the end of a job", patience + kSecond, [this, left, horn, job] {
        // Tested first, because the lines below use the job controller and the hero without asking
        // whether they exist.
        if (!JobRuns() || !AtTheWheel()) {
            ++met[fmt::format("a {} ended while he drove", job)];
            return true;
        }
        const MissionController& jobs = *Jobs();
        // The horn goes down in one frame and up in the next. While the button shows, each frame
        // has a chance of one in twenty, so he sounds it about every twenty frames.
        if (*horn) {
            InputFeed::KeyUp(Key::E);
            *horn = false;
        } else if (Shown(jobs.btnAction) && Chance(0.05)) {
            InputFeed::KeyDown(Key::E);
            *horn = true;
            ++met["sounded the horn at a stop"];
        }
        const std::vector<Vec3>& corners =
            jobs.carLine ? jobs.carLine->path.corners : std::vector<Vec3>{};
        const Vec3 at = CityHero()->Owner().Position();
        // Steers for the first corner, in path order, that is more than 6 away, since nearer ones
        // count as passed: with corners at 2, 5, 9 and 20 he takes the one at 9. With none that
        // far he makes for the stop itself, and without a stop for where he is.
        Vec3 next = jobs.stopPlace ? jobs.stopPlace->Position() : at;
        for (const Vec3& corner : corners) {
            if (Distance(Level(corner), Level(at)) > 6) {
                next = corner;
                break;
            }
        }
        SteerFor(next);
        return --*left <= 0;
    });
    // Also lets go of E, which is still down if the drive ended in the frame after the horn was
    // pressed.
    Then(1, [this] { LetGoOfSteering(); });
    if (Chance(0.3)) {
        Then(1, [this, job] {
            if (JobRuns()) ++met["blown up in a " + job];
            GetHurt();
        });
        return;
    }
    Then(Between(1, 30), [this, job] {
        if (JobRuns()) ++met["got out in the middle of a " + job];
        InputFeed::KeyDown(Key::F);
    });
    Then(2, [] { InputFeed::KeyUp(Key::F); });
}

void RestlessPlayer::HuntOfficers() {
    const int patience = Between(60 * kSecond, 240 * kSecond);
    auto left = std::make_shared<int>(patience);
    Then(1, [this] {
        ++met["set out to reach four stars"];
        // Where there are people about.
        const StatesManager* hero = CityHero();
        const auto near = [hero](const Ref<StatesManager>& other) {
            return other->isAI && other->curHealth > 0 &&
                   Distance(other->Owner().Position(), hero->Owner().Position()) < 50;
        };
        // The hero is tested first, because the search measures distances from him. People are
        // looked for only when nobody alive is within 50.
        if (hero && std::ranges::none_of(FindAllByType<StatesManager>(), near))
            PlaceBesideSomething("taxi zone|cargo zone|person");
    });
    Until("four stars", patience + kSecond, [this, left] {
        StatesManager* hero = CityHero();
        const Ref<PoliceManager> police = PoliceManager::inst;
        // Death, success and weariness all count as done, so that the last step still runs and
        // lets go of the keys. For the same reason the patience is a second longer than the count.
        if (!hero || !police || hero->curHealth <= 0) {
            ++met["died hunting officers"];
            return true;
        }
        if (police->stars >= 4) {
            ++met["reached four stars"];
            return true;
        }
        if (*left <= 0) {
            ++met[fmt::format("tired of the hunt at {} stars", police->stars)];
            return true;
        }
        --*left;
        // In a vehicle he neither aims nor shoots, but the time for the hunt goes on running.
        if (hero->curState == CharState::car) return false;
        // Searching all characters is left to once a second, or to when the target is gone, so he
        // may fire on a fallen one for up to a second.
        if (!aimAt || !aimAt->IsActive() || *left % kSecond == 0) {
            // The nearest officer; while there is none, the nearest person.
            const Vec3 from = hero->Owner().Position();
            float best = 1e9f;
            aimAt = {};
            for (const Ref<StatesManager>& other : FindAllByType<StatesManager>()) {
                if (!other->isAI || other->curHealth <= 0) continue;
                const Ref<AIManager> brain = other->Owner().Get<AIManager>();
                // Taking 1000 off puts officers ahead of everyone else: one at 300 scores -700 and
                // beats a passer-by at 5. Among officers the nearest still wins.
                const float away = Distance(other->Owner().Position(), from) -
                                   (brain && brain->policeAI ? 1000.0f : 0.0f);
                if (away < best) {
                    best = away;
                    aimAt = other->Owner();
                }
            }
        }
        if (!aimAt) return false;
        // Set anew each frame and only two frames ahead, so that it soon goes stale once the hunt
        // stops.
        aimUntil = Clock::FrameCount() + 2;
        // No weapon in hand counts as fists, which need him within 1.2 of the target; with
        // anything else he stops at 15.
        const bool fists = !hero->curWeapon->w_actual ||
                           hero->curWeapon->w_actual->id == Corvane::weapon_id::kFists;
        const bool far =
            Distance(aimAt->Position(), hero->Owner().Position()) > (fists ? 1.2f : 15.0f);
        InputFeed::SetKey(Key::W, far);
        steering = true;
        // Bursts, so that he sees where they land.
        InputFeed::SetKey(Key::MouseLeft, *left % 50 < 35);
        return false;
    });
    // Clears the target and the keys together; otherwise he would go on walking and firing into
    // the next plan.
    Then(1, [this] {
        aimAt = {};
        InputFeed::KeyUp(Key::MouseLeft);
        LetGoOfSteering();
    });
}

}  // namespace lab::soak
