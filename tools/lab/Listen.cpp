#include "lab/Listen.h"

#include <cmath>
#include <fstream>
#include <map>

#include "character/body/StatesManager.h"
#include "character/control/CameraHandler.h"
#include "character/weapons/RuntimeWeapon.h"
#include "character/weapons/Weapon.h"
#include "content/city/Places.h"
#include "content/scenes/Scenes.h"
#include "game/Prelude.h"
#include "game/hub/GameManager.h"
#include "game/profile/SaveKeys.h"
#include "lab/CitySet.h"
#include "lab/Driver.h"
#include "missions/jobs/MissionController.h"
#include "missions/route/CarLine.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundSource.h"
#include "platform/host/Host.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Body.h"
#include "platform/ui/Widget.h"
#include "population/brain/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/cars/CarController.h"
#include "vehicles/parts/CarComponents.h"

namespace lab::listen {
namespace {

using namespace Corvane;

constexpr int kSampleRate = SoundDevice::kMemorySampleRate;
constexpr int kChannels = 2;
constexpr float kFullScale = 32768;

/// The script of a scene has run for as long as was asked.
struct Finished {};

/// The real game with nothing drawn, and everything that it plays mixed into memory, frame by
/// frame, from the moment `Start` is called.
class Recording {
public:
    explicit Recording(float seconds)
        : host({.sound = SoundDevice::Output::Memory,
                .calendar = std::chrono::local_days{std::chrono::year{2027} / 6 / 15}}),
          wantedFrames(RoundToInt(seconds / Clock::kStepSeconds)) {
        if (!host.Sound()) throw std::runtime_error{"There is no sound device to mix into"};
    }

    void Start() { started = true; }
    float SecondsLeft() const {
        return static_cast<float>(wantedFrames - recordedFrames) * Clock::kStepSeconds;
    }
    /// Says what happens now, so that the file can be read against it.
    void Note(std::string_view what) const {
        fmt::print("{:5.1f} s  {}\n", recordedFrames * Clock::kStepSeconds, what);
    }

    /// Throws Finished once the recording is as long as was asked.
    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            host.RunFrame();
            const platform::SoundClip mixed = host.Sound()->Mix(Clock::kStepSeconds);
            if (!started) continue;
            samples.insert(samples.end(), mixed.samples.begin(), mixed.samples.end());
            if (++recordedFrames >= wantedFrames) throw Finished{};
        }
    }
    void RunSeconds(float seconds) { Run(RoundToInt(seconds / Clock::kStepSeconds)); }
    /// Runs frames until `done`, and false if it took longer than so long.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / Clock::kStepSeconds); ++frame) {
            if (done()) return true;
            Run();
        }
        return done();
    }
    void Press(Key key) {
        InputFeed::KeyDown(key);
        Run(2);
        InputFeed::KeyUp(key);
        Run();
    }
    void Tap(Vec2 point) {
        InputFeed::TouchDown(0, point);
        Run(2);
        InputFeed::TouchUp(0);
        Run();
    }

    std::vector<std::int16_t> samples;

private:
    Host host;
    int wantedFrames;
    int recordedFrames = 0;
    bool started = false;
};

GameManager& Hub() {
    return *GameManager::instance;
}

StatesManager& Hero() {
    return *Hub().player->Get<StatesManager>();
}

Vec3 HeroAt() {
    return Hub().player->Position();
}

/// A returning player on a summer's day, with the traffic and people of a fresh install.
void EnterCity(Recording& recording) {
    save::kFirstPlay.Set(true);
    save::kLastGiftDate.Set(Calendar::LongText(Calendar::Today()));
    content::StartGame(scene_index::kCity);
    recording.RunUntil([] { return GameManager::instance && Hub().player; }, 30);
    recording.Start();
    // Traffic may knock him about, but the minute must not end in the hospital.
    Hero().godMod = true;
}

