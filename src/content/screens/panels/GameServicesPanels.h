#pragma once

#include "content/screens/theme/Dialog.h"

class GameServicesScreens;
class RateGameTimer;

namespace content {

/// The achievements and leaderboards screens, which the game-services client opens.
GameServicesScreens& AddGameServicesScreens(UiRect& canvas);

struct GameServicesButtons {
    Button& achievements;
    Button& leaderboards;
};

/// The two buttons that ask for those screens.
GameServicesButtons AddGameServicesButtons(UiRect& parent, const Spot& achievements,
                                           const Spot& leaderboards);

/// The prompt to rate the game in the store, which `timer` shows.
void AddRatePanel(UiRect& canvas, RateGameTimer& timer);

}  // namespace content
