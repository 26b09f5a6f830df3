#include "lab/Bench.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <numeric>
#include <ranges>

#include "character/body/StatesManager.h"
#include "character/control/CameraHandler.h"
#include "character/weapons/RuntimeWeapon.h"
#include "character/weapons/Weapon.h"
#include "content/city/Places.h"
#include "content/scenes/Scenes.h"
#include "game/Prelude.h"
#include "game/flow/LoadingManager.h"
#include "game/hub/GameManager.h"
#include "game/profile/SaveKeys.h"
#include "lab/CitySet.h"
#include "lab/Driver.h"
#include "platform/host/Host.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Body.h"
#include "platform/render/Environment.h"
#include "platform/render/Graphics.h"
#include "platform/render/Painter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/Widget.h"
#include "population/brain/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/spawning/Headcount.h"
#include "vehicles/cars/CarController.h"
#include "vehicles/parts/CarComponents.h"

namespace lab {
namespace {

using namespace Corvane;
using Samples = std::vector<double>;

/// Thirty seconds of play at the frame rate that the game aims for.
constexpr int kTimedFrames = 1800;
constexpr float kSecondsToFillTheStreets = 90;

double CpuMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}
        .count();
}

/// What one timed frame cost, and what happened in it.
struct FrameRecord {
    double total = 0;
    /// The game's own work; the drawing that the game thread does (gathering the draws and the
    /// driver's handling of them); and the wait for the pixels that are still being filled then.
    double run = 0;
    double draw = 0;
    double finish = 0;
    /// Processor time: of the game thread, and of the renderer's pixel threads.
    double gameCpu = 0;
    double pixelCpu = 0;
    /// Of the game thread's, what the game's own work took.
    double runCpu = 0;
    Graphics::Statistics cost;
    int people = 0;
    int vehicles = 0;
    int effects = 0;
};

/// The real game at 1280×720, drawn with no display or not at all.
struct Stage {
    explicit Stage(bool drawn)
        : host({.video = drawn ? Host::Video::Offscreen : Host::Video::None,
                .size = Screen::kDefaultSize,
                .calendar = std::chrono::local_days{std::chrono::year{2027} / 6 / 15}}),
          drawn(drawn) {}

    /// Frames that are not timed are drawn all the same, so that what comes into view is readied
    /// as it comes, as in play, and not all at once in the first frame that is timed.
    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            host.RunFrame();
            if (drawn) host.Draw();
        }
    }
    void RunSeconds(float seconds) { Run(RoundToInt(seconds / Clock::kStepSeconds)); }
    /// One frame as the player gets it: run, and drawn to completion.
    double TimedFrame() {
        FrameRecord frame;
        const double gameStart = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        const double allStart = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const auto start = std::chrono::steady_clock::now();
        frame.run = MillisecondsOf([this] { host.RunFrame(); });
        frame.runCpu = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - gameStart;
        if (drawn) {
            Graphics& graphics = *host.Drawing();
            frame.draw = MillisecondsOf([&] { graphics.DrawFrame(Ui::BuildOverlay()); });
            frame.finish = MillisecondsOf([&] { graphics.Finish(); });
            frame.cost = graphics.LastFrame();
        }
        frame.total =
            std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}
                .count();
        frame.gameCpu = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - gameStart;
        frame.pixelCpu = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - allStart - frame.gameCpu;
        if (GameManager::instance) {
            frame.people = GameManager::instance->currentHumans;
            frame.vehicles = GameManager::instance->currentVehicles;
        }
        frame.effects = static_cast<int>(FindAllByType<ParticleSystem>().size());
        Photograph();
        frames.push_back(frame);
        return frame.total;
    }
    /// Runs such frames until `done`, and false if it took longer than so long.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / Clock::kStepSeconds); ++frame) {
            if (done()) return true;
            Run();
        }
        return done();
    }
    /// Presses and lets go of a key, one frame apart.
    void Press(Key key) {
        InputFeed::KeyDown(key);
        Run();
        InputFeed::KeyUp(key);
    }

    /// With CORVANE_PICTURES set to a folder, some timed frames are written there as well, to
    /// compare how a change looks in the very frames that it speeds up.
    void Photograph() const {
        constexpr std::size_t kFramesBetweenPictures = 300;
        const char* folder = std::getenv("CORVANE_PICTURES");
        if (!drawn || !folder || frames.size() % kFramesBetweenPictures != 0) return;
        const std::filesystem::path file =
            std::filesystem::path{folder} / fmt::format("frame-{:04}.png", frames.size());
        std::filesystem::create_directories(file.parent_path());
        if (!WritePng(host.Drawing()->ReadFrame(), file))
            throw std::runtime_error{fmt::format("{} cannot be written", file.string())};
    }

    Host host;
    bool drawn;
    std::vector<FrameRecord> frames;
};

double MedianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

/// Where the time of a drawn run went, and what happened in its slowest frames.
void PrintProfile(const std::vector<FrameRecord>& frames) {
    const auto median = [&](auto field) {
        std::vector<double> values;
        for (const FrameRecord& frame : frames) values.push_back(static_cast<double>(field(frame)));
        return MedianOf(std::move(values));
    };
    fmt::print(stderr,
               "median split: run {:.2f} ms, draw {:.2f} ms, finish {:.2f} ms; processor time "
               "{:.2f} ms on the game thread and {:.2f} ms on the others; {:.0f} draws of {:.0f} "
               "triangles, {:.0f} and {:.0f} of them for the shadow map\n",
               median([](const FrameRecord& f) { return f.run; }),
               median([](const FrameRecord& f) { return f.draw; }),
               median([](const FrameRecord& f) { return f.finish; }),
               median([](const FrameRecord& f) { return f.gameCpu; }),
               median([](const FrameRecord& f) { return f.pixelCpu; }),
               median([](const FrameRecord& f) { return f.cost.draws; }),
               median([](const FrameRecord& f) { return f.cost.triangles; }),
               median([](const FrameRecord& f) { return f.cost.shadowDraws; }),
               median([](const FrameRecord& f) { return f.cost.shadowTriangles; }));
    const auto redrawn = std::ranges::count_if(
        frames, [](const FrameRecord& f) { return f.cost.stillShadowMaps > 0; });
    if (redrawn > 0) {
        fmt::print(stderr, "the shadow map of what stands still was drawn in {} of {} frames\n",
                   redrawn, frames.size());
    }
    constexpr std::size_t kSlowest = 8;
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, std::greater{}, [&](std::size_t i) { return frames[i].total; });
    for (std::size_t i : order | std::views::take(kSlowest)) {
        const FrameRecord& f = frames[i];
        const FrameRecord& before = frames[i > 0 ? i - 1 : i];
        fmt::print(stderr,
                   "slow frame {}: {:.1f} ms (run {:.1f}, draw {:.1f}, finish {:.1f}; processor "
                   "{:.1f} of which {:.1f} to run, and {:.1f}); {} draws, "
                   "{} triangles; readied {}, compiled {}; people {:+}, vehicles {:+}, effects "
                   "{}\n",
                   i, f.total, f.run, f.draw, f.finish, f.gameCpu, f.runCpu, f.pixelCpu,
                   f.cost.draws, f.cost.triangles, f.cost.readied, f.cost.compiled,
                   f.people - before.people, f.vehicles - before.vehicles, f.effects);
    }
}

GameManager& Hub() {
    return *GameManager::instance;
}

StatesManager& TheHero() {
    return *Hub().player->Get<StatesManager>();
}

/// A returning player, on a clear day, with these caps of people and traffic and this quality.
StatesManager& EnterCityAt(Stage& stage, int people, int vehicles, int quality) {
    save::kFirstPlay.Set(true);
    save::kLastGiftDate.Set(Calendar::LongText(Calendar::Today()));
    save::kTrafficPeople.Set(people);
    save::kTrafficVehicles.Set(vehicles);
    save::kQuality.Set(quality);
    content::StartGame(scene_index::kCity);
    stage.RunSeconds(1);
    Environment::Current().fog = false;
    StatesManager& hero = TheHero();
    // Traffic may knock him about, but the run must not end in the hospital.
    hero.godMod = true;
    return hero;
}

