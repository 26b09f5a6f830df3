/*
 * Builds the grid on request from flags read once a frame, and keeps the copies in `points` so
 * that the next build or clear can destroy them.
 */
#include "game/world/areas/CarMagArea.h"

void CarMagArea::CreatePoints() {
    ClearPoints();
    const Recipe recipe = pointStart->MadeFrom() ? pointStart->MadeFrom()
                                                 : Recipe{pointStart->Name(), [](Object&) {}};
    // Row 0 is the start point's own, so a length of 3 and a weigth of 4 make 8 copies.
    for (int row = 1; row < length; ++row) {
        for (int column = 0; column < weigth; ++column) {
            const Vec3 position = pointStart->Position() + Vec3{column, 0, row} * range;
            points.emplace_back(Object::Spawn(recipe, position, kNoRotation, Owner()));
        }
    }
}

void CarMagArea::ClearPoints() {
    for (const Ref<Object>& point : std::exchange(points, {})) {
        if (point) point->DestroyNow();
    }
}

void CarMagArea::OnFrame() {
    if (std::exchange(create, false)) CreatePoints();
    if (std::exchange(clear, false)) ClearPoints();
}
