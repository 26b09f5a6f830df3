#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/physics/simulation/Party.h"

namespace platform {

/// Knows what is inside each trigger. Only fixtures that have moved or changed are tested again.
class TriggerTracker {
public:
    explicit TriggerTracker(const PhysicsScene& scene) : scene(scene) {}

    void NoteRestless(Fixture& fixture);
    /// The scene must be in sync.
    void Update();
    void SendNotices();
    /// For a collider that is being destroyed: the exits cannot wait, as they name it.
    void EndOverlapsOf(const Fixture& fixture);

private:
    /// The fixtures' ids, the lower first.
    using Key = std::pair<int, int>;

    struct Overlap {
        Party first;
        Party second;
        bool confirmed = false;  ///< By a test in this update.
        bool ended = false;
        bool announced = false;
    };

    static bool AreBothOn(const Key& key, const Overlap& overlap);
    static void Tell(Overlap overlap, void (Component::*hook)(Collider&));

    void FindOverlapsOf(Fixture& fixture);
    void Confirm(Fixture& first, Fixture& second);
    void End(const Key& key);
    std::vector<Key> Keys() const;

    const PhysicsScene& scene;
    std::vector<Ref<Collider>> restless;
    std::map<Key, Overlap> overlaps;
    /// The keys that the notices of a step go through, kept so that a step allocates nothing.
    std::vector<Key> noticeKeys;
};

}  // namespace platform