void SetDown(Stage& stage, const content::Place& place) {
    Hub().MovePlayer(place.ToPose());
    stage.RunSeconds(1);
}

/// Until the spawner has brought out as many as the caps allow, or it gives up trying.
void FillTheStreets(Stage& stage) {
    stage.RunUntil(
        [] {
            return Hub().currentHumans >= Hub().maxHumans &&
                   Hub().currentVehicles >= Hub().maxVehicles;
        },
        kSecondsToFillTheStreets);
    fmt::print(stderr, "{} people and {} vehicles alive, of {} and {}\n", Hub().currentHumans,
               Hub().currentVehicles, Hub().maxHumans, Hub().maxVehicles);
}

/// Walks into the car's driving door and presses F, as a player does.
void GetInto(Stage& stage, Object& car) {
    const Object& handle = *car.Get<CarComponents>()->doors[0].exit;
    SetDown(stage, {DrivingDoorStep(car), handle.EulerAngles().y});
    TakeTheWheel(stage);
}

/// A round of downtown, on the right of each street, turning right at every corner: north on the
/// western avenue, east along the middle street, south down the one-way avenue, west back.
constexpr Vec3 kDowntownRound[]{{3.5f, 0, -80}, {3.5f, 0, -8}, {12, 0, -3.5f},   {184, 0, -3.5f},
                                {192, 0, -12},  {192, 0, -84}, {184, 0, -92.5f}, {12, 0, -92.5f}};
constexpr float kCruiseMetresPerSecond = 13;
constexpr float kCorneringMetresPerSecond = 7;
constexpr float kSlowsWithinMetres = 22;
constexpr float kReachedWithinMetres = 6;
/// A bump into traffic may leave him stuck; then he gives up on that corner.
constexpr float kSecondsForACorner = 40;

/// Reads the car's heading a little ahead, so that it does not weave through the straights.
constexpr float kLookAheadSeconds = 0.25f;

/// The hero drives a car from a downtown car park round the blocks of towers, at these caps.
Samples Street(int quality) {
    Stage stage{true};
    EnterCityAt(stage, save::kTrafficPeople.fallback, save::kTrafficVehicles.fallback, quality);
    Object& car = NearestOfKind<CarController>(content::places::kParkedCars[2].position).Owner();
    GetInto(stage, car);
    FillTheStreets(stage);

    Samples samples;
    std::size_t corner = 0;
    int framesOnCorner = 0;
    int cornersGivenUp = 0;
    while (samples.size() < kTimedFrames) {
        const Vec3 point = kDowntownRound[corner % std::size(kDowntownRound)];
        const float left = Length(Level(point - car.Position()));
        const bool stuck = framesOnCorner > RoundToInt(kSecondsForACorner / Clock::kStepSeconds);
        if (left < kReachedWithinMetres || stuck) {
            cornersGivenUp += stuck;
            ++corner;
            framesOnCorner = 0;
            continue;
        }
        HoldKeysFor(car, TurnTo(car, point, kLookAheadSeconds),
                    left < kSlowsWithinMetres ? kCorneringMetresPerSecond : kCruiseMetresPerSecond);
        samples.push_back(stage.TimedFrame());
        ++framesOnCorner;
    }
    fmt::print(stderr, "{} corners passed, {} given up; {} people and {} vehicles alive\n",
               corner - cornersGivenUp, cornersGivenUp, Hub().currentHumans, Hub().currentVehicles);
    PrintProfile(stage.frames);
    return samples;
}

/// Between the towers, on the middle street of downtown.
constexpr content::Place kBattlefield = content::places::OnRoad(48, -3, 90);
constexpr int kTopStars = 4;
constexpr float kSecondsPerStar = 6;
constexpr int kFramesBetweenShots = 45;

