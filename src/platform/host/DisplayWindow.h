#pragma once

#include <SDL.h>

#include "platform/host/Display.h"
#include "platform/host/UnheardButtons.h"

namespace platform {

/// SDL's side of a Display. It cleans up whatever has been opened so far.
struct Display::Window {
    SDL_Window* handle = nullptr;
    SDL_GLContext context = nullptr;
    UnheardButtons buttons;

    ~Window() {
        if (context) SDL_GL_DeleteContext(context);
        if (handle) SDL_DestroyWindow(handle);
        SDL_Quit();
    }
};

}  // namespace platform
