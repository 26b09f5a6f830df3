/*
 * Builds one dialog with two pages in the same body: a shooting range with a row for each lane,
 * and a warning that lists what a mission may lead to. The manager receives the root and each
 * page, so it can switch them separately, and a record for each lane. The buttons call the
 * manager's methods, and each of them also sets the clock running again.
 */
#include "content/screens/panels/Panels.h"
#include "content/screens/theme/Dialog.h"
#include "missions/dialogue/MissionDialogManager.h"

namespace content {
namespace mission_panel {
namespace {

using Corvane::MissionDialogManager;

constexpr Vec2 kBodySize{640, 330 + kDialogFootHeight};
constexpr float kRowHeight = 72;
constexpr float kRowGap = 10;
// The line under a page's heading starts 40 down and is 48 high, so it ends at 88 and the rows
// begin 8 below it. With a step of 82, three rows start at 96, 178 and 260.
constexpr float kRowsTop = 96;
constexpr Vec2 kGoSize{150, 52};

// `id` is the number by which the manager knows the lane: it is used for the timer, for the start
// of the mission and in the lane's room record.
struct Lane {
    const char* name;
    const char* detail;
    Icon icon;
    int id;
};

constexpr Lane kLanes[] = {
    {"Pistol lane", "Ten plates at ten metres", Icon::Aim, 1},
    {"Rifle lane", "Moving targets at forty", Icon::Fire, 2},
    {"Long range", "Three shots, two hundred metres", Icon::Eye, 3},
};

/// A vehicle that enters a start point stops time before it opens this panel: every way out of
/// the panel gives it back.
void GiveTimeBack(Button& button) {
    // Sets the scale to 1 whatever it was before, so it changes nothing if time was already
    // running. A new button that leaves the panel needs this call too.
    button.onClick.Add(button, [] { Clock::SetScale(1); });
}

/// A page of the panel, with the panel's own buttons at its foot.
Dialog PageOf(const Dialog& dialog, const char* name, const char* heading) {
    UiRect& page = dialog.body.AddChild(name);
    AddLabel(page, heading, {anchor::kTopLeft, {0, 0}, {kBodySize.x, 34}}, theme::kTitleSize - 6,
             theme::kAccent);
    // Only the body differs from the panel's own dialog. Buttons added through this copy therefore
    // belong to the page, and are shown and hidden with it.
    return {dialog.root, page, dialog.heading, dialog.title, dialog.bodySize};
}

// Builds one lane's row, with the Go button and the lock that covers it, and registers the parts
// with the manager.
void AddLane(UiRect& page, MissionDialogManager& manager, const Lane& lane, int row) {
    const float down = kRowsTop + row * (kRowHeight + kRowGap);
    UiRect& box = AddBox(page, lane.name, {anchor::kTopLeft, {0, -down}, {kBodySize.x, kRowHeight}},
                         theme::kDeep);
    AddBadge(box, lane.icon, {anchor::kLeft, {12, 0}, {48, 48}}, theme::kRaised);
    AddLabel(box, lane.name, {anchor::kTopLeft, {74, -8}, {300, 30}}, theme::kBodySize);
    AddLabel(box, lane.detail, {anchor::kBottomLeft, {74, 8}, {340, 24}}, theme::kSmallSize,
             theme::kQuietText);
    Button& go = AddButton(box, {.name = "Go", .icon = Icon::Play, .tone = Tone::Good},
                           {anchor::kRight, {-11, 0}, kGoSize});
    // `id` is copied into the handler, so every Go button keeps its own lane's number after the
    // loop has moved on.
    go.onClick.Add(manager, [&manager, id = lane.id] {
        manager.MissionTimer(id);
        manager.StartMission(id);
    });
    GiveTimeBack(go);

    // Over the button while the lane rests.
    UiRect& lock = AddBox(box, "Lock", {anchor::kRight, {-11, 0}, kGoSize}, theme::kRaised, 12);
    AddIcon(lock, Icon::Lock, {anchor::kLeft, {14, 0}, {26, 26}}, theme::kQuietText);
    Text& timer = AddLabel(lock, "2:00", {anchor::kRight, {-16, 0}, {80, 30}}, theme::kBodySize,
                           theme::kText);
    // The timer lies inside the lock but has a switch of its own, so showing the countdown takes
    // both. With both off, the Go button is free from the start.
    lock.Owner().SetActive(false);
    timer.Owner().SetActive(false);
    // Ties the id to the button, the lock and the timer, so that the manager can find the parts of
    // the lane that it has to rest.
    manager.rooms.push_back(
        {.btn = go, .lockImage = lock.Owner(), .timerUI = timer, .ID = lane.id});
}

void AddShootingPage(const Dialog& dialog, MissionDialogManager& manager) {
    const Dialog page = PageOf(dialog, "Shooting range", "Shooting range");
    AddParagraph(page.body, "Pick a lane. Each one rests for two minutes after a round.",
                 {anchor::kTopLeft, {0, -40}, {kBodySize.x, 48}}, theme::kQuietText)
        .SetAlignment({0, 0.5f});
    int row = 0;
    for (const Lane& lane : kLanes) AddLane(page.body, manager, lane, row++);
    Button& close = page.AddOnlyButton({"Close", Icon::Cross});
    close.onClick.Add(manager, &MissionDialogManager::ClosePanel);
    GiveTimeBack(close);
    // The page and not the dialog's root: the root is shared with the warning page.
    manager.shootPanel = page.body.Owner();
}

// One row of the warning page. `disc` is the colour behind the icon.
struct Outcome {
    Icon icon;
    Color disc;
    const char* text;
};

constexpr Outcome kOutcomes[] = {
    {Icon::Coins, theme::kGood, "Win it to be paid. It can be played again two minutes later."},
    {Icon::Skull, theme::kBad,
     "Fall, and you may retry with the health and the weapons that you "
     "have now."},
    {Icon::Pause, theme::kRaised, "Give it up at any time from the pause menu."},
};

// Uses the same row measures as the shooting page, so the three outcomes stand just where the
// lanes do.
void AddWarningPage(const Dialog& dialog, MissionDialogManager& manager) {
    const Dialog page = PageOf(dialog, "Warning", "Before you go");
    AddParagraph(page.body, "The mission begins as soon as you press Start.",
                 {anchor::kTopLeft, {0, -40}, {kBodySize.x, 48}}, theme::kQuietText)
        .SetAlignment({0, 0.5f});
    int row = 0;
    for (const Outcome& outcome : kOutcomes) {
        const float down = kRowsTop + row++ * (kRowHeight + kRowGap);
        UiRect& box =
            AddBox(page.body, "Outcome", {anchor::kTopLeft, {0, -down}, {kBodySize.x, kRowHeight}},
                   theme::kDeep);
        AddBadge(box, outcome.icon, {anchor::kLeft, {12, 0}, {48, 48}}, outcome.disc);
        // The text starts at 74 and is 640 - 90 = 550 wide, so it ends 16 short of the row's right
        // edge.
        AddParagraph(box, outcome.text, {anchor::kLeft, {74, 0}, {kBodySize.x - 90, 60}})
            .SetAlignment({0, 0.5f});
    }
    Button& back = page.AddBackButton({"Not now", Icon::Cross});
    back.onClick.Add(manager, &MissionDialogManager::ClosePanel);
    GiveTimeBack(back);
    Button& start = page.AddMainButton({"Start", Icon::Play});
    // No id is passed here, unlike in a lane's button, so the manager must already hold the
    // mission that the warning is about.
    start.onClick.Add(manager, &MissionDialogManager::StartWarningMission);
    GiveTimeBack(start);
    manager.warningPanel = page.body.Owner();
}

}  // namespace
}  // namespace mission_panel

void AddMissionPanel(UiRect& canvas, Corvane::MissionDialogManager& manager) {
    using namespace mission_panel;
    const Dialog dialog = AddDialog(canvas, "Mission", Icon::Flag, kBodySize);
    AddShootingPage(dialog, manager);
    AddWarningPage(dialog, manager);
    manager.missionPanel = dialog.root;
}

}  // namespace content
