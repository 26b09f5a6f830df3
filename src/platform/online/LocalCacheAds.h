/*
 * Joins the location interface to the shared local stock: the cache, has and show calls are
 * answered from `LocalAds`, while the events come from `CacheAds`. The network still needs a
 * screen, reachability and a regular `Tick` from its owner.
 */
#pragma once

#include "platform/online/CacheAds.h"
#include "platform/online/LocalAds.h"

namespace platform {

/// Locations on this machine.
class LocalCacheAds final : public CacheAds, public LocalAds {
public:
    // The amount passed with every completed rewarded video.
    static constexpr int kReward = 1;

    void RestrictDataCollection(bool restricted) override { restrictedData = restricted; }
    bool IsDataRestricted() const { return restrictedData; }
    void CacheInterstitial(const std::string& location) override;
    void CacheRewardedVideo(const std::string& location) override;
    bool HasInterstitial(const std::string& location) const override;
    bool HasRewardedVideo(const std::string& location) const override;
    void ShowInterstitial(const std::string& location) override;
    void ShowRewardedVideo(const std::string& location) override;

private:
    // Counts as restricted until the program says otherwise.
    bool restrictedData = true;
};

}  // namespace platform
