#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Key.h"
#include "platform/scene/World.h"

/// A player's hands. They feed input as the host does, and run the frames that it takes to act.
/// A finger lands where its target is on screen, on whatever lies on top there.
class Hands {
public:
    explicit Hands(std::function<void()> runFrame) : runFrame(std::move(runFrame)) {}
    explicit Hands(platform::World& world) : Hands([&world] { world.RunFrame(); }) {}

    void Tap(platform::Object& target) { TapAt(CentreOf(target)); }
    void TapAt(platform::Vec2 screenPoint);
    /// Fails the test if no such text is on screen.
    void TapText(std::string_view text);

    void Hold(platform::Object& target, int finger = 0) { HoldAt(CentreOf(target), finger); }
    void HoldAt(platform::Vec2 screenPoint, int finger = 0);
    /// Moves a finger that is down by so many canvas units, evenly over the frames.
    void Slide(platform::Vec2 offset, int finger = 0, int frames = 1);
    void Lift(int finger = 0);
    void Drag(platform::Object& target, platform::Vec2 offset, int frames = 5);

    void Press(platform::Key key);
    void Hold(platform::Key key);
    void Lift(platform::Key key);
    /// Moves the mouse to the target and clicks its left button.
    void Click(platform::Object& target);
    /// In pixels, as when looking round.
    void MoveMouse(platform::Vec2 movement);

    static platform::Vec2 CentreOf(platform::Object& target);

private:
    std::function<void()> runFrame;
};

/// The texts that are drawn on screen, in the order of drawing. Those under a panel count too.
std::vector<std::string> VisibleTexts();
/// Some drawn text reads exactly so.
bool OnScreen(std::string_view text);
/// The topmost active object of that name on the screen's canvases, or none.
platform::Ref<platform::Object> FindOnScreen(std::string_view name);
