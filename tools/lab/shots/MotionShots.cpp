/*
 * Films the hero, vehicles and a passer-by as strips of eight moments seen from two cameras, and
 * prints measurements of feet and seating beside some of them. A scene brings its subject into the
 * wanted state with real key presses, builds a `Reel`, attaches a watch if it wants one, and hands
 * the reel to `FilmCycle` or `FilmFor`. These alternate `Take` with `Run`, which steps the game
 * and the watches together, and close with `Finish`. The scenes share one hero and one input
 * state, so each lets go of the keys it held before the next begins.
 */
#include "content/clips/Seats.h"
#include "content/gear/Jetpacks.h"
#include "game/hub/GameManager.h"
#include "lab/CitySet.h"
#include "platform/animation/Animator.h"
#include "platform/input/InputFeed.h"
#include "population/brain/AIManager.h"
#include "vehicles/parts/BikeComponents.h"
#include "vehicles/parts/CarComponents.h"

namespace lab {
namespace {

using namespace Corvane;
namespace places = content::places;

// Also the screen size of the subject at the end, so that the pictures taken have the size that
// `Paste` copies.
constexpr IVec2 kFrame{240, 320};
constexpr int kMoments = 8;
constexpr int kGap = 2;
constexpr Rgba8 kGapColour{40, 44, 52, 255};
constexpr content::Place kAvenue = places::OnRoad(-150, 2, 90);

/// Where the two cameras of a strip stand, in the frame of what moves: one beside it, and one
/// ahead of it and off to a side.
struct Views {
    Vec3 side{3.4f, 1.1f, 0};
    Vec3 quarter{-2.4f, 1.4f, 2.4f};
    Vec3 target{0, 0.9f, 0};
    float fieldOfView = 40;
    /// Stays where the first picture was taken from, which shows a motion that goes somewhere.
    bool still = false;
};

/// Watches the feet and knees of a body between pictures, and says what an animator would frown
/// at: a planted foot that slides, a foot below the ground, a knee that bends backwards.
class FootWatch {
public:
    // Both are kept as references and must outlive the watch. `body` gives the bones, while
    // `footing` gives the ground height and the distance travelled.
    FootWatch(const Animator& body, const Object& footing) : body(body), footing(footing) {}

    // Must be called once per simulated frame, since `Verdict` turns counts of steps into seconds
    // by `Clock::kStepSeconds`.
    void Step() {
        if (!started) start = footing.Position();
        started = true;
        ++frames;
        // Overwritten each time with the straight distance from the first step, so the speed in
        // the verdict is net: a walk in a circle would read as almost nothing.
        travel = Distance(footing.Position(), start);
        // Ground is the height of the footing object itself and not of the surface under each
        // foot, so on a slope the foot heights are off by the slope.
        const float ground = footing.Position().y;
        const Vec3 forward = YawOnly(body.Owner().Rotation()) * kForward;
        for (int i = 0; i < 2; ++i) {
            const Side side = i == 0 ? Side::Left : Side::Right;
            const Vec3 hip = body.GetBone(OnSide(side, Bone::LeftThigh))->Position();
            const Vec3 knee = body.GetBone(OnSide(side, Bone::LeftShin))->Position();
            const Vec3 ankle = body.GetBone(OnSide(side, Bone::LeftFoot))->Position();
            const Vec3 toes = body.GetBone(OnSide(side, Bone::LeftToes))->Position();
            // The ankle is lowered by 0.07 before it is compared with the toes, and the lower of
            // the two counts. With the ankle at 0.10, the toes at 0.05 and the ground at 0, `low`
            // is 0.03.
            const float low = std::min(ankle.y - 0.07f, toes.y) - ground;
            sunk = std::min(sunk, low);
            // The knee lies ahead of the line from hip to ankle when it bends the right way.
            const Vec3 along = Normalize(ankle - hip);
            // Taking away the part that runs along the leg leaves how far, and which way, the knee
            // stands off the line from hip to ankle.
            const Vec3 out = knee - hip - along * Dot(knee - hip, along);
            const float bend = Length(out);
            // A nearly straight leg is passed over, because its small offset has no dependable
            // direction. Otherwise the knee must point within 60 degrees of straight back: an
            // offset of 0.04 directly backwards gives -0.04, below the limit of -0.02, and counts,
            // while a knee that turns out sideways gives about 0 and does not. Each leg counts by
            // itself, so one frame can add two.
            if (bend > 0.02f && Dot(out, forward) < -0.5f * bend) ++backwardKnees;
            toesPath[i].push_back({toes.x, low, toes.z});
        }
    }

