/*
 * Decides once whether a video can be offered, and sets both the text and the button from that
 * answer, so they always agree.
 */
#include "game/menus/VideoOffer.h"

#include "platform/ui/Text.h"
#include "services/ads/AdsManager.h"

namespace Corvane {

void ShowVideoOffer(bool online, Text& text, Object& watchButton) {
    const bool ready = online && AdsManager::Instance && AdsManager::Instance->CheckVideo();
    text.SetText(ready ? "观看广告\n送钞票!" : "No video. Try again later.");
    watchButton.SetActive(ready);
}

}  // namespace Corvane
