/*
 * Surveys each area once at the start, switches them all off, and then compares the player's
 * position with their rectangles every frame. Leaving and entering are two passes, so that what
 * the first switches off the second can switch back on.
 */
#include "game/world/areas/CollidersOnMap.h"

#include "platform/physics/Collider.h"

namespace {

using AreaMap = CollidersOnMap::AreaMap;

void Switch(AreaMap& area, bool on) {
    // Colliders may have been destroyed since the survey; empty references have to go before the
    // loop calls through them.
    std::erase(area.colliders, Ref<Collider>{});
    for (const Ref<Collider>& collider : area.colliders) collider->SetEnabled(on);
    area.areaEnable = on;
}

void Survey(AreaMap& area) {
    area.colliders.clear();
    for (const Ref<Object>& object : area.objectsOnMap) {
        if (!object || !object->IsActive()) continue;
        const auto found = object->GetAllInChildren<Collider>();
        area.colliders.insert(area.colliders.end(), found.begin(), found.end());
    }
    const Bounds box = Bounds::Around(area.area->Position(), area.area->LocalScale());
    // The order is that of Plane's fields: maxX, minX, maxZ, minZ. Height plays no part.
    area.planeCoord = {box.max.x, box.min.x, box.max.z, box.min.z};
}

}  // namespace

void CollidersOnMap::OnStart() {
    if (!pl) pl = FindByTag(tags::kPlayer);
    for (AreaMap& area : areas) {
        Survey(area);
        Switch(area, false);
    }
}

void CollidersOnMap::OnFrame() {
    if (!pl) return;
    const Vec3 position = pl->Position();
    bool leftOne = false;
    for (AreaMap& area : areas) {
        if (!area.areaEnable || area.planeCoord.Contains(position)) continue;
        Switch(area, false);
        leftOne = true;
    }
    for (AreaMap& area : areas) {
        if (!area.planeCoord.Contains(position)) continue;
        // A prop on a border belongs to both areas, and may just have gone off with the other.
        if (!area.areaEnable || leftOne) Switch(area, true);
        // Where areas overlap, only the first in the list that holds the player is switched on
        // here.
        break;
    }
}
