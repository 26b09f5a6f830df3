#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/online/AdScreen.h"

namespace platform {

/// One loaded advert of a zone, to be shown once.
struct ZoneAd {
    std::string zoneId;
};

using ZoneAdPtr = std::shared_ptr<const ZoneAd>;

/// An advert network addressed by zones, whose adverts are requested, then loaded, then shown.
class ZoneAds {
public:
    struct Zone {
        std::string id;
        AdKind kind;
    };

    struct AppOptions {
        bool allOrientations = true;
        bool gdprRequired = false;
        std::string gdprConsent;
    };

    virtual ~ZoneAds() = default;

    virtual void Configure(const std::string& appId, std::optional<AppOptions> options,
                           std::vector<Zone> zones) = 0;
    virtual bool IsConfigured() const = 0;
    /// An advert for a zone that was not configured never comes.
    virtual void RequestInterstitial(const std::string& zoneId) = 0;
    /// An advert that is stale or already shown closes at once.
    virtual void Show(const ZoneAdPtr& ad) = 0;

    Event<ZoneAdPtr> adLoaded;
    /// The zone, whether the player earned the reward, and its name.
    Event<std::string, bool, std::string> rewardGranted;
    /// A loaded advert went stale unseen.
    Event<ZoneAdPtr> adExpiring;
    Event<ZoneAdPtr> adClosed;
};

}  // namespace platform
