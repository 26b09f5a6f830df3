#pragma once

#include <string>
#include <string_view>

#include "game/Prelude.h"

/// Small actions for any button.
class Utils : public Component {
public:
    /// The address of the store's page, up to the application's identifier.
    std::string storeAddress;

    /// After an advert, if one is due, and then 5 s of game time; without the loading screen.
    void LoadScene(std::string name);
    void RateGame();
    void OpenUrl(const std::string& url);
    void OpenGameUrl();
    void Analytics(std::string_view name);
    void Quit();
    /// For test buttons: an advert of one network, by number.
    void ShowAds(int num);

private:
    Sequence LoadSceneWithDelay(std::string name);
};