/// Runs there with the view on it, walking the last few metres, and false if he did not get
/// so near.
bool RunTo(Recording& recording, Vec3 point, float withinMetres, float seconds) {
    constexpr float kWalksWithinMetres = 3;
    const bool there = recording.RunUntil(
        [point, withinMetres] {
            const float left = Length(Level(point - HeroAt()));
            TurnCameraTo(point + Vec3{0, 1.5f, 0});
            InputFeed::SetKey(Key::W, left >= withinMetres);
            InputFeed::SetKey(Key::LeftShift, left > kWalksWithinMetres);
            return left < withinMetres;
        },
        seconds);
    InputFeed::SetKey(Key::W, false);
    InputFeed::SetKey(Key::LeftShift, false);
    return there;
}

/// Runs to the driving door and presses F. A player who got stuck on the way walks round; this
/// one is set down beside the door.
void Board(Recording& recording, Object& car) {
    const Object& handle = *car.Get<CarComponents>()->doors[0].exit;
    const Vec3 door = DrivingDoorStep(car);
    if (!RunTo(recording, door, 1, 12)) {
        Hub().MovePlayer({door, Euler(0, handle.EulerAngles().y, 0)});
        recording.RunSeconds(0.5f);
    }
    TakeTheWheel(recording);
}

/// Holds the keys that steer the car for `point` at about that speed.
void SteerFor(const Object& car, Vec3 point, float metresPerSecond) {
    constexpr float kLookAheadSeconds = 0.25f;
    constexpr float kSharpDegrees = 30;
    const float turn = TurnTo(car, point, kLookAheadSeconds);
    // Into a sharp corner he slows down.
    HoldKeysFor(car, turn,
                std::abs(turn) > kSharpDegrees ? metresPerSecond * 0.5f : metresPerSecond);
}

void LetGoOfThePedals() {
    for (const Key key : {Key::W, Key::A, Key::S, Key::D}) InputFeed::SetKey(key, false);
}

/// Follows the job's ribbon through the traffic, and sounds the horn if he gets to the fare. He
/// stops early once `enough`.
void DriveTheJob(
    Recording& recording, const Object& car, float seconds,
    const std::function<bool()>& enough = [] { return false; }) {
    constexpr float kCruiseMetresPerSecond = 12;
    constexpr float kAheadMetres = 8;
    constexpr int kFramesBetweenHorns = 300;
    MissionController& jobs = *MissionController::inst;
    const int frames = RoundToInt(seconds / Clock::kStepSeconds);
    int lastHorn = -kFramesBetweenHorns;
    for (int frame = 0; frame < frames && !enough(); ++frame) {
        if (Shown(jobs.btnAction)) {
            // At the fare's door he waits, and calls with the horn.
            LetGoOfThePedals();
            if (frame - lastHorn >= kFramesBetweenHorns) {
                recording.Note("At the fare's door: sounds the horn");
                recording.Press(Key::E);
                lastHorn = frame;
            }
            recording.Run();
            continue;
        }
        Vec3 next = car.Position() + car.Forward() * 20.0f;
        if (jobs.carLine) {
            for (const Vec3& corner : jobs.carLine->path.corners) {
                if (Distance(Level(corner), Level(car.Position())) > kAheadMetres) {
                    next = corner;
                    break;
                }
            }
        }
        SteerFor(car, next, kCruiseMetresPerSecond);
        recording.Run();
    }
    LetGoOfThePedals();
}

/// A car of the traffic close behind, going his way.
bool TrafficClose(const Object& car) {
    constexpr float kCloseMetres = 18;
    for (const Ref<AIVehicle>& other : FindAllByType<AIVehicle>()) {
        const Object& body = other->Owner();
        if (other->vehicleStatus != VehicleStatus::AI || &body == &car) continue;
        const Vec3 toOther = Level(body.Position() - car.Position());
        if (Length(toOther) < kCloseMetres && Dot(toOther, car.Forward()) < 0 &&
            Dot(body.Forward(), car.Forward()) > 0.8f) {
            return true;
        }
    }
    return false;
}

