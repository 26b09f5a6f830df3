/*
 * Keeps the defined scenes, the loaded ones and the background loads, and changes what is loaded
 * at one point of the frame. Load and Unload only note a request, while LoadInBackground starts
 * its workers at once. ApplyChanges then removes scenes, and either carries out a requested load
 * or advances the background ones. Both ways end in Activate, which builds the scene. The searches
 * walk the active objects down from Roots.
 */
#include "platform/scene/Scenes.h"

#include <malloc.h>

#include "platform/core/Log.h"
#include "platform/scene/WorldState.h"

namespace platform {
namespace {

// Collect caps this at the number of jobs, so it stands for all of them.
constexpr std::size_t kEveryJob = SIZE_MAX;

/// Visits the active objects depth first, until `visit` returns true for one.
template <class Visit>
Object* Search(const std::vector<Object*>& objects, const Visit& visit) {
    for (Object* object : objects) {
        // Skips the children as well, so an active object below an inactive one is not found.
        if (!object->IsActiveSelf()) continue;
        if (visit(*object)) return object;
        if (Object* found = Search(object->Children(), visit)) return found;
    }
    return nullptr;
}

}  // namespace

void Scenes::Define(std::vector<SceneDefinition> definitions) {
    Current().definitions = std::move(definitions);
}

void Scenes::Load(int index) {
    // There is room for one request: a later call in the same frame replaces an earlier one.
    if (IsDefined(index)) Current().requested = index;
}

void Scenes::Load(std::string_view name) {
    const auto& definitions = Current().definitions;
    const auto found = std::ranges::find(definitions, name, &SceneDefinition::name);
    if (found == definitions.end()) {
        Log::Error("There is no scene called {}", name);
        return;
    }
    Load(static_cast<int>(found - definitions.begin()));
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(int index, LoadMode mode) {
    if (!IsDefined(index)) return nullptr;
    Scenes& scenes = Current();
    return scenes.loads.emplace_back(std::make_shared<SceneLoad>(
        index, mode, scenes.definitions[index].preparations, scenes.priority));
}

void Scenes::Unload(std::string_view name) {
    Current().unloads.emplace_back(name);
}

void Scenes::SetLoadPriority(LoadPriority priority) {
    Current().priority = priority;
}

void Scenes::SetLockstepLoading(bool lockstep) {
    Current().lockstep = lockstep;
}

Scene& Scenes::Active() {
    auto& loaded = Current().loaded;
    // Makes an empty scene when none is loaded, so that there is one to return.
    if (loaded.empty()) loaded.push_back(std::make_unique<Scene>("Empty"));
    return *loaded.front();
}

std::vector<Object*> Scenes::Roots() {
    std::vector<Object*> roots;
    const auto append = [&roots](const Scene& scene) {
        roots.insert(roots.end(), scene.roots.begin(), scene.roots.end());
    };
    for (const auto& scene : Current().loaded) append(*scene);
    append(Current().kept);
    return roots;
}

Scenes& Scenes::Current() {
    return *World::Current().scenes;
}

bool Scenes::IsDefined(int index) {
    if (index >= 0 && index < std::ssize(Current().definitions)) return true;
    Log::Error("There is no scene with build index {}", index);
    return false;
}

void Scenes::ApplyChanges() {
    // The list is emptied before the removals begin, so a name that is added during them waits for
    // the next frame.
    for (const std::string& name : std::exchange(unloads, {})) Remove(name);
    if (const auto index = std::exchange(requested, std::nullopt)) {
        // A full load abandons the background ones. Where this drops the last reference to a load,
        // the futures from std::async wait in their destructors until its workers have drained the
        // queue.
        loads.clear();
        SceneLoad load{*index, LoadMode::Single, definitions[*index].preparations,
                       LoadPriority::High};
        load.Collect(kEveryJob, kEveryJob);
        Activate(load);
        return;
    }
    // A copy, because a scene that wakes may begin another load.
    for (const auto& load : std::vector{loads}) Advance(*load);
    std::erase_if(loads, [](const auto& load) { return load->done; });
}

void Scenes::Advance(SceneLoad& load) {
    if (lockstep) {
        // Waits for exactly one more job, so progress depends on the number of frames and not on
        // thread speed. Three jobs are collected after three calls.
        load.Collect(load.collected + 1, load.collected + 1);
    } else {
        // Takes what is ready without waiting, and stops at the first unfinished job even if later
        // ones are done.
        load.Collect(0, kEveryJob);
    }
    if (load.IsPrepared() && load.allowActivation) Activate(load);
}

void Scenes::Activate(SceneLoad& load) {
    if (load.mode == LoadMode::Single) {
        // Must come before the new scene joins the list, or that scene would be removed too.
        RemoveAll();
        Clock::state.sceneLoad = Clock::Exact();
    }
    const SceneDefinition& definition = definitions[load.index];
    // The list holds pointers, so this reference stays valid if Build causes the list to grow.
    Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(definition.name));
    scene.Build(definition.build);
    load.done = true;
#ifdef __GLIBC__
    // What the load's threads made and let go stays in their own pools of the allocator, which
    // nothing draws on until the next load; their free pages go back. It takes a millisecond or so.
    if (load.mode == LoadMode::Single) malloc_trim(0);
#endif
}

void Scenes::Remove(const std::string& name) {
    // Where several loaded scenes share the name, the oldest goes. A name that is not loaded is
    // ignored.
    const auto found = std::ranges::find(loaded, name, &Scene::Name);
    if (found == loaded.end()) return;
    (*found)->Clear();
    // Erased only after Clear has returned, so the scene is still part of Roots while that runs.
    loaded.erase(found);
}

void Scenes::RemoveAll() {
    while (!loaded.empty()) Remove(std::string{loaded.back()->Name()});
}

Ref<Object> FindByName(std::string_view name) {
    return Search(Scenes::Roots(), [name](const Object& object) { return object.Name() == name; });
}

Ref<Object> FindByTag(std::string_view tag) {
    return Search(Scenes::Roots(), [tag](const Object& object) { return object.HasTag(tag); });
}

std::vector<Ref<Object>> FindAllObjects() {
    std::vector<Ref<Object>> found;
    Search(Scenes::Roots(), [&found](Object& object) {
        found.emplace_back(object);
        // Never reports a match, which makes Search go on through every active object.
        return false;
    });
    return found;
}

}  // namespace platform
