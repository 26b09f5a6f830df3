/*
 * Closes the panel once its real time reaches `time`; an offline answer sets that to 0, so the
 * next frame closes it.
 */
#include "services/ads/StopPanelDis.h"

#include "game/flow/Connectivity.h"

void StopPanelDis::OnEnable() {
    timer = 0;
    time = kLongestSeconds;
    // An answer meant for an earlier showing could otherwise cut this one short.
    ie.Stop();
    ie = Start(CheckInternetConnection([this](bool online) {
        if (!online) time = 0;
    }));
}

void StopPanelDis::OnFrame() {
    if (timer >= time) {
        Log::Info("StopPanel");
        Clock::SetScale(1);
        Owner().SetActive(false);
        return;
    }
    timer += Clock::RealDelta();
}