bool AHornSounds() {
    return std::ranges::any_of(FindAllByType<AIVehicle>(), [](const Ref<AIVehicle>& vehicle) {
        return vehicle->horn && vehicle->horn->IsPlaying();
    });
}

void StopTheCar(Recording& recording, const Object& car) {
    InputFeed::SetKey(Key::Space, true);
    recording.RunUntil([&car] { return Length(car.Get<Body>()->Velocity()) < 0.5f; }, 6);
    InputFeed::SetKey(Key::Space, false);
}

/// Takes up the weapon with a full magazine, unless it is in hand, and fires it at the target:
/// aimed with the right button, a tap of the left for each shot.
void Fire(Recording& recording, int weapon, int shots, float secondsApart,
          const std::function<Vec3()>& target) {
    const auto aim = [&target] {
        TurnCameraTo(target());
        return false;
    };
    if (Hero().curWeapon->w_actual->id != weapon) {
        Hero().EquipRuntimeWeapon(weapon);
        Hero().curWeapon->curAmmo = Hero().curWeapon->w_actual->magazineAmmo;
    }
    InputFeed::SetKey(Key::MouseRight, true);
    // The weapon comes up before it can fire.
    recording.RunUntil(aim, 0.6f);
    for (int shot = 0; shot < shots; ++shot) {
        TurnCameraTo(target());
        InputFeed::KeyDown(Key::MouseLeft);
        recording.Run(3);
        InputFeed::KeyUp(Key::MouseLeft);
        recording.RunUntil(aim, secondsApart);
    }
    InputFeed::SetKey(Key::MouseRight, false);
}

/// From home: runs past the first pistol to the taxi, takes a fare, drives through the traffic and
/// stops in its way, gets out, shoots, blows up a car and holds off the police. The fare is picked
/// up with the horn, if a longer run gets that far.
void Street(Recording& recording) {
    namespace places = content::places;
    EnterCity(recording);
    recording.Note("At home, with the city's music");
    recording.RunSeconds(1.5f);
    recording.Note("Runs past the first pistol to the taxi");
    RunTo(recording, places::kFirstPistol.position, 1.5f, 6);
    Object& taxi = NearestOfKind<CarController>(places::kParkedTaxi.position).Owner();
    Board(recording, taxi);
    recording.Note("In the taxi");
    if (recording.RunUntil([] { return Shown(MissionController::inst->btnStartMission); }, 3)) {
        recording.Press(Key::E);
        recording.Note("Takes a fare");
    }
    recording.RunSeconds(1);
    // What follows the drive takes some 25 s; a run longer than a minute drives for longer, and
    // may get to the fare.
    constexpr float kAfterTheDrive = 25;
    recording.Note("Drives the fare's way through the traffic");
    DriveTheJob(recording, taxi, std::max(14.0f, recording.SecondsLeft() - kAfterTheDrive - 8));
    DriveTheJob(recording, taxi, 8, [&taxi] { return TrafficClose(taxi); });
    StopTheCar(recording, taxi);
    recording.Note("Stops in the lane, in the way of the traffic behind");
    if (recording.RunUntil(AHornSounds, 5)) recording.Note("A car behind sounds its horn");
    recording.RunSeconds(1);
    recording.Press(Key::F);
    recording.RunUntil([] { return !AtTheWheel(); }, 6);
    recording.Note("Out of the taxi");
    recording.RunSeconds(1);

    const Vec3 ahead = HeroAt() + Hub().player->Forward() * 20.0f;
    recording.Note("Fires the pistol");
    Fire(recording, weapon_id::kPistol, 4, 0.5f, [ahead] { return ahead; });
    const Vec3 further = HeroAt() + Hub().player->Forward() * 25.0f;
    Object& target = NearestOfKind<CarController>(further).Owner();
    recording.Note("Fires a rocket at a car");
    Fire(recording, weapon_id::kRpg, 1, 2.5f, [&target] { return target.Position(); });
    // Whether or not anyone saw the blast, the police come.
    if (PoliceManager::inst->stars < 2)
        PoliceManager::inst->PlusStar(2 - PoliceManager::inst->stars);
    recording.Note("Holds off the police");
    for (;;) {
        Fire(recording, weapon_id::kPistol, 3, 0.6f, [] {
            const Ref<AIManager> officer = NearestOfficer(HeroAt());
            return officer ? officer->Owner().Position() + AIManager::heightHead
                           : HeroAt() + Hub().player->Forward() * 20.0f;
        });
        recording.RunSeconds(2);
    }
}

