#pragma once

#include <vector>

#include "game/Prelude.h"

/// Keeps the colliders of props off, except in the area where the player is.
class CollidersOnMap : public Component {
public:
    struct AreaMap {
        struct Plane {
            float maxX = 0;
            float minX = 0;
            float maxZ = 0;
            float minZ = 0;

            bool Contains(Vec3 point) const {
                return point.x >= minX && point.x <= maxX && point.z >= minZ && point.z <= maxZ;
            }
        };

        /// An upright box, as large as the object's scale.
        Ref<Object> area;
        std::vector<Ref<Object>> objectsOnMap;
        std::vector<Ref<Collider>> colliders;
        Plane planeCoord;
        bool areaEnable = false;
    };

    std::vector<AreaMap> areas;
    /// The player; found by his tag unless it is set.
    Ref<Object> pl;

    void OnStart() override;
    void OnFrame() override;
};
