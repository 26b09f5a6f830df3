/*
 * Moves objects under this one, leaves a marker in each old place, and has the shown ones take
 * their marker's pose late in each frame.
 */
#include "game/world/ChangeParent.h"

#include "game/world/MarkerFollower.h"

void ChangeParent::AddObject(Ref<Object> go) {
    Adopt(*go, " Copy");
}

void ChangeParent::OnStart() {
    for (TransformObject& entry : objects) entry = Adopt(*entry.obj, " Here");
}

void ChangeParent::OnLateFrame() {
    for (const Ref<MarkerFollower>& follower : shown) follower->Follow();
}

ChangeParent::TransformObject ChangeParent::Adopt(Object& object, std::string_view suffix) {
    const std::string name = object.Name() + std::string{suffix};
    Object& marker = object.Parent() ? object.Parent()->AddChild(name) : Object::Create(name);
    // Taken before SetParent below, while the local pose still belongs to the old parent.
    marker.SetLocalPose({object.LocalPosition(), object.LocalRotation()});
    object.SetParent(Owner());
    object.Add<MarkerFollower>(*this, marker);
    return mObjects.emplace_back(TransformObject{object, marker});
}
