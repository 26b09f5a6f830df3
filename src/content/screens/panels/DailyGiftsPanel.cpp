/*
 * Builds the daily gift dialog, with one card per day in a row, and registers the cards with
 * DailyGifts. A card is made with its locked, offered and received looks at once, and AddDay
 * returns handles to the changing parts so that DailyGifts can switch them. Clicks on a card or on
 * its Take button both go to GiftBtn. AddDailyGifts stores the cards in day order, then the panel
 * itself, and adds a button that closes it.
 */
#include "content/screens/panels/Panels.h"
#include "content/screens/theme/Dialog.h"
#include "game/pickups/DailyGifts.h"

namespace content {
namespace {

using Corvane::DailyGifts;

struct Gift {
    int money;
    Icon picture;
    float pictureSize;
};

// The position in this list is the day, counted from 1, and the pictures grow with the amount.
// Adding an entry adds a card and widens the dialog.
constexpr Gift kGifts[] = {{200, Icon::Coin, 62},
                           {350, Icon::Coin, 80},
                           {500, Icon::Coins, 86},
                           {800, Icon::Coins, 104},
                           {1500, Icon::Chest, 116}};
constexpr Vec2 kCardSize{160, 280};
constexpr float kCardPitch = kCardSize.x + 12;
constexpr float kIntroHeight = 46;

/// What marks the day whose gift is due: a frame, and the button that takes it.
Object& AddOffer(UiRect& card, DailyGifts& gifts) {
    UiRect& offer = AddHidden(card, "Offer");
    // The negative inset makes the frame stand out 3 beyond the card on each side, with its
    // corners widened to match.
    PaintBox(offer.AddChild("Frame").Stretch(-3), theme::kAccent, theme::kCardCorner + 3);
    // Covers the card's own face and the lock, so the offer has to be created after the lock.
    PaintBox(offer.AddChild("Face"), theme::kEdge);
    AddIcon(offer, Icon::Glow, {anchor::kCentre, {0, 40}, {160, 160}}, theme::kAccent);
    Button& take = AddButton(offer, {"Take", Icon::Gift, Tone::Main, {Key::Enter}},
                             {anchor::kBottom, {0, 10}, {kCardSize.x - 20, 52}});
    take.onClick.Add(gifts, &DailyGifts::GiftBtn);
    return offer.Owner();
}

DailyGifts::DayGift AddDay(UiRect& body, int day, DailyGifts& gifts) {
    // Days start at 1 and the array at 0, so day must lie between 1 and the number of gifts.
    const Gift& gift = kGifts[day - 1];
    const std::string name = fmt::format("Day {}", day);
    // Cards stand 172 apart: 160 of card and 12 of gap, which puts day 3 at x = 344.
    UiRect& card = AddBox(body, name, {anchor::kBottomLeft, {(day - 1) * kCardPitch, 0}, kCardSize},
                          theme::kRaised);
    auto& whole = card.Add<Button>();
    whole.look = {.hovered = kWhite, .disabled = {0.82f, 0.82f, 0.88f, 1}, .pressedScale = 0.98f};
    whole.onClick.Add(gifts, &DailyGifts::GiftBtn);

    // The offer or the receipt lies over this.
    AddIcon(card, Icon::Lock, {anchor::kBottom, {0, 24}, {26, 26}}, theme::kQuietText);
    UiRect& receipt = AddBox(card, "Received", {anchor::kBottom, {0, 14}, {kCardSize.x - 20, 44}},
                             theme::kPanel, 12);
    AddLabel(receipt, "Received", {anchor::kCentre, {0, 0}, {130, 36}}, 20, theme::kGood);
    Object& offer = AddOffer(card, gifts);

    // The name, picture and amount come after the offer because later children lie on top. Made
    // earlier, they would vanish behind the offer's face.
    AddLabel(card, name, {anchor::kTop, {0, -10}, {140, 32}}, theme::kBodySize);
    AddIcon(card, gift.picture, {anchor::kCentre, {0, 38}, Vec2{gift.pictureSize}}, kWhite);
    AddLabel(card, std::to_string(gift.money), {anchor::kCentre, {0, -44}, {140, 40}}, 30,
             theme::kAccent);
    UiRect& tick = AddBadge(card, Icon::Check, {anchor::kCentre, {42, 8}, {40, 40}}, theme::kGood,
                            theme::kDeep);
    // The order must match the fields of DayGift, as the values are not named here. Mixing up two
    // of the objects would still compile.
    return {day, gift.money, tick.Owner(), offer, receipt.Owner(), whole};
}

}  // namespace

void AddDailyGifts(UiRect& canvas, DailyGifts& gifts) {
    // Five cards take 4 * 172 + 160 = 848, with no gap after the last. The intro line gets its own
    // 46 above the cards, which are anchored to the bottom.
    const Vec2 size{kCardPitch * (std::size(kGifts) - 1) + kCardSize.x, kCardSize.y + kIntroHeight};
    const Dialog dialog = AddDialog(canvas, "Daily gift", Icon::Gift, size);
    AddParagraph(dialog.body, "Come back on another day for the next one.",
                 {anchor::kTopLeft, {0, 4}, {size.x, 32}}, theme::kQuietText);
    // Appends to the list, so a second call with the same gifts would enter the days twice.
    for (int day = 1; day <= std::ssize(kGifts); ++day)
        gifts.dayGifts.push_back(AddDay(dialog.body, day, gifts));
    gifts.panelGifts = dialog.root;

    // The gift stays due, and is offered again at the next respawn or start.
    Button& later =
        AddIconButton(dialog.heading, {"Later", Icon::Cross}, {anchor::kRight, {0, -2}, {48, 46}});
    later.keys = {Key::Escape};
    CloseOnClick(later, dialog.root);
}

}  // namespace content