/// Between the towers of downtown as the stars rise to four: police, SWAT and soldiers, answered
/// with the rifle, rockets and grenades.
void Chase(Recording& recording) {
    constexpr int kTopStars = 4;
    EnterCity(recording);
    Hub().MovePlayer(content::places::OnRoad(48, -3, 90).ToPose());
    recording.Note("Downtown, with the city's music");
    recording.RunSeconds(2);
    PoliceManager::inst->PlusStar(1);
    const auto officer = [] {
        const Ref<AIManager> nearest = NearestOfficer(HeroAt());
        return nearest ? nearest->Owner().Position() + AIManager::heightHead
                       : HeroAt() + Hub().player->Forward() * 25.0f;
    };
    for (int round = 0;; ++round) {
        if (PoliceManager::inst->stars < kTopStars && round % 2 == 0) {
            PoliceManager::inst->PlusStar(1);
            recording.Note(fmt::format("{} stars", PoliceManager::inst->stars));
        }
        Fire(recording, weapon_id::kM16, 8, 0.15f, officer);
        const bool rocket = round % 2 == 0;
        recording.Note(rocket ? "A rocket" : "A grenade");
        Fire(recording, rocket ? weapon_id::kRpg : weapon_id::kGrenade, 1, 1.5f, officer);
        recording.RunSeconds(1.5f);
    }
}

/// Taps the main menu's button of that name, if it shows.
void TapButton(Recording& recording, std::string_view name) {
    for (const Ref<Widget>& widget : FindAllByType<Widget>()) {
        if (widget->Owner().Name() == name && widget->Owner().IsActive() &&
            widget->IsInteractable()) {
            recording.Tap(widget->Area().ScreenRect().Centre());
            return;
        }
    }
}

/// The main menu's music, while the player looks through its panels.
void Menu(Recording& recording) {
    save::kFirstPlay.Set(true);
    content::StartGame(scene_index::kMainMenu);
    if (!recording.RunUntil([] { return static_cast<bool>(FindByName("Turntable")); }, 20))
        throw std::runtime_error{"The main menu never came"};
    recording.Start();
    recording.Note("The main menu's music");
    for (;;) {
        recording.RunSeconds(4);
        for (const std::string_view panel : {"Settings", "Shop", "Privacy"}) {
            recording.Note(fmt::format("Opens {} and closes it again", panel));
            TapButton(recording, panel);
            recording.RunSeconds(3);
            recording.Press(Key::Escape);
            recording.RunSeconds(2);
        }
    }
}

const std::map<std::string, void (*)(Recording&)> kScenes{
    {"chase", Chase},
    {"menu", Menu},
    {"street", Street},
};

double Decibels(double level) {
    return level > 0 ? 20 * std::log10(level) : -std::numeric_limits<double>::infinity();
}

struct Levels {
    double peak = 0;
    double sumOfSquares = 0;
    std::size_t count = 0;
    std::size_t clipped = 0;

    void Add(std::int16_t sample) {
        const double value = std::abs(sample) / kFullScale;
        peak = std::max(peak, value);
        sumOfSquares += value * value;
        ++count;
        clipped += sample >= std::numeric_limits<std::int16_t>::max() ||
                   sample <= std::numeric_limits<std::int16_t>::min();
    }
    double Rms() const { return count ? std::sqrt(sumOfSquares / count) : 0; }
};

