/*
 * Turns two constant tables into an achievements dialog and a leaderboards dialog, with one row
 * for each entry. The parts of a row that change later go into a `GameServicesScreens` component,
 * in table order, together with the entry's id. That component has to exist first, because both
 * builders write into it. The two buttons that lead to these screens are built separately, and
 * their clicks are left to the caller.
 */
#include "content/screens/panels/GameServicesPanels.h"

#include "services/ads/AmazonSwitcher.h"
#include "services/social/GameServiceIds.h"
#include "services/social/GameServicesScreens.h"
#include "services/social/SocialAchievements.h"
#include "services/social/SocialButton.h"

namespace content {
namespace {

// One line of the achievements table. `title` also names the row's box, and `task` is the quiet
// second line.
struct ServiceAward {
    std::string_view id;
    const char* title;
    const char* task;
    Icon icon;
};

/// Only those that the city can award are listed.
const ServiceAward kAwards[] = {
    {GameServiceIds::achievement_no_police, "Cop Trouble", "Take down a police officer.",
     Icon::Shield},
    {GameServiceIds::achievement_auto_theft, "Joyrider", "Sell a stolen car at a theft garage.",
     Icon::Car},
    {GameServiceIds::achievement_taxi_driver, "Taxi Driver", "Drop a fare where they asked to go.",
     Icon::People},
    {GameServiceIds::achievement_transporter, "Transporter", "Deliver a load of cargo.",
     Icon::Crate},
    {GameServiceIds::achievement_secret_15_objects, "Sharpshooter",
     "Hit all fifteen secret targets.", Icon::Aim},
};

// One line of the leaderboards table. `unit` is not drawn here but travels with the row, and is
// empty for a plain count.
struct ServiceBoard {
    std::string_view id;
    const char* title;
    const char* measure;
    const char* unit;
    Icon icon;
};

const ServiceBoard kBoards[] = {
    {GameServiceIds::leaderboard_total_mileage, "Mileage", "Kilometres driven", "km", Icon::Car},
    {GameServiceIds::leaderboard_ruthless, "Ruthless", "People taken down", "", Icon::Skull},
    {GameServiceIds::leaderboard_auto_theft_account, "Car Thief", "Cars sold at theft garages",
     "cars", Icon::Flag},
};

constexpr float kListWidth = 700;
constexpr float kListRowHeight = 76;
constexpr float kListRowPitch = kListRowHeight + 10;
constexpr float kListSummaryHeight = 40;
// A row's badge starts at 10 and is 58 wide, so it ends at 68 and the text begins 16 further on.
constexpr float kListTextStart = 84;

// The pitch includes the gap below a row, and the last row needs none, hence the 10 taken off.
// Five rows need 40 + 5 * 86 - 10 = 460, plus the foot.
Vec2 ServiceListSize(int rows) {
    return {kListWidth, kListSummaryHeight + rows * kListRowPitch + kDialogFootHeight - 10};
}

// Builds what both lists share: the box, the title and a quieter line below it. The callers add
// the badge and whatever stands on the right.
UiRect& AddListRow(UiRect& body, int index, const char* title, const char* line) {
    // Offsets grow upwards, so a row further down has a more negative one: index 2 sits at -40 - 2
    // * 86 = -212.
    const Vec2 corner{0, -kListSummaryHeight - index * kListRowPitch};
    UiRect& row = AddBox(body, title, {anchor::kTopLeft, corner, {kListWidth, kListRowHeight}},
                         theme::kRaised);
    // 700 - 84 - 200 = 416 wide, which keeps the text out of the last 200 of the row.
    const Vec2 text{kListWidth - kListTextStart - 200, 30};
    AddLabel(row, title, {anchor::kLeft, {kListTextStart, 15}, text}, theme::kBodySize);
    AddLabel(row, line, {anchor::kLeft, {kListTextStart, -15}, text}, 18, theme::kQuietText)
        .SetBold(false);
    return row;
}

// Fills the strip that `ServiceListSize` reserves above the rows: 32 of its 40, which leaves 8
// before the first row. It is empty until the component writes to it.
Text& AddListSummary(const Dialog& dialog) {
    return AddLabel(dialog.body, "", {anchor::kTopLeft, {0, 0}, {kListWidth, 32}}, 19,
                    theme::kQuietText)
        .SetBold(false);
}

// Builds both looks of the row, one over the other in two children, so that a change of state only
// means switching one on and the other off.
GameServicesScreens::AchievementRow AddAward(UiRect& body, int index, const ServiceAward& award) {
    UiRect& row = AddListRow(body, index, award.title, award.task);
    UiRect& locked = row.AddChild("Locked");
    AddBadge(locked, award.icon, {anchor::kLeft, {10, 0}, {58, 58}}, theme::kPanel,
             theme::kQuietText);
    AddIcon(locked, Icon::Lock, {anchor::kRight, {-22, 0}, {30, 30}}, theme::kQuietText);
    UiRect& unlocked = row.AddChild("Unlocked");
    AddBadge(unlocked, award.icon, {anchor::kLeft, {10, 0}, {58, 58}}, theme::kAccent,
             theme::kDeep);
    AddBadge(unlocked, Icon::Check, {anchor::kRight, {-14, 0}, {44, 44}}, theme::kGood,
             theme::kDeep);
    AddLabel(unlocked, "Unlocked", {anchor::kRight, {-70, 0}, {120, 30}}, 19, theme::kGood);
    // A row starts as locked. Without this both looks would show at once.
    unlocked.Owner().SetActive(false);
    // Filled by position, the unlocked look before the locked one. Both are plain objects, so the
    // compiler would not notice a swap.
    return {std::string{award.id}, unlocked.Owner(), locked.Owner()};
}

// The score and the player's name line stand one above the other at the right edge, and both are
// empty until the component fills them.
GameServicesScreens::BoardRow AddBoard(UiRect& body, int index, const ServiceBoard& board) {
    UiRect& row = AddListRow(body, index, board.title, board.measure);
    AddBadge(row, board.icon, {anchor::kLeft, {10, 0}, {58, 58}}, theme::kCool, theme::kDeep);
    Text& best = AddLabel(row, "", {anchor::kRight, {-18, 12}, {220, 34}}, 28, theme::kAccent);
    Text& player =
        AddLabel(row, "", {anchor::kRight, {-18, -20}, {220, 24}}, 17, theme::kQuietText);
    // The id is copied into a string, so the row does not depend on the table's view.
    return {std::string{board.id}, best, board.unit, player};
}

Object& AddAchievements(UiRect& canvas, GameServicesScreens& screens) {
    const Dialog dialog =
        AddDialog(canvas, "Achievements", Icon::Trophy, ServiceListSize(std::ssize(kAwards)));
    dialog.root.Add<SocialAchievements>();
    screens.achievementsSummary = AddListSummary(dialog);
    // `std::ssize` gives a signed count, so comparing it with an `int` index is sound. A new table
    // entry needs no change here, since the dialog's height comes from the same count.
    for (int i = 0; i < std::ssize(kAwards); ++i)
        screens.achievements.push_back(AddAward(dialog.body, i, kAwards[i]));
    CloseOnClick(dialog.AddOnlyButton({"Done", Icon::Check}), dialog.root);
    return dialog.root;
}

Object& AddLeaderboards(UiRect& canvas, GameServicesScreens& screens) {
    const Dialog dialog =
        AddDialog(canvas, "Leaderboards", Icon::Podium, ServiceListSize(std::ssize(kBoards)));
    screens.leaderboardsSummary = AddListSummary(dialog);
    for (int i = 0; i < std::ssize(kBoards); ++i)
        screens.boards.push_back(AddBoard(dialog.body, i, kBoards[i]));
    CloseOnClick(dialog.AddOnlyButton({"Done", Icon::Check}), dialog.root);
    return dialog.root;
}

}  // namespace

// The component sits on a child of its own and not on either dialog, so hiding a dialog does not
// switch it off too.
GameServicesScreens& AddGameServicesScreens(UiRect& canvas) {
    auto& screens = canvas.AddChild("Game services").Add<GameServicesScreens>();
    // Each call does two jobs: it adds its rows and summary to `screens`, and it returns the
    // dialog to be stored as the panel.
    screens.achievementsPanel = AddAchievements(canvas, screens);
    screens.leaderboardsPanel = AddLeaderboards(canvas, screens);
    return screens;
}

// Puts the two buttons wherever the caller wants them. They have no click handlers yet, so the
// caller adds those through the returned pair.
GameServicesButtons AddGameServicesButtons(UiRect& parent, const Spot& achievements,
                                           const Spot& leaderboards) {
    // Short labels, for a half-width button; the screens' titles say it in full.
    Button& awards =
        AddButton(parent, {"Achievements", Icon::Trophy, Tone::Plain, {}, "Awards"}, achievements);
    Button& boards =
        AddButton(parent, {"Leaderboards", Icon::Podium, Tone::Plain, {}, "Scores"}, leaderboards);
    // The Amazon market has no game services, so there the two would open nothing.
    for (Button* button : {&awards, &boards}) {
        button->Owner().Add<SocialButton>();
        button->Owner().Add<AmazonSwitcher>().isAmazon = false;
    }
    return {awards, boards};
}

}  // namespace content
