#pragma once

#include <string>

#include "platform/core/Event.h"

namespace platform {

/// An advert network addressed by locations, whose adverts are cached before they are shown.
class CacheAds {
public:
    static constexpr const char* kDefaultLocation = "Default";

    virtual ~CacheAds() = default;

    virtual void RestrictDataCollection(bool restricted) = 0;
    virtual void CacheInterstitial(const std::string& location) = 0;
    virtual void CacheRewardedVideo(const std::string& location) = 0;
    virtual bool HasInterstitial(const std::string& location) const = 0;
    virtual bool HasRewardedVideo(const std::string& location) const = 0;
    /// Nothing shows unless something is cached.
    virtual void ShowInterstitial(const std::string& location) = 0;
    virtual void ShowRewardedVideo(const std::string& location) = 0;

    /// The location and the reward.
    Event<std::string, int> rewardedCompleted;
    Event<std::string> interstitialDismissed;
    Event<std::string> rewardedDismissed;
    /// After an interstitial has gone from the screen.
    Event<std::string> interstitialClosed;
};

}  // namespace platform
