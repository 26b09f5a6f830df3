#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace platform {

/// How to make one of the game's scenes.
struct SceneDefinition {
    std::string name;
    /// Builds the objects. They all wake together when it returns.
    std::function<void(Scene&)> build;
    /// Pure work that makes `build` quick, such as filling caches of meshes and sounds. The jobs
    /// run side by side on worker threads, and a load's progress counts them.
    std::vector<std::function<void()>> preparations;
};

/// The objects that were loaded together, and those spawned among them since.
class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    const std::vector<Object*>& Roots() const { return roots; }

    /// An object at the top of the scene.
    Object& Add(std::string objectName, Vec3 position = Vec3{0}, Quat rotation = kNoRotation);
    Object& Add(const Recipe& recipe);

private:
    friend class Object;
    friend class Scenes;
    friend class World;

    void Build(const std::function<void(Scene&)>& build);
    void Clear();

    std::string name;
    std::vector<Object*> roots;
    bool building = false;
};

}  // namespace platform
