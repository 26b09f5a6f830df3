/*
 * Wraps Bullet's bounding volume tree to find fixtures by box or along a sweep. Each query passes
 * its own node test to `Search`, which skips a branch whose bounds fail. Visitors get candidates
 * only and must test the exact volume themselves.
 */
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/query/BulletMath.h"
#include "platform/physics/query/Sweep.h"

namespace platform {

class Fixture;

/// Finds fixtures by their bounds, with some slack. It must not change during a search.
class FixtureTree {
public:
    using Leaf = btDbvtNode;

    // The caller keeps the leaf for `Move` and `Remove`, and must drop it after `Remove`.
    Leaf* Insert(Fixture& fixture, const Bounds& bounds);
    void Move(Leaf* leaf, const Bounds& bounds);
    void Remove(Leaf* leaf) { tree.remove(leaf); }
    /// Rebuilds the tree if much of it has been inserted since the last time.
    void Balance();

    template <class Visit>
    void ForEach(const Visit& visit) const {
        const auto all = [](const btDbvtVolume&) { return true; };
        if (tree.m_root) Search(*tree.m_root, all, visit);
    }

    template <class Visit>
    void Within(const Bounds& bounds, const Visit& visit) const {
        const btDbvtVolume box = BoxOf(bounds);
        const auto meets = [&](const btDbvtVolume& node) { return Intersect(box, node); };
        if (tree.m_root) Search(*tree.m_root, meets, visit);
    }

    /// Shortening the sweep during the search narrows the rest of it.
    template <class Visit>
    void Along(const Sweep& sweep, const Visit& visit) const {
        const btVector3 origin = ToBullet(sweep.origin);
        const btVector3 reach = ToBullet(Vec3{sweep.radius});
        btVector3 pace;
        for (int axis = 0; axis < 3; ++axis) {
            // A large finite number stands in for 1 / 0, since infinity times a zero offset would
            // be NaN.
            pace[axis] = sweep.direction[axis] == 0 ? BT_LARGE_FLOAT : 1.0 / sweep.direction[axis];
        }
        const auto meets = [&](const btDbvtVolume& node) {
            // Growing the box by the radius lets the sweep count as a ray. From x = 0 along +x
            // with radius 1, a box from 4 to 6 is entered at 3 and left at 7.
            const btVector3 a = (node.Mins() - reach - origin) * pace;
            const btVector3 b = (node.Maxs() + reach - origin) * pace;
            // Starting at zero rules out boxes wholly behind the origin.
            btScalar enter = 0;
            // Read afresh at each node, so that a visitor's shortening takes effect.
            btScalar leave = sweep.length;
            for (int axis = 0; axis < 3; ++axis) {
                enter = std::max(enter, std::min(a[axis], b[axis]));
                leave = std::min(leave, std::max(a[axis], b[axis]));
            }
            return enter <= leave;
        };
        if (tree.m_root) Search(*tree.m_root, meets, visit);
    }

private:
    static btDbvtVolume BoxOf(const Bounds& bounds);

    // Callers check for an empty tree first. A node that is not a leaf has two children.
    template <class Meets, class Visit>
    static void Search(const btDbvtNode& node, const Meets& meets, const Visit& visit) {
        if (!meets(node.volume)) return;
        if (node.isleaf()) return visit(*static_cast<Fixture*>(node.data));
        Search(*node.childs[0], meets, visit);
        Search(*node.childs[1], meets, visit);
    }

    btDbvt tree;
    // Counted since the last rebuild; moves and removals do not add to it.
    int insertions = 0;
};

}  // namespace platform
