/*
 * Wraps each input event as a call on Devices and queues it, so events take effect together and in
 * order when the next frame begins. The mouse's finger mode and the question about capture bypass
 * the queue.
 */
#include "platform/input/InputFeed.h"

#include "platform/input/Devices.h"
#include "platform/scene/World.h"

namespace platform {

namespace {

// The arguments are captured by value, as the call runs long after the caller has returned. Their
// types must match the member's parameters exactly, or `Args` cannot be deduced.
template <class... Args>
void Queue(void (Devices::*change)(Args...), Args... args) {
    World::Use<Devices>().Queue([=](Devices& devices) { (devices.*change)(args...); });
}

}  // namespace

void InputFeed::KeyDown(Key key) {
    Queue(&Devices::PressKey, key);
}

void InputFeed::KeyUp(Key key) {
    Queue(&Devices::ReleaseKey, key);
}

void InputFeed::MouseMove(Vec2 position, Vec2 movement) {
    Queue(&Devices::MoveMouse, position, movement);
}

void InputFeed::Wheel(float notches) {
    Queue(&Devices::TurnWheel, notches);
}

void InputFeed::TouchDown(int finger, Vec2 position) {
    Queue(&Devices::PutFinger, finger, position);
}

void InputFeed::TouchMove(int finger, Vec2 position) {
    Queue(&Devices::MoveFinger, finger, position);
}

void InputFeed::TouchUp(int finger) {
    Queue(&Devices::LiftFinger, finger);
}

void InputFeed::ReleaseAll() {
    // A window system may report fingers as lifted just before it reports the loss of focus.
    World::Use<Devices>().DropQueued();
    Queue(&Devices::LoseFocus);
}

void InputFeed::SetMouseIsFinger(bool isFinger) {
    // This acts at once, so it also decides how presses that are already queued will be read.
    World::Use<Devices>().SetMouseIsFinger(isFinger);
}

bool InputFeed::WantsMouseCaptured() {
    return World::Use<Devices>().MouseIsCaptured();
}

}  // namespace platform