void PrintLevels(const std::vector<std::int16_t>& samples) {
    constexpr std::size_t kPerSecond = kSampleRate * kChannels;
    Levels whole;
    std::vector<Levels> seconds((samples.size() + kPerSecond - 1) / kPerSecond);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        whole.Add(samples[i]);
        seconds[i / kPerSecond].Add(samples[i]);
    }
    fmt::print("second  peak dBFS  RMS dBFS  clipped\n");
    for (std::size_t s = 0; s < seconds.size(); ++s) {
        fmt::print("{:6}  {:9.1f}  {:8.1f}  {:7}\n", s, Decibels(seconds[s].peak),
                   Decibels(seconds[s].Rms()), seconds[s].clipped);
    }
    const auto loudest =
        std::ranges::max_element(seconds, {}, [](const Levels& one) { return one.Rms(); });
    // Below this, a second counts as silent, however far below.
    constexpr double kQuietestDecibels = -60;
    const auto heard = [&](std::size_t s) {
        return std::max(Decibels(seconds[s].Rms()), kQuietestDecibels);
    };
    double biggestJump = 0;
    for (std::size_t s = 1; s < seconds.size(); ++s)
        biggestJump = std::max(biggestJump, std::abs(heard(s) - heard(s - 1)));
    fmt::print(
        "whole: peak {:.1f} dBFS, RMS {:.1f} dBFS, {} clipped samples; loudest second {} at "
        "{:.1f} dBFS RMS; the RMS moves by at most {:.1f} dB from one second to the next\n",
        Decibels(whole.peak), Decibels(whole.Rms()), whole.clipped,
        loudest == seconds.end() ? 0 : loudest - seconds.begin(),
        loudest == seconds.end() ? 0.0 : Decibels(loudest->Rms()), biggestJump);
}

template <class T>
void PutLittleEndian(std::ofstream& out, T value) {
    for (std::size_t i = 0; i < sizeof value; ++i)
        out.put(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xff));
}

void WriteWave(const std::string& file, const std::vector<std::int16_t>& samples) {
    constexpr std::uint16_t kBits = 16;
    constexpr std::uint16_t kBlock = kChannels * kBits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    std::ofstream out{file, std::ios::binary};
    if (!out) throw std::runtime_error{fmt::format("{} could not be written", file)};
    out.write("RIFF", 4);
    PutLittleEndian<std::uint32_t>(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    PutLittleEndian<std::uint32_t>(out, 16);
    PutLittleEndian<std::uint16_t>(out, 1);
    PutLittleEndian<std::uint16_t>(out, kChannels);
    PutLittleEndian<std::uint32_t>(out, kSampleRate);
    PutLittleEndian<std::uint32_t>(out, kSampleRate * kBlock);
    PutLittleEndian<std::uint16_t>(out, kBlock);
    PutLittleEndian<std::uint16_t>(out, kBits);
    out.write("data", 4);
    PutLittleEndian<std::uint32_t>(out, dataBytes);
    for (const std::int16_t sample : samples)
        PutLittleEndian<std::uint16_t>(out, static_cast<std::uint16_t>(sample));
    if (!out) throw std::runtime_error{fmt::format("{} could not be written", file)};
}

}  // namespace
}  // namespace lab::listen

namespace lab {

std::vector<std::string> ListeningScenes() {
    std::vector<std::string> names;
    for (const auto& [name, script] : listen::kScenes) names.push_back(name);
    return names;
}

void Listen(const std::string& file, float seconds, const std::string& scene,
            const std::string& only) {
    listen::Recording recording{seconds};
    // As the settings' sliders do: the effects' slider sets the interface too.
    if (only == "music") save::kEffectsDecibels.Set(Mixer::kSilentDecibels);
    if (only == "effects") save::kMusicDecibels.Set(Mixer::kSilentDecibels);
    try {
        listen::kScenes.at(scene)(recording);
    } catch (const listen::Finished&) {
    }
    InputFeed::ReleaseAll();
    listen::WriteWave(file, recording.samples);
    listen::PrintLevels(recording.samples);
}

}  // namespace lab
