#pragma once

#include <string>

namespace Corvane {

/// A kind of projectile.
struct BulletObject {
    std::string name;    ///< Also the tag of its pool.
    float velocity = 0;  ///< At launch, in m/s.
    float gravity = 0;
    float step = 0;         ///< Seconds between the points of the predicted arc.
    float destroyTime = 0;  ///< The fuse, in seconds.
    float explosionRadius = 0;
    float centerDamage = 0;
};

}  // namespace Corvane
