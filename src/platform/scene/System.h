#pragma once

#include <functional>

namespace platform {

/// The moments of a frame at which the platform does its own work, in their order.
enum class Stage {
    Input,       ///< First of all.
    UiEvents,    ///< Before pending `OnStart`.
    Simulation,  ///< In each physics step, after `OnPhysicsStep`.
    Navigation,  ///< After `OnFrame` and the due waits.
    Animation,   ///< Before `OnLateFrame`.
    Effects,     ///< After `OnLateFrame`, before destruction.
    Layout,      ///< After the end-of-frame waits.
    Visibility,
    Sound,  ///< Last of all.
};

/// The shared state of one area of the platform, such as the physics scene. The world makes it
/// when it is first used, and destroys it after the last object.
class System {
public:
    System() = default;
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

protected:
    /// Has `work` done at that stage of every frame from now on.
    static void RunAt(Stage stage, std::function<void()> work);
};

}  // namespace platform
