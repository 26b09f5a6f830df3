/*
 * Turns SDL's events into calls on InputFeed once per pump. Keys and buttons pass through lookup
 * tables that drop what the game has no Key for, and positions become Screen points. Losing the
 * window's focus or changing its size releases all input, after which UnheardButtons stands in for
 * mouse buttons whose release SDL missed. That step comes after the event loop, so that a button
 * SDL has just reported is no longer followed.
 */
#include <optional>

#include "platform/host/DisplayWindow.h"
#include "platform/input/InputFeed.h"

namespace platform {
namespace {

// Needs the Key enumerators of a range to be consecutive and in SDL's order: scancode C lies 2
// past A and so gives Key::A + 2.
Key Offset(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

// Scancodes name places on the keyboard, not letters, so the controls stay in the same place on
// every layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return Offset(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return Offset(Key::Digit1, code - SDL_SCANCODE_1);
    switch (code) {
        // SDL places 0 after 9, outside the range handled above.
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

/// While the window manager resizes or hides the window it may hold the keyboard and the
/// pointer, and what is let go meanwhile never reaches the game. A resize also moves every
/// on-screen control away from the finger that holds it. So each of these lets go of everything,
/// and a key or finger that is still down has to be pressed again.
bool LetsGoOfEverything(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return true;
        default: return false;
    }
}

/// From shares of the window, counted from its top left corner.
Vec2 ScreenPoint(Vec2 share) {
    // Screen counts y from the bottom, hence the flip: on 1280 by 720, a share of (0.25, 0.25)
    // becomes (320, 540).
    return Vec2{share.x, 1 - share.y} * Vec2{Screen::Size()};
}

void Feed(const SDL_Event& event, Vec2 windowSize, UnheardButtons& buttons) {
    // Only binds a reference into the event's union; the finger cases alone may read through it.
    const SDL_TouchFingerEvent& touch = event.tfinger;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats are skipped, or a key held through ReleaseAll would press itself again
            // without being let go.
            if (!event.key.repeat)
                FeedKey(KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            buttons.Heard(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
            FeedKey(KeyOfButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            // Mouse positions come in window units, so they are divided by the window's size, not
            // by the drawable's. The y movement is negated because SDL counts it downwards.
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
            if (LetsGoOfEverything(event.window.event)) {
                InputFeed::ReleaseAll();
                // SDL's own view of the buttons is wanted here, since those are the ones whose
                // next press it would ignore.
                buttons.LetGo(SDL_GetMouseState(nullptr, nullptr));
            }
            break;
        default: break;
    }
}

}  // namespace

bool Display::PumpEvents() {
    SDL_SetRelativeMouseMode(InputFeed::WantsMouseCaptured() ? SDL_TRUE : SDL_FALSE);
    // Takes in pending resizes first, so that the sizes read next fit the events that are
    // converted with them.
    SDL_PumpEvents();
    Screen::SetSize(Size());
    IVec2 windowSize;
    SDL_GetWindowSize(window->handle, &windowSize.x, &windowSize.y);

    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The loop goes on after a quit, so the rest of the queue is still fed.
        if (event.type == SDL_QUIT) open = false;
        Feed(event, Vec2{windowSize}, window->buttons);
    }
    if (window->buttons.IsWaiting()) {
        // A captured pointer counts as being in the window.
        const bool hasInput = SDL_GetKeyboardFocus() == window->handle &&
                              (SDL_GetMouseFocus() == window->handle || SDL_GetRelativeMouseMode());
        window->buttons.Follow(
            SDL_GetGlobalMouseState(nullptr, nullptr), hasInput,
            [](UnheardButtons::Button button, bool down) { FeedKey(KeyOfButton(button), down); });
    }
    return open;
}

}  // namespace platform
