#include "game/world/ChangeParent.h"

void ChangeParent::AddObject(Ref<Object> go) {
    Adopt(*go, " Copy");
}

void ChangeParent::OnStart() {
    for (TransformObject& entry : objects) entry = Adopt(*entry.obj, " Here");
}

void ChangeParent::OnLateFrame() {
    for (const auto& [object, marker] : mObjects) {
        if (object && marker) object->SetWorldPose(marker->WorldPose());
    }
}

ChangeParent::TransformObject ChangeParent::Adopt(Object& object, std::string_view suffix) {
    const std::string name = object.Name() + std::string{suffix};
    Object& marker = object.Parent() ? object.Parent()->AddChild(name) : Object::Create(name);
    marker.SetLocalPose({object.LocalPosition(), object.LocalRotation()});
    object.SetParent(Owner());
    return mObjects.emplace_back(TransformObject{object, marker});
}
