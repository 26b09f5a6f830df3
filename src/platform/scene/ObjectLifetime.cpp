#include "platform/scene/Object.h"
#include "platform/scene/WorldState.h"

namespace platform {

Object& Object::Create(std::string name) {
    return *new Object{std::move(name), Scenes::Active(), nullptr, false};
}

Object& Object::Spawn(const Recipe& recipe, Ref<Object> parent) {
    if (parent) return parent->AddChild(recipe);
    Object& copy = Build(recipe, Scenes::Active(), nullptr);
    Wake({&copy});
    return copy;
}

Object& Object::Spawn(const Recipe& recipe, Vec3 position, Quat rotation, Ref<Object> parent) {
    Object& copy = Build(recipe, parent ? *parent->scene : Scenes::Active(), parent.Get());
    copy.SetWorldPose({position, rotation});
    if (!parent || !parent->dormant) Wake({&copy});
    return copy;
}

Object& Object::AddChild(const Recipe& childRecipe) {
    Object& copy = Build(childRecipe, *scene, this);
    if (!dormant) Wake({&copy});
    return copy;
}

Object& Object::Build(const Recipe& recipe, Scene& scene, Object* parent) {
    if (!recipe) throw EmptyRefError{};
    Object& root = *new Object{recipe.steps->name, scene, parent, true};
    root.recipe = recipe;
    recipe.steps->build(root);
    return root;
}

void Object::Wake(const std::vector<Object*>& roots) {
    std::vector<Ref<Component>> woken;
    for (Object* root : roots) {
        root->ForEachInTree([&woken](Object& object) {
            object.dormant = false;
            object.active = object.activeSelf && (!object.parent || object.parent->active);
            for (const auto& component : object.components) woken.emplace_back(*component);
        });
    }
    SortByCreation(woken);
    for (const auto step : {&Component::Create, &Component::Refresh}) {
        for (const Ref<Component>& component : woken) {
            if (component) ((*component).*step)();
        }
    }
}

void Object::Destroy(float seconds) {
    World::Current().doomedObjects.push_back({this, Clock::Exact() + Clock::WaitOf(seconds)});
}

void Object::DestroyNow() {
    DestroyTogether({this});
}

void Object::DestroyTogether(const std::vector<Ref<Object>>& roots) {
    // A hook may add components to the trees, so this goes on until none is left to finish.
    while (true) {
        std::vector<Ref<Component>> unfinished;
        for (const Ref<Object>& root : roots) {
            if (root) root->Collect(unfinished, Inactive::Include);
        }
        std::erase_if(unfinished,
                      [](const Ref<Component>& component) { return component->finished; });
        if (unfinished.empty()) break;
        SortByCreation(unfinished);
        for (const auto step : {&Component::Retire, &Component::Finish}) {
            for (const Ref<Component>& component : unfinished) {
                if (component) ((*component).*step)();
            }
        }
    }
    for (const Ref<Object>& root : roots) {
        if (!root) continue;
        std::erase(root->Siblings(), root.Get());
        root->Bury();
    }
}

void Object::Bury() {
    for (Object* child : std::exchange(children, {})) child->Bury();
    for (const auto& component : components) component->Expire();
    watchers.clear();
    buried = true;
    active = false;
    Expire();
    World::Current().graveyard.emplace_back(this);
}

}  // namespace platform
