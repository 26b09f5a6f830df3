#include "platform/physics/query/FixtureTree.h"

namespace platform {
namespace {

/// Covers rounding, and gives a flat shape some thickness.
constexpr float kSkinMetres = 0.01f;
/// Something that has moved may go this much further before the tree has to change.
constexpr btScalar kSlackMetres = 0.3;
constexpr int kLeastInsertionsToBalance = 512;
constexpr int kBottomUpLeaves = 8;

}  // namespace

FixtureTree::Leaf* FixtureTree::Insert(Fixture& fixture, const Bounds& bounds) {
    ++insertions;
    return tree.insert(BoxOf(bounds), &fixture);
}

void FixtureTree::Move(Leaf* leaf, const Bounds& bounds) {
    btDbvtVolume box = BoxOf(bounds);
    tree.update(leaf, box, kSlackMetres);
}

void FixtureTree::Balance() {
    if (insertions < std::max(kLeastInsertionsToBalance, tree.m_leaves / 2)) return;
    tree.optimizeTopDown(kBottomUpLeaves);
    insertions = 0;
}

btDbvtVolume FixtureTree::BoxOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min - kSkinMetres),
                                ToBullet(bounds.max + kSkinMetres));
}

}  // namespace platform
