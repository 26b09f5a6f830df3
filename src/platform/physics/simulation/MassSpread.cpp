/*
 * Estimates where a body's mass lies from its solid fixtures, with volume standing in for mass.
 * Each fixture is reduced to a lump in the body's axes, and the lumps are then weighted by their
 * share of the total volume and gathered around a common centre.
 */
#include "platform/physics/simulation/MassSpread.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "platform/physics/simulation/Fixture.h"

namespace platform {
namespace {

constexpr float kLeastSizeMetres = 0.01f;
/// A ball fills about half of the box around it.
constexpr float kRoundFill = 0.55f;

struct Lump {
    float volume;
    Vec3 centre;
    Vec3 inertiaPerKilogram;
};

Lump LumpOf(const Fixture& fixture) {
    const Volume& volume = fixture.GetVolume();
    const Pose& pose = fixture.PoseInBody();
    const Bounds box = volume.GetShape().BoundsAt({});
    // Even a flat shape gets some volume, so the total can be divided by.
    const Vec3 size = glm::max(box.Size(), kLeastSizeMetres);

    btVector3 own;
    volume.BulletShape().calculateLocalInertia(1, own);
    // Squaring the rotation's entries gives the diagonal of the turned inertia: a quarter turn
    // about z swaps x and y. The rest of the tensor is dropped.
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    return {size.x * size.y * size.z * (volume.GetShape().IsRound() ? kRoundFill : 1),
            pose.position + pose.rotation * box.Centre(),
            glm::matrixCompMult(axes, axes) * FromBullet(own)};
}

}  // namespace

MassSpread MassSpread::Of(std::span<Fixture* const> solids) {
    if (solids.empty()) return {};
    std::vector<Lump> lumps;
    float total = 0;
    for (const Fixture* solid : solids) total += lumps.emplace_back(LumpOf(*solid)).volume;

    MassSpread spread{Vec3{0}, Vec3{0}};
    for (const Lump& lump : lumps) spread.centre += lump.centre * (lump.volume / total);
    for (const Lump& lump : lumps) {
        const Vec3 offset = lump.centre - spread.centre;
        // The parallel axis theorem: an offset of (2, 0, 0) adds (0, 4, 4) per kilogram.
        const Vec3 fromOffset = SqrLength(offset) - offset * offset;
        spread.inertiaPerKilogram += (lump.inertiaPerKilogram + fromOffset) * (lump.volume / total);
    }
    spread.inertiaPerKilogram =
        glm::max(spread.inertiaPerKilogram, kLeastSizeMetres * kLeastSizeMetres);
    return spread;
}

}  // namespace platform
