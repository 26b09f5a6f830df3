/*
 * Plays the whole game in a loop from one seed and judges it frame by frame. The player acts
 * before a frame, the host runs it, and the watch then looks at the result; the first fault it
 * names, or an escaped exception, ends the loop. The player and the loop write what happens into
 * one shared tally, which is printed and also goes into the hash of the final state. When the game
 * asks to quit, the host is torn down and built again over the same data folder, and the run goes
 * on.
 */
#include "lab/soak/Soak.h"

#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "character/body/StatesManager.h"
#include "character/weapons/Weapon.h"
#include "content/scenes/Scenes.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "lab/soak/SoakParts.h"
#include "platform/core/Log.h"
#include "platform/host/Application.h"
#include "platform/host/Host.h"
#include "platform/scene/Scenes.h"
#include "population/police/PoliceManager.h"

namespace lab {
namespace {

using namespace soak;
namespace save = Corvane::save;

// At sixty frames to the second, so a run of half a minute is 1800 frames however long they take.
constexpr std::int64_t kFramesPerMinute = 60 * 60;

/// For the crash handler, which may not allocate.
volatile std::sig_atomic_t crashSeed = 0;
volatile std::sig_atomic_t crashFrame = 0;

// Digits fill the buffer from its end, because the last one is found first: 407 puts 7 in slot 23,
// 0 in slot 22 and 4 in slot 21, and the write starts at 21. The loop tests at its end, so that
// zero still prints one digit.
void WriteNumber(long long number) {
    char digits[24];
    int length = 0;
    do {
        digits[sizeof digits - 1 - length++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0 && length < static_cast<int>(sizeof digits));
    [[maybe_unused]] const auto written =
        write(STDERR_FILENO, digits + sizeof digits - length, length);
}

void WriteText(std::string_view text) {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, text.data(), text.size());
}

// Leaves through _exit, which runs no destructors and no exit handlers, since the state they would
// touch may be broken. The data folder of a crashed run therefore stays on disk.
void OnCrash(int signal) {
    WriteText("soak: seed ");
    WriteNumber(crashSeed);
    WriteText(" frame ");
    WriteNumber(crashFrame);
    WriteText(": crashed with signal ");
    WriteNumber(signal);
    WriteText("\n");
    _exit(1);
}

void CatchCrashes() {
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, OnCrash);
}

/// FNV-1a, so that the hash is the same on every machine.
std::uint64_t HashOf(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

/// What the run ended with, to the centimetre.
std::string FinalState(std::int64_t frames, const Met& met) {
    std::string state = fmt::format("frames {}\n", frames);
    const Ref<Corvane::GameManager> city = Corvane::GameManager::instance;
    // A block adds its lines only if its manager exists, so a run that ends outside the city gives
    // a shorter text, not an error.
    if (city && city->player) {
        const Vec3 at = city->player->Position();
        state += fmt::format("hero {:.2f} {:.2f} {:.2f}\n", at.x, at.y, at.z);
        if (const auto hero = city->player->Get<Corvane::StatesManager>()) {
            state += fmt::format("health {} armour {} state {}\n", hero->curHealth, hero->curArmor,
                                 static_cast<int>(hero->curState));
        }
        state += fmt::format("people {} vehicles {}\n", city->currentHumans, city->currentVehicles);
    }
    if (const auto police = Corvane::PoliceManager::inst) {
        state += fmt::format("police {} cars {} stars {}\n", police->curPolice,
                             police->curPoliceCars, police->stars);
    }
    if (const auto profile = Corvane::PlayerManager::inst) {
        state += fmt::format("money {}\n", profile->money);
    }
    // The tally is a sorted map, so equal tallies give equal text, and with it an equal hash, in
    // whatever order things were first met.
    for (const auto& [what, count] : met) state += fmt::format("{} {}\n", what, count);
    return state;
}

/// Odd seeds play a profile that is armed and rich, so that fights and the police come sooner.
void ArmAndPay() {
    namespace weapon_id = Corvane::weapon_id;
    for (const int weapon :
         {weapon_id::kPistol, weapon_id::kUzi, weapon_id::kShotgun, weapon_id::kAk47,
          weapon_id::kGrenade, weapon_id::kRpg, weapon_id::kFlame, weapon_id::kMinigun}) {
        save::WeaponOwned(weapon).Set(true);
        save::Ammo(weapon).Set(500);
    }
    save::kMoney.Set(50000);
}

}  // namespace

int RunSoak(std::uint64_t seed, double minutes) {
    const auto frames = static_cast<std::int64_t>(minutes * kFramesPerMinute);
    // Set before the handlers go in, so that a crash during the setup has a seed to print.
    crashSeed = static_cast<std::sig_atomic_t>(seed);
    CatchCrashes();

    Watch watch;
    // The callback refers to the local watch, so it has to be taken off again before this function
    // returns.
    Log::Redirect([&watch](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) watch.CountError(line);
    });

