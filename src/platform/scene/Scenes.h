#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoad.h"

namespace platform {

/// The game's scenes by build index, and the ones that are loaded. Scenes come and go only at the
/// start of a frame.
class Scenes {
public:
    /// The position in the list is the build index.
    static void Define(std::vector<SceneDefinition> definitions);

    /// Replaces every loaded scene before the next frame, however long that takes.
    static void Load(int index);
    static void Load(std::string_view name);
    /// Prepares the scene on worker threads while the frames go on. Null for an unknown index.
    static std::shared_ptr<SceneLoad> LoadInBackground(int index, LoadMode mode = LoadMode::Single);
    static void Unload(std::string_view name);
    static void SetLoadPriority(LoadPriority priority);
    /// Makes a background load advance by one job per frame, so that twin runs stay alike.
    static void SetLockstepLoading(bool lockstep);

    /// Where new objects go: the oldest loaded scene.
    static Scene& Active();
    /// The top objects of every loaded scene, then those that are kept across scenes.
    static std::vector<Object*> Roots();

private:
    friend class Object;
    friend class World;

    Scenes() = default;

    static Scenes& Current();
    static bool IsDefined(int index);

    void ApplyChanges();
    void Advance(SceneLoad& load);
    void Activate(SceneLoad& load);
    void Remove(const std::string& name);
    void RemoveAll();

    std::vector<SceneDefinition> definitions;
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene kept{"Kept"};
    std::optional<int> requested;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::vector<std::string> unloads;
    LoadPriority priority = LoadPriority::Normal;
    bool lockstep = false;
};

// The searches below see active objects only, and walk whole scenes: keep what they find.

Ref<Object> FindByName(std::string_view name);
Ref<Object> FindByTag(std::string_view tag);
std::vector<Ref<Object>> FindAllObjects();

template <class T>
Ref<T> FindByType(Inactive inactive = Inactive::Skip) {
    for (const Object* root : Scenes::Roots()) {
        if (!root->IsSearched(inactive)) continue;
        if (const Ref<T> found = root->GetInChildren<T>(inactive)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindAllByType(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Object* root : Scenes::Roots()) {
        if (!root->IsSearched(inactive)) continue;
        const auto inTree = root->GetAllInChildren<T>(inactive);
        found.insert(found.end(), inTree.begin(), inTree.end());
    }
    return found;
}

}  // namespace platform
