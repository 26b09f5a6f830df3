/*
 * Decides whether today's gift is still open, shows the days accordingly, and pays out on the
 * button. Two stored values drive it: the number of the next day in the round, and the date of the
 * last gift.
 */
#include "game/pickups/DailyGifts.h"

#include "game/Show.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "platform/core/Calendar.h"
#include "platform/ui/Button.h"

namespace Corvane {
namespace {

bool IsGiftDue() {
    const auto last = Calendar::ParseLongText(save::kLastGiftDate.Get());
    // A stored text that does not parse counts as no gift yet. The comparison is strict, so the
    // same day, or a clock set back, gives nothing.
    return !last || Calendar::Today() > *last;
}

void ShowDay(const DailyGifts::DayGift& gift, bool offered, bool received) {
    Show(gift.btnTake, offered);
    if (gift.btnBig) gift.btnBig->SetInteractable(offered);
    Show(gift.imageReceived, received);
    Show(gift.receivedText, received);
}

}  // namespace

void DailyGifts::Init() {
    lastDay = save::kGiftDay.Get();
    const bool due = IsGiftDue();
    for (const DayGift& gift : dayGifts) {
        ShowDay(gift, due && gift.day == lastDay, gift.day < lastDay);
        if (!due && gift.day == lastDay) break;
    }
    Show(panelGifts, due);
}

void DailyGifts::GiftBtn() {
    const auto gift = std::ranges::find(dayGifts, lastDay, &DayGift::day);
    // Checked again here because the date stored below closes the day: a second press pays
    // nothing.
    if (gift == dayGifts.end() || !IsGiftDue()) return;
    PlayerManager::inst->TakeMoney(gift->money);
    // In a round of five, day 4 leads to 4 % 5 + 1 = 5, and day 5 to 5 % 5 + 1 = 1. lastDay itself
    // moves on at the next Init.
    save::kGiftDay.Set(lastDay % save::kGiftDays + 1);
    save::kLastGiftDate.Set(Calendar::LongText(Calendar::Today()));
    Hide(panelGifts);
    PlayerManager::inst->Save(true);
}

}  // namespace Corvane
