#include "platform/scene/Scene.h"

#include "platform/scene/Scenes.h"

namespace platform {

Scene::~Scene() {
    Clear();
}

Object& Scene::Add(std::string objectName, Vec3 position, Quat rotation) {
    Object& object = *new Object{std::move(objectName), *this, nullptr, building};
    object.SetLocalPose({position, rotation});
    return object;
}

Object& Scene::Add(const Recipe& recipe) {
    Object& copy = Object::Build(recipe, *this, nullptr);
    if (!building) Object::Wake({&copy});
    return copy;
}

void Scene::Build(const std::function<void(Scene&)>& build) {
    building = true;
    build(*this);
    building = false;
    std::vector<Object*> built = Scenes::Roots();
    std::erase_if(built, [](const Object* root) { return !root->dormant; });
    Object::Wake(built);
}

void Scene::Clear() {
    while (!roots.empty()) Object::DestroyTogether({roots.begin(), roots.end()});
}

}  // namespace platform
