/*
 * Opens SDL video, a window and its OpenGL ES context in that order, and turns a failure of any of
 * them into a StartupError for the player. The handles sit in the Window struct, whose destructor
 * undoes as much as was opened. Once open, the window reports its size in pixels and swaps its
 * buffers on request.
 */
#include "platform/host/Display.h"

#include <fmt/format.h>

#include <string_view>

#include "platform/core/StartupError.h"
#include "platform/host/DisplayWindow.h"

namespace platform {
namespace {

constexpr IVec2 kSmallestWindow{320, 180};

void StartVideo(bool offscreen) {
    // Override priority beats a driver named in the environment, which a plain SDL_SetHint would
    // give way to.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Offscreen, an interrupt ends the process as usual; with a window, SDL turns it into a quit
    // event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Without these two hints SDL also reports a finger as a mouse, or a mouse as a finger, and
    // one touch would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    // With no display SDL falls back, unasked, on a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    // A driver that was asked for by hint or environment is no fallback, so offscreen video passes
    // this test.
    const bool fellBack =
        !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
    if (!started || fellBack) {
        throw StartupError{
            "No display was found. Start the game from a desktop session, or install one (on "
            "Debian: xorg)."};
    }
}

// Has to run before the window is created, because SDL picks the window's pixel format from these
// attributes.
void AskForOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

// The Window exists before SDL starts, so a throw further down still destroys it and shuts SDL
// down.
Display::Display(const Settings& settings) : window(std::make_unique<Window>()) {
    StartVideo(settings.offscreen);
    AskForOpenGlEs3();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->handle =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.size.x, settings.size.y, flags);
    if (window->handle) window->context = SDL_GL_CreateContext(window->handle);
    // The context also stays null when the window could not be made, so one test covers both
    // failures.
    if (!window->context) {
        throw StartupError{
            fmt::format("OpenGL ES 3 is not available ({}). Install a driver for it (on Debian: "
                        "libegl1, libgles2 and libgl1-mesa-dri).",
                        SDL_GetError())};
    }
    if (!settings.offscreen) {
        SDL_SetWindowMinimumSize(window->handle, kSmallestWindow.x, kSmallestWindow.y);
        SDL_GL_SetSwapInterval(1);
        // Keys are controls, not text: an input method must not swallow them.
        SDL_StopTextInput();
    }
    // The drawable can differ from the size asked for, as in fullscreen or on a high-density
    // monitor.
    Screen::SetSize(Size());
}

Display::~Display() = default;

IVec2 Display::Size() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(window->handle, &size.x, &size.y);
    return size;
}

void Display::Present() {
    SDL_GL_SwapWindow(window->handle);
}

bool Display::IsMinimised() const {
    return (SDL_GetWindowFlags(window->handle) & SDL_WINDOW_MINIMIZED) != 0;
}

}  // namespace platform
