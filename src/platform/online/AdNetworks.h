#pragma once

#include "platform/online/LocalCacheAds.h"
#include "platform/online/LocalPlacementAds.h"
#include "platform/online/LocalZoneAds.h"
#include "platform/scene/System.h"

namespace platform {

/// The three advert networks that the program may use. No real network can be reached from here,
/// so each is a local one that shows its cards on the program's own screen.
class AdNetworks : public System {
public:
    enum class Network { Placements, Zones, Caches };

    AdNetworks();

    static PlacementAds& Placements();
    static ZoneAds& Zones();
    static CacheAds& Caches();

    /// What the local networks share, for each of them.
    static LocalAds& Local(Network network);
    static void SetScreen(AdScreen* screen);
    /// Whether the program's last connectivity check succeeded.
    static void SetReachable(bool reachable);

private:
    LocalPlacementAds placements;
    LocalZoneAds zones;
    LocalCacheAds caches;
};

}  // namespace platform
