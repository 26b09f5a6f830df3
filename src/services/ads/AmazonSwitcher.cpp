/*
 * Leaves its object active only where market and `isAmazon` agree; without AdsManager, the market
 * counts as not Amazon.
 */
#include "services/ads/AmazonSwitcher.h"

#include "services/ads/AdsManager.h"

void AmazonSwitcher::OnStart() {
    const bool amazon = AdsManager::Instance && AdsManager::Instance->market == Market::Amazon;
    Owner().SetActive(amazon == isAmazon);
}
