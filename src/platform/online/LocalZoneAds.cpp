/*
 * Gives each loaded advert a handle of its own and raises the zone events as the shared stock
 * loads, shows or drops it. `current` holds the handle that may be shown for each zone, and goes
 * in step with the stock.
 */
#include "platform/online/LocalZoneAds.h"

namespace platform {

void LocalZoneAds::Configure(const std::string& /*appId*/, std::optional<AppOptions> given,
                             std::vector<Zone> offered) {
    options = std::move(given);
    // A repeated call adds zones or changes their kind, but removes none.
    for (const Zone& zone : offered) zones[zone.id] = zone.kind;
    configured = true;
}

void LocalZoneAds::RequestInterstitial(const std::string& zoneId) {
    const auto zone = zones.find(zoneId);
    if (configured && zone != zones.end()) Load(zoneId, zone->second);
}

void LocalZoneAds::Show(const ZoneAdPtr& ad) {
    if (!ad) return;
    const auto loaded = current.find(ad->zoneId);
    // Compares the pointer, not the zone, so an old handle cannot show the advert that was loaded
    // after it.
    if (loaded == current.end() || loaded->second != ad || !Take(ad->zoneId)) {
        Later([this, ad] { adClosed.Raise(ad); });
        return;
    }
    current.erase(loaded);
    const AdKind kind = KindOf(ad->zoneId);
    Present(kind, [this, ad, kind](AdEnd end) {
        // A skipped rewarded advert reports false, a failed one reports no reward at all; the
        // closing comes last in either case.
        if (kind == AdKind::Rewarded && end != AdEnd::Failed) {
            rewardGranted.Raise(ad->zoneId, end == AdEnd::Finished, kRewardName);
        }
        adClosed.Raise(ad);
    });
}

void LocalZoneAds::OnLoaded(const std::string& zoneId) {
    const auto ad = std::make_shared<const ZoneAd>(ZoneAd{zoneId});
    // Stored before the event, so a listener may show the advert straight away.
    current[zoneId] = ad;
    adLoaded.Raise(ad);
}

void LocalZoneAds::OnStale(const std::string& zoneId) {
    const auto loaded = current.find(zoneId);
    if (loaded == current.end()) return;
    // Keeps the handle alive past the erase, for the event.
    const ZoneAdPtr ad = loaded->second;
    current.erase(loaded);
    adExpiring.Raise(ad);
}

}  // namespace platform
