/*
 * Counts game time down and, once it falls below zero, starts a connection check that asks
 * AdsManager for an advert if the game is online; in the city, the countdown stands still during a
 * mission.
 */
#include "services/ads/AdsPeriodically.h"

#include "game/flow/Connectivity.h"
#include "game/profile/SaveKeys.h"
#include "missions/repeat/RepeatMissionManager.h"

void AdsPeriodically::OnStart() {
    noad = Corvane::save::kNoAds.Get();
    initTimeToShowAds = timeToShowAds;
    if (showImmediate) timeToShowAds = delayImmediate;
}

void AdsPeriodically::OnFrame() {
    if (noad || (limited && curNumber == numberOfLimit)) return;
    // Only the city has a mission runner, and only there does the limit count.
    const bool inCity = bool{Corvane::RepeatMissionManager::inst};
    if (inCity && Corvane::RepeatMissionManager::inst->missionOn) return;
    timeToShowAds -= Clock::Delta();
    if (timeToShowAds >= 0 || !AdsManager::Instance) return;
    Request();
    timeToShowAds = initTimeToShowAds;
    // Counts requests, not adverts: one that finds the game offline, or that AdsManager turns
    // down, uses up the limit too.
    if (inCity) ++curNumber;
}

void AdsPeriodically::Request() {
    const Location where = loc;
    Start(CheckInternetConnection([where](bool online) {
        if (online && AdsManager::Instance) AdsManager::Instance->ShowAds(where);
    }));
}
