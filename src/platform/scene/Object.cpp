#include "platform/scene/Object.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/WorldState.h"

namespace platform {

Object::Object(std::string name, Scene& scene, Object* parent, bool dormant)
    : parent(parent),
      name(std::move(name)),
      scene(&scene),
      id(World::Current().nextObjectId++),
      layer(parent ? parent->layer : 0),
      active(!dormant && (!parent || parent->active)),
      dormant(dormant) {
    Siblings().push_back(this);
}

Object& Object::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    Object& child = *new Object{std::move(childName), *scene, this, dormant};
    child.local = {localPosition, localRotation};
    return child;
}

void Object::SetLayer(int value) {
    if (std::exchange(layer, value) != value) TellWatchers(Component::Change::Layer);
}

void Object::SetLayerOfTree(int value) {
    ForEachInTree([value](Object& object) { object.SetLayer(value); });
}

void Object::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) RefreshActive();
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    if (newParent == parent || buried) return;
    if (newParent && newParent->IsWithin(*this)) {
        Log::Error("\"{}\" cannot be moved below itself", name);
        return;
    }
    const Pose pose = WorldPose();
    const Vec3 scale = Scale();
    Relink(newParent ? *newParent->scene : *scene, newParent.Get());
    if (keep == Keep::WorldPose) {
        const Vec3 above = parent ? parent->Scale() : Vec3{1};
        if (above.x * above.y * above.z != 0) localScale = scale / above;
        SetWorldPose(pose);
    }
    RefreshActive();
}

void Object::KeepAcrossScenes() {
    SetParent({});
    Relink(Scenes::Current().kept, nullptr);
}

Object& Object::Root() {
    return parent ? parent->Root() : *this;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Object> Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

Ref<Object> Object::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Object::name);
    return found == children.end() ? nullptr : *found;
}

Ref<Object> Object::FindDescendant(std::string_view descendantName) const {
    for (Object* child : children) {
        if (child->name == descendantName) return child;
        if (const Ref<Object> found = child->FindDescendant(descendantName)) return found;
    }
    return {};
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    if (buried) return;
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)),
                    this);
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    added.order = World::Current().nextComponentOrder++;
    if (dormant || buried) return;
    added.Create();
    added.Refresh();
}

void Object::Detach(Component& component) {
    std::erase(watchers, &component);
    const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    World::Current().graveyard.push_back(std::move(*slot));
    components.erase(slot);
}

std::vector<Ref<Component>> Object::LiveComponents() const {
    std::vector<Ref<Component>> found;
    found.reserve(components.size());
    for (const auto& component : components) {
        if (component->live) found.emplace_back(*component);
    }
    return found;
}

std::size_t Object::ListLiveComponents(std::span<Ref<Component>> list) const {
    std::size_t count = 0;
    for (const auto& component : components) {
        if (component->live) list[count++] = *component;
    }
    return count;
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : scene->roots;
}

void Object::Relink(Scene& newScene, Object* newParent) {
    std::erase(Siblings(), this);
    parent = newParent;
    ForEachInTree([&newScene](Object& object) {
        object.scene = &newScene;
        object.TellWatchers(Component::Change::Reparented);
    });
    Siblings().push_back(this);
    MarkMoved();
}

void Object::RefreshActive() {
    std::vector<Ref<Component>> affected;
    UpdateActiveFlags(affected);
    SortByCreation(affected);
    for (const Ref<Component>& component : affected) {
        if (component) component->Refresh();
    }
}

void Object::UpdateActiveFlags(std::vector<Ref<Component>>& affected) {
    const bool nowActive = activeSelf && !dormant && !buried && (!parent || parent->active);
    if (std::exchange(active, nowActive) == nowActive) return;
    for (const auto& component : components) {
        if (!active) component->StopAllSequences();
        affected.emplace_back(*component);
    }
    for (Object* child : children) child->UpdateActiveFlags(affected);
}

void Object::TellWatchers(Component::Change change) {
    for (Component* watcher : watchers) watcher->OnObjectChanged(change);
}

void Object::SortByCreation(std::vector<Ref<Component>>& list) {
    std::erase_if(list, [](const Ref<Component>& component) { return !component; });
    std::ranges::sort(list, {}, [](const Ref<Component>& component) { return component->order; });
}

}  // namespace platform
