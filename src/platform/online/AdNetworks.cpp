/*
 * Keeps the world's three local networks, ticks them in the Input stage and passes shared settings
 * on to each through Local.
 */
#include "platform/online/AdNetworks.h"

#include "platform/scene/World.h"

namespace platform {

AdNetworks::AdNetworks() {
    RunAt(Stage::Input, [this] {
        placements.Tick();
        zones.Tick();
        caches.Tick();
    });
}

PlacementAds& AdNetworks::Placements() {
    return World::Use<AdNetworks>().placements;
}

ZoneAds& AdNetworks::Zones() {
    return World::Use<AdNetworks>().zones;
}

CacheAds& AdNetworks::Caches() {
    return World::Use<AdNetworks>().caches;
}

LocalAds& AdNetworks::Local(Network network) {
    AdNetworks& all = World::Use<AdNetworks>();
    switch (network) {
        case Network::Placements: return all.placements;
        case Network::Zones: return all.zones;
        case Network::Caches: return all.caches;
    }
    // Reached only by a value outside the enum, for which a reference must still be returned.
    return all.placements;
}

void AdNetworks::SetScreen(AdScreen* screen) {
    // A further network has to be added here, in SetReachable and in the switch, or it misses
    // these settings.
    for (const Network network : {Network::Placements, Network::Zones, Network::Caches}) {
        Local(network).SetScreen(screen);
    }
}

void AdNetworks::SetReachable(bool reachable) {
    for (const Network network : {Network::Placements, Network::Zones, Network::Caches}) {
        Local(network).SetReachable(reachable);
    }
}

}  // namespace platform
