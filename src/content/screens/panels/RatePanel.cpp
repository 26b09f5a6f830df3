/*
 * Builds the prompt that asks for a rating and stores it in the timer, which can then show it.
 * Both buttons end in the timer's `ClosePanel`, but Rate also records the press and goes to the
 * store.
 */
#include "content/screens/panels/GameServicesPanels.h"
#include "game/menus/Utils.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/rating/RateGameTimer.h"

namespace content {
namespace {

/// Where the store shows a game, up to the game's identifier.
constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=";
constexpr Vec2 kRateBodySize{560, 170 + kDialogFootHeight};
constexpr int kRateStars = 5;
constexpr float kRateStarPitch = 74;

}  // namespace

void AddRatePanel(UiRect& canvas, RateGameTimer& timer) {
    const Dialog dialog = AddDialog(canvas, "Enjoying Corvane?", Icon::Star, kRateBodySize);
    AddParagraph(dialog.body,
                 "If the city has given you a good time, a few stars in the store help us "
                 "build more of it.",
                 {anchor::kTop, {0, 0}, {kRateBodySize.x, 70}}, theme::kQuietText);
    UiRect& stars =
        AddArea(dialog.body, "Stars",
                {anchor::kTop, {0, -84}, {kRateStarPitch * kRateStars, kRateStarPitch}});
    // Each star is 66 wide in a step of 74, with 4 free on either side; the third starts at 152.
    // They are only a picture and take no clicks.
    for (int i = 0; i < kRateStars; ++i) {
        AddIcon(stars, Icon::Star,
                {anchor::kLeft, {i * kRateStarPitch + 4, 0}, Vec2{kRateStarPitch - 8}},
                theme::kAccent);
    }

    // Lives on the dialog's own root, so the reference that the handler below captures lasts as
    // long as the dialog.
    auto& utils = dialog.root.Add<Utils>();
    utils.storeAddress = kStorePage;
    dialog.AddBackButton({"Not now", Icon::Cross}).onClick.Add(timer, &RateGameTimer::ClosePanel);
    Button& rate = dialog.AddMainButton({"Rate", Icon::Star});
    rate.onClick.Add(utils, [&utils] {
        utils.Analytics(AnalyticsEvent::RATEGAME_BTN);
        utils.RateGame();
    });
    // A second handler on the same button, so rating closes the prompt just as refusing does.
    rate.onClick.Add(timer, &RateGameTimer::ClosePanel);
    timer.ratePause = dialog.root;
}

}  // namespace content
