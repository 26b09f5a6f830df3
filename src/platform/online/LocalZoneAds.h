/*
 * Joins the zone interface to the shared local stock, with the zone id as the slot name.
 * `Configure` has to come before a request, and the two private overrides turn the stock's changes
 * into events for the handles that callers show.
 */
#pragma once

#include <map>

#include "platform/online/LocalAds.h"
#include "platform/online/ZoneAds.h"

namespace platform {

/// Zones on this machine.
class LocalZoneAds final : public ZoneAds, public LocalAds {
public:
    // Sent as the name with every reward event.
    static constexpr const char* kRewardName = "reward";

    void Configure(const std::string& appId, std::optional<AppOptions> given,
                   std::vector<Zone> offered) override;
    bool IsConfigured() const override { return configured; }
    const std::optional<AppOptions>& Options() const { return options; }
    void RequestInterstitial(const std::string& zoneId) override;
    void Show(const ZoneAdPtr& ad) override;

private:
    void OnLoaded(const std::string& zoneId) override;
    void OnStale(const std::string& zoneId) override;

    std::optional<AppOptions> options;
    // The kind of each zone by its id; a request for an id that is not here is ignored.
    std::map<std::string, AdKind> zones;
    /// The advert that each zone has loaded.
    std::map<std::string, ZoneAdPtr> current;
    // A flag of its own, because a call with no zones configures the network too.
    bool configured = false;
};

}  // namespace platform