/// The police, then SWAT and then soldiers come for the hero, who answers with rockets and
/// grenades in turn.
Samples Chase(bool drawn) {
    Stage stage{drawn};
    StatesManager& hero = EnterCityAt(stage, save::kTrafficPeople.fallback,
                                      save::kTrafficVehicles.fallback, save::kQuality.fallback);
    SetDown(stage, kBattlefield);
    for (int star = 0; star < kTopStars; ++star) {
        PoliceManager::inst->PlusStar(1);
        stage.RunSeconds(kSecondsPerStar);
    }

    Samples samples;
    int shots = 0;
    int mostOfficers = 0;
    InputFeed::KeyDown(Key::MouseRight);
    for (int frame = 0; frame < kTimedFrames; ++frame) {
        // A player at four stars keeps them by fighting on; this one is not left to hide.
        if (PoliceManager::inst->stars < kTopStars)
            PoliceManager::inst->PlusStar(kTopStars - PoliceManager::inst->stars);
        const Ref<AIManager> officer = NearestOfficer(Hub().player->Position());
        const Vec3 ahead = hero.Owner().Position() + hero.Owner().Forward() * 25.0f;
        TurnCameraTo(officer ? officer->Owner().Position() + AIManager::heightHead : ahead);
        if (frame % kFramesBetweenShots == 0) {
            hero.EquipRuntimeWeapon(shots++ % 2 == 0 ? weapon_id::kRpg : weapon_id::kGrenade);
            hero.curWeapon->curAmmo = hero.curWeapon->w_actual->magazineAmmo;
            InputFeed::KeyDown(Key::MouseLeft);
        } else if (frame % kFramesBetweenShots == 2) {
            InputFeed::KeyUp(Key::MouseLeft);
        }
        int officers = 0;
        for (const Ref<AIManager>& one : FindAllByType<AIManager>())
            officers += one->policeAI && !one->dead;
        mostOfficers = std::max(mostOfficers, officers);
        samples.push_back(stage.TimedFrame());
    }
    InputFeed::KeyUp(Key::MouseRight);
    fmt::print(stderr, "{} shots at {} stars, up to {} officers at once\n", shots,
               PoliceManager::inst->stars, mostOfficers);
    if (drawn) PrintProfile(stage.frames);
    return samples;
}

constexpr int kCrowdPeople = 100;
constexpr int kCrowdVehicles = 70;
/// The spawner brings out one vehicle at a time, 3 s apart, so 70 of them take three and a half
/// minutes at the least; the rest is room for the tries that find a waypoint taken.
constexpr float kSecondsToFillTheCrowd = 300;

/// Whom the count of people stands for: the drivers count as people too, and so do the dead until
/// they are cleared away, which happens only once they are out of sight.
struct People {
    int onFoot = 0;
    int atTheWheel = 0;
    int dead = 0;
};

People CountPeople() {
    People people;
    for (const Ref<AIManager>& one : FindAllByType<AIManager>()) {
        const Ref<Headcount> entry = one->Owner().Get<Headcount>();
        if (!entry || entry->CountedAs() != Headcount::Of::Humans) continue;
        if (one->dead) {
            ++people.dead;
        } else if (one->aiState == AIStates::inCar) {
            ++people.atTheWheel;
        } else {
            ++people.onFoot;
        }
    }
    return people;
}

void PrintCrowd(std::string_view when) {
    const People people = CountPeople();
    fmt::print(
        stderr,
        "{}: {} people alive ({} on foot, {} at the wheel), {} dead not yet cleared away, {} "
        "vehicles; the counts read {} and {}, of caps {} and {}\n",
        when, people.onFoot + people.atTheWheel, people.onFoot, people.atTheWheel, people.dead,
        Hub().currentVehicles, Hub().currentHumans, Hub().currentVehicles, Hub().maxHumans,
        Hub().maxVehicles);
}

