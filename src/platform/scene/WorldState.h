#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/PassList.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

namespace platform {

/// What the classes of the scene model share. Nothing outside this folder includes it.
struct World::State {
    struct DoomedObject {
        Ref<Object> object;
        Nanoseconds due;
    };

    static constexpr int kStageCount = static_cast<int>(Stage::Sound) + 1;

    /// Lists a live, started component for the repeating hooks.
    void Enlist(Component& component) {
        for (PassList& pass : passes) pass.Add(component);
    }

    std::vector<System*> systemsBySlot;
    std::vector<std::unique_ptr<System>> systems;
    /// Deques, because the work of a stage may bring a new system into being.
    std::array<std::deque<std::function<void()>>, kStageCount> stageWork;

    std::unique_ptr<Scenes> scenes;
    Scheduler scheduler;
    std::array<PassList, 4> passes{
        PassList{Component::Pass::PhysicsStep}, PassList{Component::Pass::Frame},
        PassList{Component::Pass::LateFrame}, PassList{Component::Pass::Gizmos}};
    std::vector<Ref<Component>> pendingStarts;

    std::vector<DoomedObject> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    /// Destroyed, but kept to the end of the frame: their own code may still be running.
    std::vector<std::unique_ptr<Tracked>> graveyard;

    std::uint64_t nextComponentOrder = 0;
    int nextObjectId = 1;
    bool gizmosOn = false;
};

}  // namespace platform
