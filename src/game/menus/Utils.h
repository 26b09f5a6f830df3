#pragma once

#include <string>
#include <string_view>

#include "game/Prelude.h"

/// Small actions for any button.
class Utils : public Component {
public:
    /// The address of the store's page, up to the application's identifier.
    std::string storeAddress;

    /// After 5 s of game time, and without the loading screen.
    void LoadScene(std::string name);
    void RateGame();
    void OpenUrl(const std::string& url);
    void OpenGameUrl();
    void Analytics(std::string_view name);
    void Quit();

private:
    Sequence LoadSceneWithDelay(std::string name);
};
