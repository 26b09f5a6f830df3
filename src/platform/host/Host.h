#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/SoundDevice.h"
#include "platform/core/Calendar.h"
#include "platform/core/Screen.h"
#include "platform/host/Display.h"
#include "platform/render/Graphics.h"
#include "platform/scene/World.h"

namespace platform {

class ProfileFile;

/// Gives a world its time, input, screen, speakers and store. It is the only thing that differs
/// between playing and testing.
class Host {
public:
    enum class Video { None, Offscreen, Window };

    /// The defaults are those of a test: nothing drawn, heard, stored or sent.
    struct Options {
        std::string title;
        std::string identifier;
        Video video = Video::None;
        IVec2 size = Screen::kDefaultSize;
        bool fullscreen = false;
        bool mouseIsFinger = false;
        bool gizmos = false;
        std::optional<SoundDevice::Output> sound;
        std::filesystem::path dataFolder;  ///< Empty keeps the preferences in memory only.
        std::string probeAddress;
        std::uint64_t seed = 1;
        /// The calendar starts here and follows the frames; without it, it is the system's.
        std::optional<Calendar::Time> calendar;
    };

    /// Where this user's programs keep their data.
    static std::filesystem::path UserDataFolder(const std::string& program);

    /// Throws StartupError if the game cannot run here.
    explicit Host(const Options& options);
    ~Host();

    /// Runs and shows frames in real time, until the game quits or its window is closed.
    void Play();

    /// One frame of one physics step, at once and with nothing drawn.
    void RunFrame();
    /// Draws the world as it stands, to completion. Needs video.
    Graphics::Statistics Draw();
    Texture TakePicture();
    /// Null without sound.
    SoundDevice* Sound() const { return sound.get(); }
    /// Null without video.
    Graphics* Drawing() const { return graphics.get(); }

private:
    void CommitStore();

    std::unique_ptr<ProfileFile> profile;
    std::unique_ptr<Display> display;
    World world;
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<SoundDevice> sound;
};

}  // namespace platform
