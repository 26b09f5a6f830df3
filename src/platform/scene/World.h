#pragma once

#include <memory>

#include "platform/core/Clock.h"
#include "platform/scene/Component.h"
#include "platform/scene/System.h"

namespace platform {

class Scenes;

/// One run of the game: its clocks, scenes and systems, and the order of a frame. There is one at
/// a time, and it starts with an empty scene.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Everything in a frame up to, but without, drawing.
    void RunFrame(Nanoseconds elapsed = Clock::kStep);

    /// The world's one `T`, a System, made on first use.
    template <class T>
    static T& Use() {
        static const int slot = NewSystemSlot();
        System* system = FindSystem(slot);
        return static_cast<T&>(system ? *system : AddSystem(slot, std::make_unique<T>()));
    }

    /// Sequences that have started and not yet ended.
    static int RunningSequenceCount();

    static bool GizmosOn();
    static void SetGizmosOn(bool on);

private:
    friend class Component;
    friend class Object;
    friend class Scenes;
    friend class System;

    struct State;

    static State& Current();
    static int NewSystemSlot();
    static System* FindSystem(int slot);
    static System& AddSystem(int slot, std::unique_ptr<System> system);

    void RunStage(Stage stage);
    void RunPendingStarts();
    void RunPass(Component::Pass pass, void (Component::*hook)());
    void RunPhysicsStep();
    void RunDestruction();

    std::unique_ptr<State> state;
};

}  // namespace platform
