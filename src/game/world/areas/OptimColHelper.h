#pragma once

#include <functional>
#include <vector>

#include "game/Prelude.h"

/// For authoring: makes an area of the CollidersOnMap on its object out of each child, with the
/// breakable props that reach into the child's box.
class OptimColHelper : public Component {
public:
    std::vector<Ref<Object>> areas;
    /// Has the areas filled in the next frame, from the colliders that are live then.
    bool work = false;

    /// Fills them now from the props below `root`, which may be dormant.
    void Fill(const Object& root);

    void OnFrame() override;

private:
    using Search = std::function<std::vector<Ref<Collider>>(Vec3 centre, Vec3 halfExtents)>;

    void FillBy(const Search& search);
};
