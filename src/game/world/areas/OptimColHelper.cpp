/*
 * Both ways of filling share FillBy, which takes the search for colliders as a function. Fill
 * tests bounds that it gathers itself, while the `work` flag asks the physics engine. The result
 * replaces the areas of the CollidersOnMap, whose own start then derives the colliders and the
 * rectangle from each entry.
 */
#include "game/world/areas/OptimColHelper.h"

#include "game/world/areas/CollidersOnMap.h"
#include "game/world/props/DestrObj.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {

constexpr LayerMask kPropsMask = MaskOf(layers::kProps);

bool Overlap(const Bounds& a, const Bounds& b) {
    // Boxes overlap when they do so on all three axes; boxes that merely touch count too.
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

}  // namespace

void OptimColHelper::Fill(const Object& root) {
    // Gathered once, before the search runs for each child box. The lambda may hold the list by
    // reference because FillBy is done with it before Fill returns.
    std::vector<std::pair<Ref<Collider>, Bounds>> candidates;
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>()) {
        if (!InMask(collider->Owner().Layer(), kPropsMask)) continue;
        candidates.emplace_back(collider, collider->WorldBounds());
    }
    FillBy([&candidates](Vec3 centre, Vec3 halfExtents) {
        const Bounds box{centre - halfExtents, centre + halfExtents};
        std::vector<Ref<Collider>> found;
        for (const auto& [collider, bounds] : candidates) {
            if (Overlap(box, bounds)) found.push_back(collider);
        }
        return found;
    });
}

void OptimColHelper::OnFrame() {
    if (!std::exchange(work, false)) return;
    FillBy([](Vec3 centre, Vec3 halfExtents) {
        return Physics::OverlapBox(centre, halfExtents, kNoRotation, kPropsMask, Triggers::Include);
    });
}

void OptimColHelper::FillBy(const Search& search) {
    std::vector<CollidersOnMap::AreaMap>& filled = Owner().Get<CollidersOnMap>()->areas;
    filled.clear();
    areas.assign(Owner().Children().begin(), Owner().Children().end());
    for (const Ref<Object>& box : areas) {
        std::vector<Ref<Object>> props;
        // OverlapBox and Bounds take half extents, so a box of scale 4 reaches 2 to each side of
        // its centre.
        for (const Ref<Collider>& collider : search(box->Position(), box->LocalScale() / 2.0f)) {
            const Ref<Object> prop = collider->Owner();
            const bool listed = std::find(props.begin(), props.end(), prop) != props.end();
            // A prop with several colliders is found several times but listed once. The DestrObj
            // has to sit on the collider's own object.
            if (!listed && prop->Get<DestrObj>()) props.push_back(prop);
        }
        filled.push_back({.area = box, .objectsOnMap = std::move(props)});
    }
}
