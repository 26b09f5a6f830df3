#pragma once

#include <memory>
#include <string>

#include "platform/core/Screen.h"

namespace platform {

/// A window, or a surface that needs no display, with an OpenGL ES 3 context that is current on
/// this thread for as long as it lives.
class Display {
public:
    struct Settings {
        bool offscreen = true;
        IVec2 size = Screen::kDefaultSize;
        bool fullscreen = false;
        std::string title;
    };

    /// Throws StartupError without a display or without OpenGL ES 3.
    explicit Display(const Settings& settings);
    ~Display();

    /// In pixels.
    IVec2 Size() const;
    /// Shows what has been drawn, in step with the monitor where the driver can.
    void Present();
    /// Hands the window's events to InputFeed and its size to Screen. False once it was closed.
    bool PumpEvents();
    bool IsMinimised() const;

private:
    struct Window;

    std::unique_ptr<Window> window;
};

}  // namespace platform