    std::string Verdict() const {
        // A foot is planted while it is within a centimetre of its lowest.
        float slip = 0;
        size_t when = 0;
        for (const std::vector<Vec3>& path : toesPath) {
            if (path.empty()) continue;
            // Each foot is judged against its own lowest height, so a foot that floats throughout
            // is still found to be planted at some time.
            const float lowest = std::ranges::min(path, {}, [](Vec3 at) { return at.y; }).y;
            for (size_t i = 1; i < path.size(); ++i) {
                // Both ends of the step must be low, which keeps the frames of lifting off and
                // touching down out of the slip.
                if (std::max(path[i].y, path[i - 1].y) > lowest + 0.01f) continue;
                const Vec3 moved = path[i] - path[i - 1];
                // Height is left out, so the rolling of a foot does not pass for sliding. At a
                // step of 0.02 s, for example, 2 mm across the ground would read as 0.1 m/s.
                const float speed = Length(Vec3{moved.x, 0, moved.z}) / Clock::kStepSeconds;
                if (speed > slip) {
                    slip = speed;
                    when = i;
                }
            }
        }
        return fmt::format(
            "at {:.2f} m/s, planted toes slide at up to {:.2f} m/s (frame {} of {}), lowest foot "
            "{:+.3f} m, {} "
            "frames of a knee bent backwards",
            travel / (frames * Clock::kStepSeconds), slip, when, toesPath[0].size(), sunk,
            backwardKnees);
    }

private:
    const Animator& body;
    const Object& footing;
    /// Each toe's place, with its height above the ground.
    std::array<std::vector<Vec3>, 2> toesPath;
    // Starts well above any planted foot so that the first step replaces it. A negative result
    // means that a foot went below the ground.
    float sunk = 1;
    int backwardKnees = 0;
    bool started = false;
    Vec3 start{0};
    float travel = 0;
    int frames = 0;
};

/// How far the hands and hips of a rider stray from where his seat wants them.
class SeatWatch {
public:
    // A bone and the place it should keep, given in the seat's own space. The name is not copied,
    // so it has to be a literal or something else that outlives the watch.
    struct Mark {
        const char* name;
        Bone bone;
        Vec3 onSeat;
    };

    // `worst` is sized from the member, because the parameter of the same name has already been
    // moved from. That relies on `marks` being declared before `worst`.
    SeatWatch(const Animator& body, const Object& seat, std::vector<Mark> marks)
        : body(body), seat(seat), marks(std::move(marks)), worst(this->marks.size(), 0) {}

    void Step() {
        for (size_t i = 0; i < marks.size(); ++i) {
            // Measured in the seat's space, so that the movement and turning of the vehicle cancel
            // out and what remains is the rider's straying.
            const Vec3 at = seat.ToLocalPoint(body.GetBone(marks[i].bone)->Position());
            worst[i] = std::max(worst[i], Distance(at, marks[i].onSeat));
        }
    }