/// Nothing drawn, with the streets round the hero as full as the caps allow.
Samples Crowd() {
    Stage stage{false};
    EnterCityAt(stage, kCrowdPeople, kCrowdVehicles, save::kQuality.fallback);
    SetDown(stage, kBattlefield);
    int frames = 0;
    stage.RunUntil(
        [&frames] {
            ++frames;
            return Hub().currentHumans >= Hub().maxHumans &&
                   Hub().currentVehicles >= Hub().maxVehicles;
        },
        kSecondsToFillTheCrowd);
    PrintCrowd(fmt::format("After {:.0f} s", static_cast<float>(frames) * Clock::kStepSeconds));
    Samples samples;
    for (int frame = 0; frame < kTimedFrames; ++frame) samples.push_back(stage.TimedFrame());
    PrintCrowd("At the end");
    return samples;
}

/// From the main menu's Play button to the city's first drawn frame. The loading screen's fixed
/// waits, once the city is ready, are left out: they last as long however fast the load is.
double LoadOnce() {
    Stage stage{true};
    save::kFirstPlay.Set(true);
    content::StartGame(scene_index::kMainMenu);
    if (!stage.RunUntil([] { return static_cast<bool>(FindByName("Turntable")); }, 10))
        throw std::runtime_error{"The main menu never came"};
    stage.RunSeconds(1);
    // Played, a load goes on at the pace of its worker threads, not of the frames.
    Scenes::SetLockstepLoading(false);

    Ref<Widget> play;
    for (const Ref<Widget>& widget : FindAllByType<Widget>()) {
        if (widget->Owner().Name() == "Play") play = widget;
    }
    if (!play) throw std::runtime_error{"The main menu has no Play button"};
    InputFeed::TouchDown(0, play->Area().ScreenRect().Centre());
    InputFeed::TouchUp(0);

    double loading = 0;
    while (!GameManager::instance) {
        const Ref<LoadingManager> screen = FindByType<LoadingManager>();
        const bool waiting = screen && screen->loadingText->GetText() == "完成";
        const double frame = stage.TimedFrame();
        if (!waiting) loading += frame;
        if (loading > 60'000) throw std::runtime_error{"The city did not load"};
    }
    return loading;
}

/// Content is cached for the life of a process, so each load gets a process of its own.
Samples Load() {
    Samples samples(5);
    for (double& sample : samples) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error{"No pipe could be made"};
        if (fork() == 0) {
            sample = LoadOnce();
            _exit(write(ends[1], &sample, sizeof sample) > 0 ? 0 : 1);
        }
        close(ends[1]);
        const bool measured = read(ends[0], &sample, sizeof sample) == sizeof sample;
        close(ends[0]);
        wait(nullptr);
        if (!measured) throw std::runtime_error{"The city did not load"};
    }
    return samples;
}

double PeakMegabytes() {
    rusage own{};
    rusage children{};
    getrusage(RUSAGE_SELF, &own);
    getrusage(RUSAGE_CHILDREN, &children);
    return static_cast<double>(std::max(own.ru_maxrss, children.ru_maxrss)) / 1024;
}

const std::map<std::string, Samples (*)()> kScenarios{
    {"chase", +[] { return Chase(true); }},
    {"crowd", Crowd},
    {"load", Load},
    {"pretty", +[] { return Street(save::kHighestQuality); }},
    {"sim", +[] { return Chase(false); }},
    {"street", +[] { return Street(save::kQuality.fallback); }},
};

}  // namespace

std::vector<std::string> BenchScenarios() {
    std::vector<std::string> names;
    for (const auto& [name, run] : kScenarios) names.push_back(name);
    return names;
}

void RunBench(const std::string& scenario) {
    Samples samples = kScenarios.at(scenario)();
    std::ranges::sort(samples);
    fmt::print(
        "{{\"median_ms\": {:.2f}, \"p99_ms\": {:.2f}, \"max_ms\": {:.2f}, \"peak_mb\": {:.0f}}}\n",
        samples[samples.size() / 2], samples[samples.size() * 99 / 100], samples.back(),
        PeakMegabytes());
}

}  // namespace lab
