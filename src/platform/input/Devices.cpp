/*
 * Turns queued input into one settled state per frame: BeginFrame empties the record of the last
 * frame, then runs the queued changes in the order they came, and these update held keys, touches
 * and the pointer list. Movement is kept per axis and emptied separately for frames and physics
 * steps. While the mouse stands in for a finger, its left button and its motion take the same path
 * as a real touch.
 */
#include "platform/input/Devices.h"

#include <utility>

namespace platform {

namespace {

/// The number of the finger that the mouse stands in for.
constexpr int kMouseFinger = -2;

}  // namespace

Devices::Devices() {
    RunAt(Stage::Input, [this] { BeginFrame(); });
    RunAt(Stage::Simulation, [this] {
        for (Movement& axis : movement) axis.EndStep();
    });
}

void Devices::BeginFrame() {
    changes = {};
    for (Movement& axis : movement) axis.BeginFrame();
    // Taking the list out first means that a change which queues another one adds it to the next
    // frame, not to the list being walked.
    for (const auto& change : std::exchange(queued, {})) change(*this);
}

void Devices::PressKey(Key key) {
    if (mouseIsFinger && IsMouseButton(key)) {
        if (key == Key::MouseLeft) PutFinger(kMouseFinger, mousePosition);
        return;
    }
    // A repeated press of a key that is already down stops here, so `pressed` marks only the start
    // of a hold.
    if (down.Has(key)) return;
    down.Set(key);
    changes.pressed.Set(key);
    capturedButtons.Set(key, mouseCaptured);
    mode = InputMode::Keyboard;
    if (key == Key::MouseLeft && !mouseCaptured) {
        changes.pointers.push_back(
            {PointerChange::Kind::Down, PointerChange::kMouse, mousePosition});
    }
}

void Devices::ReleaseKey(Key key) {
    // Without a mouse finger this does nothing, so it needs no check of the mode and still ends a
    // drag if the mode was switched off halfway.
    if (key == Key::MouseLeft) LiftFinger(kMouseFinger);
    if (!down.Has(key)) return;
    down.Set(key, false);
    changes.released.Set(key);
    if (key == Key::MouseLeft && !mouseCaptured) {
        changes.pointers.push_back({PointerChange::Kind::Up, PointerChange::kMouse, mousePosition});
    }
}

void Devices::MoveMouse(Vec2 position, Vec2 pixels) {
    mousePosition = pointerPosition = position;
    if (mouseIsFinger) {
        MoveFinger(kMouseFinger, position);
        return;
    }
    AddMovement(pixels);
    if (mouseCaptured) {
        changes.capturedMovement += pixels;
    } else {
        changes.pointers.push_back({PointerChange::Kind::Move, PointerChange::kMouse, position});
    }
}

void Devices::PutFinger(int finger, Vec2 position) {
    if (FindTouch(finger)) return;
    if (touches.empty()) pointerPosition = position;
    touches.push_back({finger, position});
    mode = InputMode::Touch;
    changes.pointers.push_back({PointerChange::Kind::Down, finger, position});
}

void Devices::MoveFinger(int finger, Vec2 position) {
    Touch* touch = FindTouch(finger);
    if (!touch) return;
    // Only the oldest finger still down drives the pointer. When it lifts, the next one takes over
    // and is measured from its own last position, so the change of finger adds no movement.
    if (touch == &touches.front()) {
        AddMovement(position - touch->position);
        pointerPosition = position;
    }
    touch->position = position;
    changes.pointers.push_back({PointerChange::Kind::Move, finger, position});
}

void Devices::LiftFinger(int finger) {
    const auto touch = std::ranges::find(touches, finger, &Touch::finger);
    if (touch == touches.end()) return;
    changes.pointers.push_back({PointerChange::Kind::Up, finger, touch->position});
    touches.erase(touch);
}

void Devices::LoseFocus() {
    // Every held key counts as released in this frame. The touches go without an Up change, and
    // `focusLost` tells readers why.
    changes.released = std::exchange(down, {});
    changes.focusLost = true;
    touches.clear();
}

void Devices::SetMouseIsFinger(bool isFinger) {
    mouseIsFinger = isFinger;
    mode = isFinger ? InputMode::Touch : InputMode::Keyboard;
    if (isFinger) mouseCaptured = false;
}

void Devices::AddMovement(Vec2 pixels) {
    movement[0].Add(pixels.x);
    movement[1].Add(pixels.y);
}

Touch* Devices::FindTouch(int finger) {
    const auto touch = std::ranges::find(touches, finger, &Touch::finger);
    return touch == touches.end() ? nullptr : &*touch;
}

}  // namespace platform