    std::string Verdict() const {
        std::string text = "furthest from the seat's marks:";
        for (size_t i = 0; i < marks.size(); ++i)
            text += fmt::format(" {} {:.3f} m", marks[i].name, worst[i]);
        return text;
    }

private:
    const Animator& body;
    const Object& seat;
    std::vector<Mark> marks;
    std::vector<float> worst;
};

/// Eight moments of one motion side by side: the upper row from the side, the lower from three
/// quarters ahead.
class Reel {
public:
    // The sheet has gaps between pictures but none at its outer edge: 8 * (240 + 2) - 2 = 1934
    // wide and 2 * 320 + 2 = 642 high. It starts out filled with the gap colour, so the gaps need
    // no drawing, and moments that are not taken stay that colour.
    Reel(Studio& studio, std::string name, const Object& subject, Views views)
        : studio(studio), name(std::move(name)), subject(subject), views(std::move(views)) {
        sheet.size = {kMoments * (kFrame.x + kGap) - kGap, 2 * kFrame.y + kGap};
        sheet.pixels.assign(static_cast<size_t>(sheet.size.x) * sheet.size.y, kGapColour);
    }

    // Filled in by the scene before filming starts. An empty one is neither stepped nor printed.
    std::optional<FootWatch> feet;
    std::optional<SeatWatch> seat;

    /// Runs one frame, and keeps watch.
    void Run() {
        studio.RunFrames();
        if (feet) feet->Step();
        if (seat) seat->Step();
    }

    void Take() {
        // A ninth picture would begin at 8 * 242 = 1936, beyond the sheet's width of 1934.
        if (taken == kMoments) return;
        if (taken == 0 || !views.still) {
            origin = subject.Position();
            // The heading alone is kept, so the cameras stay level when the subject leans or
            // pitches.
            heading = YawOnly(subject.Rotation());
        }
        const Vec3 target = origin + heading * views.target;
        // Row 1 is the upper one, as rows are counted from the bottom of the sheet. Both pictures
        // must be pasted before `taken` goes up, since it chooses the column.
        Paste(studio.TakeFrom(origin + heading * views.side, target, views.fieldOfView), 1);
        Paste(studio.TakeFrom(origin + heading * views.quarter, target, views.fieldOfView), 0);
        ++taken;
    }

    // Called by the filming functions themselves, so a reel is good for one film.
    void Finish() {
        studio.Keep(name, sheet);
        fmt::print("{}:", name);
        if (feet) fmt::print(" {}", feet->Verdict());
        if (seat) fmt::print(" {}", seat->Verdict());
        fmt::print("\n");
    }

private:
    void Paste(const Texture& picture, int row) {
        const int left = taken * (kFrame.x + kGap);
        const int bottom = row * (kFrame.y + kGap);
        for (int y = 0; y < kFrame.y; ++y) {
            for (int x = 0; x < kFrame.x; ++x) sheet.At(left + x, bottom + y) = picture.At(x, y);
        }
    }

