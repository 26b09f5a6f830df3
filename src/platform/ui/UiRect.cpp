/*
 * Works out an object's rectangle from its anchors, pivot and extra size. Queries first call
 * Update, which climbs through the rectangles above, so layout then runs from the top down.
 * Setters change a field and call UpdateTree, which refreshes the rectangles below if this one
 * changed.
 */
#include "platform/ui/UiRect.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/tree/Affine.h"

namespace platform {

UiRect& UiRect::Of(Object& object) {
    if (const Ref<UiRect> existing = object.Get<UiRect>()) return *existing;
    return object.Add<UiRect>().UpdateTree();
}

UiRect& UiRect::AddTo(Object& parent, std::string name) {
    return Of(parent.AddChild(std::move(name)));
}

UiRect& UiRect::Place(Vec2 place, Vec2 position, Vec2 size) {
    anchors = {place, place};
    pivot = place;
    extraSize = size;
    return UpdateTree().SetAnchoredPosition(position);
}

UiRect& UiRect::PlaceCentre(Vec2 place, Vec2 position, Vec2 size) {
    // Both anchors are one point, so the new pivot leaves the origin where it is and only shifts
    // the rectangle round it.
    return Place(place, position, size).SetPivot(anchor::kCentre);
}

UiRect& UiRect::Stretch(float left, float bottom, float right, float top) {
    anchors = {{0, 0}, {1, 1}};
    return SetOffsets({left, bottom}, {-right, -top});
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
    // Adopts a new parent under the old anchors first. Otherwise Follow would see the reparenting
    // and the new anchors at once, and leave the object in place.
    Update();
    anchors = {min, max};
    return UpdateTree();
}

UiRect& UiRect::SetPivot(Vec2 value) {
    Update();
    pivot = value;
    return UpdateTree();
}

Vec2 UiRect::AnchoredPosition() const {
    Update();
    return Vec2{Owner().LocalPosition()} - anchorPoint;
}

UiRect& UiRect::SetAnchoredPosition(Vec2 position) {
    Update();
    Owner().SetLocalPosition({anchorPoint + position, Owner().LocalPosition().z});
    return *this;
}

UiRect& UiRect::SetSize(Vec2 size) {
    const Vec2 anchorSpan = Size() - extraSize;
    return SetExtraSize(size - anchorSpan);
}

UiRect& UiRect::SetExtraSize(Vec2 size) {
    extraSize = size;
    return UpdateTree();
}

UiRect& UiRect::SetOffsets(Vec2 min, Vec2 max) {
    // Margins of 10 left and 30 right give offsets 10 and -30: an extra width of -40 and, with a
    // centred pivot, a position of -10.
    return SetExtraSize(max - min).SetAnchoredPosition(min + (max - min) * pivot);
}

Rect UiRect::LocalRect() const {
    Update();
    return rect;
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    Update();
    return ToScreen().Undo(screenPoint);
}

Rect UiRect::ScreenRect() const {
    Update();
    return ToScreen().Around(rect);
}

void UiRect::OnCreate() {
    Update();
}

Ref<UiRect> UiRect::Above(const Object& object) {
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
        if (const Ref<UiRect> found = above->Get<UiRect>()) return found;
        // A canvas that is still being built has not given itself a rectangle yet.
        if (above->Get<Canvas>()) return Of(*above);
    }
    return {};
}

void UiRect::Update() const {
    if (!canvas) {
        if (const Ref<UiRect> above = Above(Owner())) {
            Follow(above->LocalRect());
            return;
        }
        canvas = Owner().Get<Canvas>();
    }
    if (canvas) {
        rect = canvas->Fit();
    } else {
        Follow({});
        // Forgetting the parent keeps a later attachment from counting as reparenting, so a
        // position set while detached becomes an offset from the anchors.
        parent = nullptr;
    }
}

// The object's position is the only record of where the rectangle is. That lets callers move the
// object directly; a layout just carries it along with its anchors.
void UiRect::Follow(const Rect& parentRect) const {
    const Vec2 size = parentRect.Size() * anchors.Size() + extraSize;
    rect = {-pivot * size, (1.0f - pivot) * size};

    const Vec2 point = parentRect.min + parentRect.Size() * (anchors.min + anchors.Size() * pivot);
    // A move to another parent keeps the local position, so the anchored position changes instead.
    const bool reparented = parent && parent != Owner().Parent();
    if (!reparented && point != anchorPoint) {
        const Vec3 position = Owner().LocalPosition();
        // If the anchor point goes from 50 to 100, an object at 30 goes to 80 and stays 20 short
        // of it.
        Owner().SetLocalPosition({point + (Vec2{position} - anchorPoint), position.z});
    }
    anchorPoint = point;
    parent = Owner().Parent();
}

UiRect& UiRect::UpdateTree() {
    const Rect before = rect;
    Update();
    if (rect.min == before.min && rect.max == before.max) return *this;
    for (const Ref<UiRect>& below : Owner().GetAllInChildren<UiRect>(Inactive::Include)) {
        below->Update();
    }
    return *this;
}

Affine UiRect::ToScreen() const {
    Affine transform;
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        // The canvas supplies the rest of the way to the screen, so its own object's transform is
        // left out.
        if (const Ref<Canvas> root = object->Get<Canvas>()) return root->ToScreen() * transform;
        transform = Affine::Of(*object) * transform;
    }
    return transform;
}

}  // namespace platform