    // Seed and process id together keep soaks that run side by side out of each other's folders. A
    // leftover of the same name is cleared, so that no old profile leaks into the run.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("corvane-soak-{}-{}", seed, getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    Host::Options options;
    options.dataFolder = folder;
    options.seed = seed;
    options.calendar =
        std::chrono::local_days{std::chrono::June / 15 / 2027} + std::chrono::hours{10};

    Met met;
    RestlessPlayer player{seed, met};
    // Optional, so that the host can be destroyed and built anew in the middle of a run. The
    // player and the tally live outside it and carry on across the restart.
    std::optional<Host> host{options};
    // The profile is filled in before StartGame. As 6 is even, armed seeds get 1, 3 or 5 in the
    // mission queue below and the others 0, 2 or 4: seed 7 is armed and gets 1.
    if (seed % 2 == 1) {
        ArmAndPay();
        ++met["armed and rich"];
    }
    // Seeds open different missions, up to all of them.
    Corvane::save::kMissionQueue.Set(static_cast<int>(seed % 6));
    content::StartGame();

    int exitCode = 0;
    std::int64_t frame = 0;
    bool wasInCity = false;
    try {
        for (; frame < frames; ++frame) {
            crashFrame = static_cast<std::sig_atomic_t>(frame);
            player.Act(frame);
            host->RunFrame();
            // A restart uses up a frame: the checks below are skipped, but the loop still counts
            // it. The options are unchanged, so the new host works in the folder that the old one
            // left.
            if (Application::IsQuitting()) {
                ++met["quit and started again"];
                player.LetGo();
                host.reset();
                host.emplace(options);
                content::StartGame();
                watch.Restarted(frame);
                continue;
            }
            const bool inCity = bool{Corvane::GameManager::instance};
            if (inCity && !wasInCity) ++met["entered the city"];
            wasInCity = inCity;
            // One sample in sixty frames, so that the count reads as seconds.
            if (frame % 60 == 0) ++met["seconds in the scene " + Scenes::Active().Name()];
            if (inCity && frame % 60 == 0) {
                const Corvane::GameManager& city = *Corvane::GameManager::instance;
                // These entries hold a peak, not a sum; an entry that is not there yet starts at
                // zero.
                met["most people out at once"] =
                    std::max(met["most people out at once"], city.currentHumans);
                met["most vehicles out at once"] =
                    std::max(met["most vehicles out at once"], city.currentVehicles);
                if (const auto police = Corvane::PoliceManager::inst) {
                    met["most stars"] = std::max(met["most stars"], police->stars);
                }
            }
            if (const auto fault = watch.Check(frame, player)) {
                fmt::print(stderr, "soak: seed {} frame {}: {}\n", seed, frame, *fault);
                exitCode = 1;
                break;
            }
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "soak: seed {} frame {}: an exception escaped: {}\n", seed, frame,
                   error.what());
        exitCode = 1;
    }

    fmt::print("Met, in {} frames:\n", frame);
    for (const auto& [what, count] : met) fmt::print("  {:>6}  {}\n", count, what);
    // Taken while the host still lives, because it reads the game's managers.
    const std::string state = FinalState(frame, met);
    // The host goes before the folder it works in.
    host.reset();
    Log::Redirect({});
    std::filesystem::remove_all(folder);
    fmt::print("soak seed {} frames {} {} hash {:016x}\n", seed, frame,
               exitCode == 0 ? "passed" : "FAILED", HashOf(state));
    return exitCode;
}

}  // namespace lab
