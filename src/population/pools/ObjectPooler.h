#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/Prelude.h"

/// One kind of effect.
struct Pool {
    Recipe prefab;
    std::string tag;
    int exampleSize = 0;  ///< The number of copies.
};

/// A fixed ring of copies for each kind of effect. They are reused, and never to be destroyed.
class ObjectPooler : public Component {
public:
    static inline Ref<ObjectPooler> instance;

    /// The parent of the copies; without one, this object.
    Ref<Object> poolTransform;
    std::vector<Pool> pools;

    /// Activates and places the copy that was spawned longest ago, even if it is still playing.
    /// Empty if the tag has none.
    Ref<Object> SpawnFromPool(std::string_view tag, Vec3 position, Quat rotation = kNoRotation);

    void OnCreate() override;

private:
    std::map<std::string, std::deque<Ref<Object>>, std::less<>> poolDictionaty;
};
