/*
 * Owns the state of one run of the game and drives each frame through a fixed order of scene
 * changes, stages, component hooks, sequence waits and destruction. The static methods reach that
 * state through `current`, which the constructor sets and the destructor clears. Systems are made
 * on demand and found again by a slot number that belongs to their type.
 */
#include "platform/scene/World.h"

#include <stdexcept>

#include "platform/scene/WorldState.h"

namespace platform {
namespace {

World* current = nullptr;

}  // namespace

void System::RunAt(Stage stage, std::function<void()> work) {
    World::Current().stageWork[static_cast<int>(stage)].push_back(std::move(work));
}

World::World() : state(std::make_unique<State>()) {
    if (current) throw std::logic_error("There is already a world");
    current = this;
    Clock::state = {};
    state->scenes.reset(new Scenes);
}

World::~World() {
    // Objects go before the systems, so that a component can still use a system while it is being
    // destroyed.
    state->scenes->RemoveAll();
    state->scenes->kept.Clear();
    state->graveyard.clear();
    state->scenes.reset();
    // Newest first: a system may lean on those that it used while it was being made.
    while (!state->systems.empty()) {
        const std::unique_ptr<System> newest = std::move(state->systems.back());
        state->systems.pop_back();
    }
    // Cleared last, because code that runs during the teardown may still call Current, which
    // throws without a world.
    current = nullptr;
}

void World::RunFrame(Nanoseconds elapsed) {
    const int steps = Clock::BeginFrame(elapsed);
    state->scenes->ApplyChanges();
    RunStage(Stage::Input);
    RunStage(Stage::UiEvents);
    RunPendingStarts();
    for (int i = 0; i < steps; ++i) RunPhysicsStep();
    RunPass(Component::Pass::Frame, &Component::OnFrame);
    state->scheduler.ResumeTimeWaits();
    RunStage(Stage::Navigation);
    RunStage(Stage::Animation);
    RunPass(Component::Pass::LateFrame, &Component::OnLateFrame);
    RunStage(Stage::Effects);
    RunDestruction();
    // Comes after destruction, so what a sequence dooms here stays until the next frame's
    // RunDestruction.
    state->scheduler.ResumeWaitsFor(Wait::Kind::EndOfFrame);
    RunStage(Stage::Layout);
    RunStage(Stage::Visibility);
    if (state->gizmosOn) RunPass(Component::Pass::Gizmos, &Component::OnDrawGizmos);
    RunStage(Stage::Sound);
    state->graveyard.clear();
}

int World::RunningSequenceCount() {
    return Current().scheduler.RunningCount();
}

bool World::GizmosOn() {
    return Current().gizmosOn;
}

void World::SetGizmosOn(bool on) {
    Current().gizmosOn = on;
}

World::State& World::Current() {
    if (!current) throw std::logic_error("There is no world");
    return *current->state;
}

int World::NewSystemSlot() {
    // Counts on across worlds: a type keeps its slot for the whole process, while each world
    // starts with an empty table.
    static int next = 0;
    return next++;
}

System* World::FindSystem(int slot) {
    const auto& bySlot = Current().systemsBySlot;
    return slot < std::ssize(bySlot) ? bySlot[slot] : nullptr;
}

System& World::AddSystem(int slot, std::unique_ptr<System> system) {
    State& world = Current();
    // Slots are numbered by first use in the process, so a world may meet them out of order. Slot
    // 4 in a table of 2 grows it to 5, with nulls for the systems not made yet.
    if (slot >= std::ssize(world.systemsBySlot)) world.systemsBySlot.resize(slot + 1);
    world.systemsBySlot[slot] = system.get();
    // A system that the constructor of this one used is already in the list by now, which is why
    // the newest can be destroyed first.
    return *world.systems.emplace_back(std::move(system));
}

void World::RunStage(Stage stage) {
    const auto& work = state->stageWork[static_cast<int>(stage)];
    // By index, since work may add more to the same stage. That runs in this round too, and the
    // deque keeps the running function in place.
    for (std::size_t i = 0; i < work.size(); ++i) work[i]();
}

void World::RunPendingStarts() {
    // An OnStart may bring in new components, so this repeats until a round leaves none pending.
    while (!state->pendingStarts.empty()) {
        auto pending = std::exchange(state->pendingStarts, {});
        Object::SortByCreation(pending);
        for (const Ref<Component>& component : pending) {
            if (!component || !component->live || component->started) continue;
            // Set before the hook runs, so a second entry for the same component is skipped.
            component->started = true;
            state->Enlist(*component);
            component->Guarded([&] { component->OnStart(); });
        }
    }
}

void World::RunPass(Component::Pass pass, void (Component::*hook)()) {
    // Starts what earlier steps of the frame created, so those components get OnStart before their
    // first repeating hook.
    RunPendingStarts();
    state->passes[static_cast<int>(pass)].Run(hook);
}

void World::RunPhysicsStep() {
    Clock::state.inStep = true;
    RunPass(Component::Pass::PhysicsStep, &Component::OnPhysicsStep);
    RunStage(Stage::Simulation);
    state->scheduler.ResumeWaitsFor(Wait::Kind::PhysicsStep);
    Clock::state.inStep = false;
}

void World::RunDestruction() {
    // An OnDestroy may doom more, which goes in the same frame.
    while (true) {
        std::vector<Ref<Object>> due;
        std::erase_if(state->doomedObjects, [&](const State::DoomedObject& doomed) {
            const bool isDue = doomed.due <= Clock::Exact();
            if (isDue) due.push_back(doomed.object);
            // Also drops entries whose object is already gone. Those due later stay listed.
            return isDue || !doomed.object;
        });
        if (due.empty() && state->doomedComponents.empty()) return;
        for (const Ref<Component>& component : std::exchange(state->doomedComponents, {})) {
            // Destroying one component may have destroyed another in this batch, so each reference
            // is tested just before use.
            if (component) component->DestroyNow();
        }
        Object::DestroyTogether(due);
    }
}

}  // namespace platform
