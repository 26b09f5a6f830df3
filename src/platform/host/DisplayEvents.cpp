#include <optional>

#include "platform/host/DisplayWindow.h"
#include "platform/input/InputFeed.h"

namespace platform {
namespace {

Key Offset(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

std::optional<Key> KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return Offset(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return Offset(Key::Digit1, code - SDL_SCANCODE_1);
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_PAGEUP: return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        default: return std::nullopt;
    }
}

std::optional<Key> KeyOfButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return std::nullopt;
    }
}

void FeedKey(std::optional<Key> key, bool down) {
    if (key) InputFeed::SetKey(*key, down);
}

/// From shares of the window, counted from its top left corner.
Vec2 ScreenPoint(Vec2 share) {
    return Vec2{share.x, 1 - share.y} * Vec2{Screen::Size()};
}

void Feed(const SDL_Event& event, Vec2 windowSize) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!event.key.repeat)
                FeedKey(KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            FeedKey(KeyOfButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            InputFeed::MouseMove(ScreenPoint(Vec2{event.motion.x, event.motion.y} / windowSize),
                                 Vec2{event.motion.xrel, -event.motion.yrel});
            break;
        case SDL_MOUSEWHEEL: InputFeed::Wheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
            InputFeed::TouchDown(static_cast<int>(touch.fingerId), ScreenPoint({touch.x, touch.y}));
            break;
        case SDL_FINGERMOTION:
            InputFeed::TouchMove(static_cast<int>(touch.fingerId), ScreenPoint({touch.x, touch.y}));
            break;
        case SDL_FINGERUP: InputFeed::TouchUp(static_cast<int>(touch.fingerId)); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                InputFeed::ReleaseAll();
            }
            break;
        default: break;
    }
}

}  // namespace

bool Display::PumpEvents() {
    SDL_SetRelativeMouseMode(InputFeed::WantsMouseCaptured() ? SDL_TRUE : SDL_FALSE);
    SDL_PumpEvents();
    Screen::SetSize(Size());
    IVec2 windowSize;
    SDL_GetWindowSize(window->handle, &windowSize.x, &windowSize.y);

    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) open = false;
        Feed(event, Vec2{windowSize});
    }
    return open;
}

}  // namespace platform
