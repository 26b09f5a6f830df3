#pragma once

#include "game/Prelude.h"
#include "services/ads/AdsManager.h"

/// Asks for an advert between play every so many seconds of play, while the game is online.
class AdsPeriodically : public Component {
public:
    /// The first request comes after `delayImmediate` instead of a whole period.
    bool showImmediate = false;
    float delayImmediate = 5;
    /// The period, in seconds of game time; while it runs, what is left of it.
    float timeToShowAds = 0;
    Location loc = Location::MainMenu;
    /// In the city, requests stop after `numberOfLimit` of them.
    bool limited = false;
    int numberOfLimit = 0;

    int curNumber = 0;
    float initTimeToShowAds = 0;
    /// The player has bought the game free of adverts.
    bool noad = false;

    void OnStart() override;
    void OnFrame() override;

private:
    void Request();
};
