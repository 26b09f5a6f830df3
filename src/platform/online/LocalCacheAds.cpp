/*
 * Turns locations into slots of the shared stock and the end of a card into events. A show call
 * first takes the advert out of stock, and the events follow from a later tick.
 */
#include "platform/online/LocalCacheAds.h"

namespace platform {
namespace {

// A slot has one kind, so the prefix keeps a location's two adverts apart: "Default" becomes
// "interstitial:Default" here and "rewarded:Default" below.
std::string InterstitialSlot(const std::string& location) {
    return "interstitial:" + location;
}

std::string RewardedSlot(const std::string& location) {
    return "rewarded:" + location;
}

}  // namespace

void LocalCacheAds::CacheInterstitial(const std::string& location) {
    Load(InterstitialSlot(location), AdKind::Interstitial);
}

void LocalCacheAds::CacheRewardedVideo(const std::string& location) {
    Load(RewardedSlot(location), AdKind::Rewarded);
}

bool LocalCacheAds::HasInterstitial(const std::string& location) const {
    return Has(InterstitialSlot(location));
}

bool LocalCacheAds::HasRewardedVideo(const std::string& location) const {
    return Has(RewardedSlot(location));
}

void LocalCacheAds::ShowInterstitial(const std::string& location) {
    if (!Take(InterstitialSlot(location))) return;
    // Both events follow however the advert ended, failure included.
    Present(AdKind::Interstitial, [this, location](AdEnd /*end*/) {
        interstitialClosed.Raise(location);
        interstitialDismissed.Raise(location);
    });
}

void LocalCacheAds::ShowRewardedVideo(const std::string& location) {
    if (!Take(RewardedSlot(location))) return;
    Present(AdKind::Rewarded, [this, location](AdEnd end) {
        // Only a fully watched advert pays, and the reward is raised before the dismissal.
        if (end == AdEnd::Finished) rewardedCompleted.Raise(location, kReward);
        rewardedDismissed.Raise(location);
    });
}

}  // namespace platform
