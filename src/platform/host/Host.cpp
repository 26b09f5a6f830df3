#include "platform/host/Host.h"

#include <SDL.h>
#include <malloc.h>

#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StartupError.h"
#include "platform/host/Application.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/Scenes.h"
#include "platform/store/ProfileFile.h"
#include "platform/ui/Ui.h"

namespace platform {
namespace {

/// Lets frames begin on a steady beat of physics steps, whatever the monitor's own rate.
class FramePacer {
public:
    /// Sleeps until the next beat, and returns the time that the coming frame stands for.
    Nanoseconds AwaitFrame() {
        const auto beats = std::max<std::int64_t>(1, (SteadyClock::now() - beat) / Clock::kStep);
        beat += beats * Clock::kStep;
        std::this_thread::sleep_until(beat);
        return beats * Clock::kStep;
    }

private:
    using SteadyClock = std::chrono::steady_clock;

    SteadyClock::time_point beat = SteadyClock::now();
};

/// SDL hands the address to the system's opener as one argument, with no shell between.
void OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("{} could not be opened: {}", address, SDL_GetError());
}

/// Blocks this large go back to the system as soon as they are freed. Left to itself, the
/// allocator raises the bound to the largest block freed so far, and the pictures, meshes and
/// songs that the load makes and lets go would stay with the process for the rest of the game.
/// The threads share two pools: with one for each of the many threads that the load and the
/// renderer start, what each had freed stayed with it.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
    constexpr int kLargeBytes = 128 * 1024;
    constexpr int kPools = 2;
    mallopt(M_MMAP_THRESHOLD, kLargeBytes);
    mallopt(M_ARENA_MAX, kPools);
#endif
}

std::unique_ptr<Display> OpenDisplay(const Host::Options& options) {
    Screen::SetSize(options.size);
    if (options.video == Host::Video::None) return nullptr;
    return std::make_unique<Display>(Display::Settings{
        options.video == Host::Video::Offscreen, options.size, options.fullscreen, options.title});
}

}  // namespace

std::filesystem::path Host::UserDataFolder(const std::string& program) {
    const std::unique_ptr<char, void (*)(void*)> path{SDL_GetPrefPath(nullptr, program.c_str()),
                                                      SDL_free};
    if (path) return path.get();
    // SDL answers only if it can make the folder. The store says so, and keeps trying.
    const char* home = SDL_getenv("HOME");
    if (!home)
        throw StartupError{"There is no home folder to save in. Name a folder with --data-dir."};
    return std::filesystem::path{home} / ".local/share" / program;
}

Host::Host(const Options& options)
    : profile(options.dataFolder.empty() ? nullptr
                                         : std::make_unique<ProfileFile>(options.dataFolder)),
      display(OpenDisplay(options)) {
    ReturnLargeBlocks();
    const bool isPlayed = options.video == Video::Window;
    if (display) {
        Ui::RequireFont();
        graphics = std::make_unique<Graphics>();
    }
    if (options.sound) sound = SoundDevice::Open(*options.sound);
    if (profile) Prefs::Load(profile->Read());

    Application::Configure({options.identifier, options.dataFolder, options.probeAddress,
                            isPlayed ? OpenInBrowser : nullptr});
    Scenes::SetLockstepLoading(!isPlayed);
    InputFeed::SetMouseIsFinger(options.mouseIsFinger);
    World::SetGizmosOn(options.gizmos);
    Random() = RandomGenerator{options.seed};
    if (const auto start = options.calendar) {
        Calendar::SetSource(
            [start] { return *start + std::chrono::floor<Calendar::Tick>(Clock::RealExact()); });
    }
}

Host::~Host() {
    Calendar::SetSource({});
}

void Host::Play() {
    FramePacer pacer;
    while (!Application::IsQuitting()) {
        const Nanoseconds elapsed = pacer.AwaitFrame();
        if (!display->PumpEvents()) return;
        // Like a phone, a minimised game stands still.
        if (display->IsMinimised()) {
            if (sound) sound->Hush();
            continue;
        }
        world.RunFrame(elapsed);
        graphics->DrawFrame(Ui::BuildOverlay());
        display->Present();
        CommitStore();
    }
}

void Host::RunFrame() {
    world.RunFrame();
    CommitStore();
}

Graphics::Statistics Host::Draw() {
    graphics->DrawFrame(Ui::BuildOverlay());
    graphics->Finish();
    return graphics->LastFrame();
}

Texture Host::TakePicture() {
    Draw();
    return graphics->ReadFrame();
}

void Host::CommitStore() {
    Prefs::Values changes = Prefs::TakeChanges();
    if (profile) profile->Commit(std::move(changes), Clock::RealExact());
}

}  // namespace platform