    Studio& studio;
    std::string name;
    const Object& subject;
    Views views;
    Texture sheet;
    int taken = 0;
    Vec3 origin{0};
    Quat heading = kNoRotation;
};

/// One pass of the looping state that `body` plays, at even steps of its progress.
void FilmCycle(Reel& reel, const Animator& body) {
    // Progress is measured from wherever the loop happens to be: from 0.3 the last picture falls
    // at 0.3 + 7/8 = 1.175. It must therefore count on past 1 and not wrap, and the state has to
    // keep playing, because the wait for the next moment has no limit of frames.
    const float start = body.Progress();
    for (int i = 0; i < kMoments; ++i) {
        while (body.Progress() - start < static_cast<float>(i) / kMoments) reel.Run();
        reel.Take();
    }
    reel.Finish();
}

/// `seconds` of whatever happens, at even steps of time.
void FilmFor(Reel& reel, float seconds) {
    const int frames = RoundToInt(seconds / Clock::kStepSeconds);
    for (int frame = 0, taken = 0; frame < frames; ++frame) {
        // Compares frame / frames with taken / 8 in whole numbers, so no rounding builds up. With
        // 40 frames the pictures fall at 0, 5, 10 and so on to 35. A ninth is never due, and fewer
        // than eight frames give one picture each.
        if (frame * kMoments >= taken * frames) {
            reel.Take();
            ++taken;
        }
        reel.Run();
    }
    reel.Finish();
}

/// A reel of a character on foot, that keeps watch on his feet.
Reel OnFoot(Studio& studio, std::string name, const StatesManager& walker, Views views = {}) {
    Reel reel{studio, std::move(name), walker.Owner(), std::move(views)};
    // The watch refers to the walker's own objects and not to the reel, so it stays valid when the
    // reel is returned.
    reel.feet.emplace(*walker.anim, walker.Owner());
    return reel;
}

void Hold(std::initializer_list<Key> keys, bool down) {
    for (const Key key : keys) down ? InputFeed::KeyDown(key) : InputFeed::KeyUp(key);
}

// Gives up after 900 frames without a word, and the film that follows then shows whatever state
// the hero is in.
void RunUntil(Studio& studio, const StatesManager& hero, CharState state) {
    for (int frame = 0; frame < 900 && hero.curState != state; ++frame) studio.RunFrames();
}

template <class Parts>
Parts& NearestTo(Vec3 point) {
    // At least one such vehicle must exist, as `std::ranges::min` has no answer for an empty
    // range.
    return *std::ranges::min(FindAllByType<Parts>(), {}, [&](const Ref<Parts>& parts) {
        return Distance(parts->Owner().Position(), point);
    });
}

void FilmFeet(Studio& studio, StatesManager& hero) {
    PlaceHero(studio, kAvenue);
    Hold({Key::W}, true);
    // Time to get from standing into a steady walk, so that the cycle filmed is not the start of
    // one.
    studio.RunSeconds(1.5f);
    Reel walk = OnFoot(studio, "strip-walk", hero);
    FilmCycle(walk, *hero.anim);
    Hold({Key::LeftShift}, true);
    studio.RunSeconds(1.5f);
    // The other views keep their defaults. W is still down here, so the run grows out of the walk.
    Reel run = OnFoot(studio, "strip-run", hero, {.side = {4, 1.1f, 0}});
    FilmCycle(run, *hero.anim);
    Hold({Key::W, Key::LeftShift}, false);
    studio.RunSeconds(1);
}

void FilmGuns(Studio& studio, StatesManager& hero) {
    const auto aimed = [&](int weapon, std::initializer_list<Key> walk, const char* name) {
        PlaceHero(studio, kAvenue);
        hero.EquipRuntimeWeapon(weapon);
        // Fills the magazine, so that the firing strip does not begin with whatever the weapon was
        // handed out with.
        hero.curWeapon->curAmmo = hero.curWeapon->w_actual->magazineAmmo;
        studio.RunSeconds(0.5f);
        InputFeed::KeyDown(Key::MouseRight);
        AimAt(studio, kAvenue.position + Vec3{30, 1.4f, 0});
        Hold(walk, true);
        studio.RunSeconds(1);
        Reel aim = OnFoot(studio, fmt::format("strip-aim-{}", name), hero);
        FilmCycle(aim, *hero.anim);
        // The hero stops walking but keeps aiming, so the firing strip shows the shots without the
        // steps.
        Hold(walk, false);
        studio.RunSeconds(0.5f);
        InputFeed::KeyDown(Key::MouseLeft);
        Reel fire = OnFoot(studio, fmt::format("strip-fire-{}", name), hero);
        FilmFor(fire, 0.8f);
        InputFeed::KeyUp(Key::MouseLeft);
        InputFeed::KeyUp(Key::MouseRight);
        studio.RunSeconds(1);
    };
    aimed(weapon_id::kPistol, {Key::W}, "pistol");
    aimed(weapon_id::kM16, {Key::D}, "rifle");
    // Empties his hands again before the scenes that follow.
    hero.EquipRuntimeWeapon(weapon_id::kFists);
}

void FilmWall(Studio& studio, StatesManager& hero) {
    const Object& body = hero.Owner();
    PlaceHero(studio, places::OnRoad(-125, 2, 90));
    AimAt(studio, places::kHotelWall.position + Vec3{2, 24, 0});
    Press(studio, Key::Q);
    // The states are waited for in the order the move goes through them, flying, climb and
    // climbUp, and each strip starts once its state is reached.
    RunUntil(studio, hero, CharState::flying);
    Reel swing{studio, "strip-rope-swing", body, {.side = {5, 0.8f, 0}, .fieldOfView = 48}};
    FilmFor(swing, 0.9f);
    RunUntil(studio, hero, CharState::climb);
    // Held until the ledge is filmed, so that the climb goes on by itself to the top.
    InputFeed::KeyDown(Key::W);
    studio.RunSeconds(0.6f);
    Reel climb{
        studio,
        "strip-climb",
        body,
        {.side = {3.2f, 0.6f, -0.6f}, .quarter = {2.2f, 1.2f, -2.6f}, .target = {0, 0.8f, 0}}};
    FilmCycle(climb, *hero.anim);
    RunUntil(studio, hero, CharState::climbUp);
    Reel ledge{studio,
               "strip-ledge",
               body,
               {.side = {4.2f, 1.6f, 0.4f},
                .quarter = {3, 2.4f, -3.2f},
                .target = {0, 1.6f, 0.4f},
                .fieldOfView = 46,
                .still = true}};
    FilmFor(ledge, 1.1f);
    InputFeed::KeyUp(Key::W);
    studio.RunSeconds(1);
}

void FilmWater(Studio& studio, StatesManager& hero) {
    PlaceHero(studio, places::kBeach);
    Hold({Key::W, Key::LeftShift}, true);
    RunUntil(studio, hero, CharState::water);
    // Shift goes but W stays down, so he swims on at the ordinary pace while the strip is taken.
    InputFeed::KeyUp(Key::LeftShift);
    studio.RunSeconds(3);
    Reel swim{studio,
              "strip-swim",
              hero.Owner(),
              {.side = {3.4f, 1.7f, 0}, .quarter = {-2.4f, 1.9f, 2.4f}, .target = {0, 1.1f, 0}}};
    FilmCycle(swim, *hero.anim);
    InputFeed::KeyUp(Key::W);
}

void FilmJetpack(Studio& studio, StatesManager& hero) {
    PlaceHero(studio, kAvenue);
    Object::Spawn(content::JetpackPickup(0), kAvenue.position + Vec3{0.8f, 0, -0.9f});
    studio.RunSeconds(1.2f);
    Press(studio, Key::F);
    studio.RunSeconds(0.2f);
    Hold({Key::Space, Key::W}, true);
    studio.RunSeconds(1.5f);
    Reel jet{studio, "strip-jetpack", hero.Owner(), {.quarter = {-2.4f, 1.6f, 2.4f}}};
    FilmFor(jet, 1);
    // The controls are let go before the second F, and the 3 seconds after it give him time to
    // come down.
    Hold({Key::Space, Key::W}, false);
    Press(studio, Key::F);
    studio.RunSeconds(3);
}

/// Where a vehicle is watched from, getting in and out and on the move.
struct VehicleViews {
    Views boarding;
    Views riding;
};

/// Getting in by `handle`, moving off, and getting out again.
void FilmRide(Studio& studio, std::string_view name, const Object& vehicle, const Object& handle,
              const Object& seat, std::vector<SeatWatch::Mark> marks, const VehicleViews& views,
              const StatesManager& hero) {
    // Stands the hero 0.4 behind the handle, turned the same way as the handle.
    PlaceHero(studio, {handle.Position() - handle.Forward() * 0.4f, handle.EulerAngles().y});
    // F waits until `drivingTimer` has passed with 0.1 s to spare, here and again before getting
    // out, so the press does not fall within that time.
    studio.RunSeconds(GameManager::instance->drivingTimer + 0.1f);
    Press(studio, Key::F);
    Reel in{studio, fmt::format("strip-{}-in", name), vehicle, views.boarding};
    FilmFor(in, 2.2f);
    studio.RunSeconds(0.5f);
    InputFeed::KeyDown(Key::W);
    studio.RunSeconds(2.5f);
    // The cameras follow the seat and no longer the whole vehicle, which keeps the rider in the
    // same place in each picture.
    Reel ride{studio, fmt::format("strip-{}-ride", name), seat, views.riding};
    ride.seat.emplace(*hero.anim, seat, std::move(marks));
    FilmFor(ride, 1);
    InputFeed::KeyUp(Key::W);
    // Brakes to a standstill, as a player would before getting off.
    const auto brake = [&](Key key, float metresPerSecond) {
        InputFeed::KeyDown(key);
        for (int frame = 0; frame < 600; ++frame) {
            const Vec3 before = vehicle.Position();
            studio.RunFrames();
            // Compares the distance covered in one frame with what the given speed would cover: at
            // a step of 0.02 s, 1 m/s is 0.02 m. After 600 frames it stops trying.
            if (Distance(before, vehicle.Position()) < metresPerSecond * Clock::kStepSeconds) break;
        }
        InputFeed::KeyUp(key);
    };
    // S brings the speed below 1 m/s, and Space takes it from there to nearly nothing.
    brake(Key::S, 1);
    brake(Key::Space, 0.05f);
    studio.RunSeconds(GameManager::instance->drivingTimer + 0.1f);
    Press(studio, Key::F);
    Reel out{studio, fmt::format("strip-{}-out", name), vehicle, views.boarding};
    // The reel is framed on the vehicle, but the feet watched are those of the hero, against his
    // own ground.
    out.feet.emplace(*hero.anim, hero.Owner());
    FilmFor(out, 1.6f);
    studio.RunSeconds(1);
}

void FilmVehicles(Studio& studio, StatesManager& hero) {
    namespace seats = content::seats;
    const auto& car = NearestTo<CarComponents>(places::kHomeCar.position);
    const Vec3 wheel = seats::kWheelCentre;
    // The hands are expected level with the wheel's centre, one radius to the left and one to the
    // right of it.
    const Vec3 across = kRight * seats::kWheelRadius;
    FilmRide(studio, "car", car.Owner(), *car.doors[0].exit, *car.sitPoint[0],
             {{"left hand", Bone::LeftHand, wheel - across},
              {"right hand", Bone::RightHand, wheel + across},
              {"hips", Bone::Hips, seats::kHips}},
             {.boarding = {.side = {-5.5f, 1.4f, 0.6f},
                           .quarter = {-4, 2, 4},
                           .target = {-0.4f, 0.8f, 0},
                           .fieldOfView = 44},
              .riding = {.side = {-2.2f, 1.25f, 0.45f},
                         .quarter = {-0.9f, 1.6f, 2.3f},
                         .target = {0, 0.65f, 0.25f},
                         .fieldOfView = 32}},
             hero);
    const auto& bike = NearestTo<BikeComponents>(places::kParkedBikes[0].position);
    // The constant is the right hand's grip, and the left hand's mark is its mirror image, with x
    // negated.
    const Vec3 grip = seats::kHandlebarGrip;
    FilmRide(studio, "bike", bike.Owner(), *bike.leftHandleTrigger, *bike.sitPoint,
             {{"left hand", Bone::LeftHand, grip * Vec3{-1, 1, 1}},
              {"right hand", Bone::RightHand, grip},
              {"hips", Bone::Hips, seats::kHipsOnSaddle}},
             {.boarding = {.side = {-3.6f, 1.1f, 0}, .quarter = {2.6f, 1.5f, 2.6f}},
              .riding = {.side = {-2.8f, 0.3f, 0},
                         .quarter = {2.2f, 0.6f, 2.2f},
                         .target = {0, 0.1f, 0.1f}}},
             hero);
}

/// A walker of the street, near the hero and in plain view.
StatesManager* FindWalker(Vec3 near) {
    // Stays null when nobody qualifies, which the caller has to check.
    StatesManager* best = nullptr;
    float bestMetres = 0;
    for (const Ref<AIManager>& person : FindAllByType<AIManager>()) {
        if (person->aiState != AIStates::walk || !person->Owner().IsActive()) continue;
        const float metres = Distance(person->Owner().Position(), near);
        // On equal distances the one found first is kept.
        if (best && metres >= bestMetres) continue;
        best = person->Owner().Get<StatesManager>().Get();
        bestMetres = metres;
    }
    return best;
}

void FilmPasserBy(Studio& studio, StatesManager& hero) {
    PlaceHero(studio, kAvenue);
    // Leaves the street time to fill with walkers before one is looked for.
    studio.RunSeconds(4);
    StatesManager* walker = FindWalker(kAvenue.position);
    if (!walker) throw std::runtime_error{"no one walks near the avenue"};
    StatesManager& person = *walker;
    Reel walk = OnFoot(studio, "strip-passer-by-walk", person);
    FilmCycle(walk, *person.anim);

    // The hero shoots her from close by, as a player would.
    const Object& body = person.Owner();
    // Three to her left and two ahead of her, turned 90 degrees from her heading: if she faces 0,
    // he stands at x = -3 and looks along +x, across her path.
    PlaceHero(studio, {body.ToWorldPoint({-3, 0, 2}), body.EulerAngles().y + 90});
    hero.EquipRuntimeWeapon(weapon_id::kAk47);
    hero.curWeapon->curAmmo = hero.curWeapon->w_actual->magazineAmmo;
    studio.RunSeconds(0.5f);
    InputFeed::KeyDown(Key::MouseRight);
    AimAt(studio, body.Position() + kUp * 1.2f);
    InputFeed::KeyDown(Key::MouseLeft);
    for (int frame = 0; frame < 600 && person.curHealth > 0; ++frame) {
        // Aims anew before each frame, because she may move while the shots are fired.
        TurnCameraTo(body.Position() + kUp * 1.2f);
        studio.RunFrames();
    }
    InputFeed::KeyUp(Key::MouseLeft);
    InputFeed::KeyUp(Key::MouseRight);
    // Stops the run here, since the strip below would otherwise show her alive. The mouse buttons
    // are already released by then.
    if (person.curHealth > 0) throw std::runtime_error{"the passer-by outlived the shots"};
    // Shot from her left, she falls to her right: one camera ahead of her, one behind her right.
    Reel death{studio,
               "strip-passer-by-death",
               body,
               {.side = {0.8f, 1.3f, 5.5f},
                .quarter = {4.2f, 2.2f, -3},
                .target = {0.8f, 0.5f, 0},
                .fieldOfView = 44,
                .still = true}};
    FilmFor(death, 1.6f);
    hero.EquipRuntimeWeapon(weapon_id::kFists);
}

void FilmMotions(Studio& studio) {
    StatesManager& hero = EnterCity(studio);
    // Holds for this hero; the one that `EnterCity` returns for the last scene is not given it
    // here.
    hero.godMod = true;
    FilmFeet(studio, hero);
    FilmGuns(studio, hero);
    FilmWall(studio, hero);
    FilmWater(studio, hero);
    FilmJetpack(studio, hero);
    FilmVehicles(studio, hero);
    // Afresh, with the hero's controls as they are at the start.
    FilmPasserBy(studio, EnterCity(studio));
}

const Subject kReels{"strips", FilmMotions, kFrame};

}  // namespace
}  // namespace lab
