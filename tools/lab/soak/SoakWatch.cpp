/*
 * Looks for signs that a long run has gone wrong and returns the first one as a sentence, or
 * nothing. Check tests the hero's position on each call, the screen, the counters and the bodies
 * once in 60 frames, and growth once in 3600. Faults that need time to show are measured from
 * remembered frames, which Restarted sets back. Growth is judged from the Census samples gathered
 * along the way.
 */
#include <unistd.h>

#include <fstream>

#include "character/body/StatesManager.h"
#include "content/city/plan/Measures.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "lab/soak/SoakParts.h"
#include "missions/dialogue/DialogeSystem.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/scene/Scenes.h"
#include "population/police/PoliceManager.h"
#include "population/spawning/Headcount.h"

namespace lab::soak {
namespace {

using Corvane::GameManager;
using Corvane::Headcount;
using Corvane::PoliceManager;
using Corvane::StatesManager;

constexpr int kFramesPerSecond = 60;
/// Deeper than the sea bed, where nobody can stand.
constexpr float kUnderTheWorld = content::city::kSeaLevel - 40;
/// On foot with the keys down this long and no farther than a metre: he is stuck.
constexpr int kStuckFrames = 90 * kFramesPerSecond;
/// Of those frames, the share with a key down that walks.
constexpr double kStuckTrying = 0.3;
constexpr int kNoWayOutFrames = 45 * kFramesPerSecond;
// Must stay a multiple of kFramesPerSecond, because Check reaches CheckGrowth only on such frames.
constexpr int kCensusFrames = 60 * kFramesPerSecond;
/// The growth check waits for the caches to fill, and then compares the later half of the run
/// with the earlier.
constexpr int kFirstCensusCounted = 2;
// At 10 samples, numbers 2 to 4 are compared with 7 to 9. With fewer than 6 the earlier range
// would be empty and its peak zero, so ordinary sizes would look like growth.
constexpr int kCensusesBeforeJudging = 10;

bool Finite(Vec3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

std::string Where(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

// The second number in statm is the resident size in pages: 25600 pages of 4096 bytes are 100
// megabytes. If it cannot be read, the result is 0, which never counts as growth.
double ResidentMegabytes() {
    std::ifstream statm{"/proc/self/statm"};
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Counts the object itself and everything below it.
double ObjectsIn(const Object& object) {
    double count = 1;
    for (const Object* child : object.Children()) count += ObjectsIn(*child);
    return count;
}

bool DialogueUp() {
    const Ref<Corvane::DialogeSystem> talk = Corvane::DialogeSystem::inst;
    return talk && talk->dialogeUI && talk->dialogeUI->Owner().IsActive();
}

}  // namespace

// Includes inactive objects, so that things which are switched off but never removed still show up
// as growth.
Census Census::Take() {
    Census census;
    for (const Object* root : Scenes::Roots()) {
        census.objects += ObjectsIn(*root);
        census.components +=
            static_cast<double>(root->GetAllInChildren<Component>(Inactive::Include).size());
    }
    census.sequences = World::RunningSequenceCount();
    for (const Object* root : Scenes::Roots()) {
        for (const Ref<StatesManager>& body :
             root->GetAllInChildren<StatesManager>(Inactive::Include)) {
            census.listeners += body->shootEvent.ListenerCount() +
                                body->targetEvent.ListenerCount() +
                                body->deathEvent.ListenerCount() + body->hitEvent.ListenerCount();
        }
    }
    census.megabytes = ResidentMegabytes();
    return census;
}

// The value -1 means that no such spell is running. The samples stay, so growth is judged across
// restarts.
void Watch::Restarted(std::int64_t frame) {
    stillFrame = frame;
    stoppedSince = -1;
    blackSince = -1;
}

std::optional<std::string> Watch::Check(std::int64_t frame, const RestlessPlayer& player) {
    // An error comes first, as it needs no measuring and may explain whatever else is wrong.
    if (firstError) return "an error line: " + *firstError;
    if (auto fault = CheckHero(frame, player)) return fault;
    if (frame % kFramesPerSecond != 0) return std::nullopt;
    if (auto fault = CheckScreen(frame)) return fault;
    if (auto fault = CheckCounts()) return fault;
    if (auto fault = CheckBodies()) return fault;
    return CheckGrowth(frame);
}

std::optional<std::string> Watch::CheckHero(std::int64_t frame, const RestlessPlayer& player) {
    const Ref<GameManager> city = GameManager::instance;
    const Ref<StatesManager> hero =
        city && city->player ? city->player->Get<StatesManager>() : nullptr;
    // Without a hero there is nobody to be stuck, so the time starts afresh when he is back.
    if (!hero) {
        stillFrame = frame;
        return std::nullopt;
    }
    const Vec3 at = hero->Owner().Position();
    // Has to come before the height test, since a comparison with NaN is false and would let it
    // pass.
    if (!Finite(at)) return "the hero is at " + Where(at);
    if (at.y < kUnderTheWorld) return "the hero fell under the world, to " + Where(at);
    if (frame % kFramesPerSecond != 0) return std::nullopt;

    const bool free =
        hero->curHealth > 0 && Clock::Scale() > 0 && !DialogueUp() && !ScreenView::Look().panelUp;
    // The measure starts again whenever he could not have moved anyway, has got more than a metre
    // from the remembered spot, or was placed elsewhere. The distance is taken from that spot and
    // not from the last look, so a slow creep counts as moving too.
    if (!free || Distance(at, stillSince) > 1 || player.LastPlaced() > stillFrame) {
        stillSince = at;
        stillFrame = frame;
        movingAtStill = player.MovingFrames();
        return std::nullopt;
    }
    const std::int64_t still = frame - stillFrame;
    const std::int64_t trying = player.MovingFrames() - movingAtStill;
    // Standing still is no fault unless he tried to walk. After 5400 still frames, at least 1620
    // must have had a walking key down.
    if (still >= kStuckFrames && static_cast<double>(trying) >= kStuckTrying * still) {
        return fmt::format("the hero cannot move from {}, with no panel up, after {} s of trying",
                           Where(at), trying / kFramesPerSecond);
    }
    return std::nullopt;
}

std::optional<std::string> Watch::CheckScreen(std::int64_t frame) {
    const ScreenView view = ScreenView::Look();
    const bool noWayOut = view.controls.empty();
    // Keeps the first frame of the spell while it lasts, and a single look that finds a control or
    // running time ends it. A spell that began at frame 600 is reported at 3300.
    stoppedSince = Clock::Scale() == 0 && noWayOut ? (stoppedSince < 0 ? frame : stoppedSince) : -1;
    blackSince = view.black && noWayOut ? (blackSince < 0 ? frame : blackSince) : -1;
    if (stoppedSince >= 0 && frame - stoppedSince >= kNoWayOutFrames) {
        return "time has stood still with nothing to tap since frame " +
               std::to_string(stoppedSince);
    }
    if (blackSince >= 0 && frame - blackSince >= kNoWayOutFrames) {
        return "the screen has been black with nothing to tap since frame " +
               std::to_string(blackSince);
    }
    return std::nullopt;
}

std::optional<std::string> Watch::CheckCounts() const {
    if (Corvane::PlayerManager::inst && Corvane::PlayerManager::inst->money < 0) {
        return fmt::format("the money is {}", Corvane::PlayerManager::inst->money);
    }
    const Ref<GameManager> city = GameManager::instance;
    const Ref<PoliceManager> police = PoliceManager::inst;
    if (!city || !police) return std::nullopt;
    std::map<Headcount::Of, int> alive;
    for (const Object* root : Scenes::Roots()) {
        for (const Ref<Headcount>& entry : root->GetAllInChildren<Headcount>(Inactive::Include)) {
            if (entry->CountedAs() && entry->Owner().IsActive()) ++alive[*entry->CountedAs()];
        }
    }
    // Pairs each counter the game keeps with the kind it should match among the entries found
    // active in the scenes.
    const std::pair<const char*, std::pair<int, Headcount::Of>> counts[]{
        {"people", {city->currentHumans, Headcount::Of::Humans}},
        {"vehicles", {city->currentVehicles, Headcount::Of::Vehicles}},
        {"police", {police->curPolice, Headcount::Of::Police}},
        {"police cars", {police->curPoliceCars, Headcount::Of::PoliceCars}},
    };
    for (const auto& [name, count] : counts) {
        // The lookup adds a missing kind as 0, so a counter of 0 agrees with nobody being out.
        if (count.first != alive[count.second]) {
            return fmt::format("the count of {} is {}, but {} are out", name, count.first,
                               alive[count.second]);
        }
    }
    return std::nullopt;
}

std::optional<std::string> Watch::CheckBodies() const {
    for (const Ref<Body>& body : FindAllByType<Body>()) {
        // One coordinate that is NaN or infinite is enough.
        if (!Finite(body->Owner().Position())) {
            return fmt::format("{} is at {}", body->Owner().Name(),
                               Where(body->Owner().Position()));
        }
    }
    return std::nullopt;
}

std::optional<std::string> Watch::CheckGrowth(std::int64_t frame) {
    // Samples are taken only while there is a city, so the small numbers of a menu do not blur the
    // comparison.
    if (frame % kCensusFrames != 0 || !GameManager::instance) return std::nullopt;
    samples.push_back(Census::Take());
    const int count = static_cast<int>(samples.size());
    if (count < kCensusesBeforeJudging) return std::nullopt;
    // Compares the earlier peak with the lowest of the last three samples, so one late spike is
    // not growth. The limit is a share plus a fixed slack: for objects, a peak of 1000 allows 1000
    // * 1.25 + 200 = 1450, and all three must lie above that.
    const auto grew = [&](double Census::*field, double share, double slack) {
        double before = 0;
        for (int i = kFirstCensusCounted; i < count / 2; ++i)
            before = std::max(before, samples[i].*field);
        double lately = samples.back().*field;
        for (int i = count - 3; i < count; ++i) lately = std::min(lately, samples[i].*field);
        return lately > before * (1 + share) + slack ? std::optional{std::pair{before, lately}}
                                                     : std::nullopt;
    };
    const std::tuple<const char*, double Census::*, double, double> fields[]{
        {"objects", &Census::objects, 0.25, 200},    {"components", &Census::components, 0.25, 400},
        {"sequences", &Census::sequences, 0.5, 50},  {"listeners", &Census::listeners, 0.5, 30},
        {"megabytes", &Census::megabytes, 0.3, 150},
    };
    for (const auto& [name, field, share, slack] : fields) {
        if (const auto growth = grew(field, share, slack)) {
            return fmt::format(
                "the {} keep growing: at most {:.0f} in the first half, at least {:.0f} "
                "in the last three minutes",
                name, growth->first, growth->second);
        }
    }
    return std::nullopt;
}

}  // namespace lab::soak
