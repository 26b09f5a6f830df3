/*
 * Lays out the list of controls as a grid of tiles in a dialog, and reuses it for the welcome
 * panel. A tile holds both the key caps and the touch hint in the same place, and ShownFor picks
 * one by input mode, as it does for the device mark in the heading. AddList returns the dialog
 * without a button: AddControlsPanel leaves that to its caller, while AddWelcomePanel adds one and
 * lays a button over the whole panel.
 */
#include "content/screens/panels/ControlsPanel.h"

#include "game/effects/HelpPanel.h"
#include "platform/ui/ShownFor.h"

namespace content {
namespace {

struct Action {
    Icon icon;
    const char* name;
    std::vector<std::string> keys;
    const char* touch;
};

// Tiles follow this order, left to right and then down. The vectors and strings rule out constexpr
// here, but the array's length is still a compile-time constant that kRows can use.
const Action kActions[] = {
    {Icon::Stick, "Move", {"W", "A", "S", "D"}, "Drag the left stick"},
    {Icon::Look, "Look", {"Mouse"}, "Drag on the right"},
    {Icon::Run, "Run", {"Shift"}, "Tap on, tap off"},
    {Icon::Fire, "Fire or punch", {"Left button"}, "Hold, and drag to aim"},
    {Icon::Aim, "Aim", {"Right button"}, "Tap on, tap off"},
    {Icon::Reload, "Reload", {"R"}, "Tap"},
    {Icon::Rope, "Rope", {"Q"}, "Aim at a wall and tap"},
    {Icon::Crouch, "Crouch or let go", {"Ctrl"}, "Tap"},
    {Icon::Kick, "Kick", {"V"}, "Tap"},
    {Icon::Leave, "Get in or out", {"F"}, "Appears when close"},
    {Icon::Down, "Weapons", {"Tab"}, "Tap your weapon"},
    {Icon::Map, "Map and pause", {"M", "Esc"}, "Tap the map"},
};

constexpr int kColumns = 3;
// Whole division: 12 actions make 4 rows. Keep the count a multiple of kColumns, as a 13th action
// would still give 4 rows and its tile would land below them.
constexpr int kRows = std::size(kActions) / kColumns;
constexpr Vec2 kTileSize{316, 76};
constexpr Vec2 kTilePitch = kTileSize + 10.0f;
constexpr float kTextStart = 80;

void AddKeys(UiRect& tile, const Action& action) {
    UiRect& keys = tile.AddChild("Keys");
    keys.Add<ShownFor>(InputMode::Keyboard);
    float x = kTextStart;
    for (const std::string& key : action.keys) {
        // A cap is placed by its centre, hence the half width; x itself tracks the left edge of
        // the next cap, 5 past the end of this one.
        AddKeyCap(keys, key, anchor::kLeft, {x + KeyCapWidth(key) / 2, -16});
        x += KeyCapWidth(key) + 5;
    }
}

void AddTile(UiRect& body, const Action& action, int index) {
    // Rows go down from the top-left corner, so y is negative. Index 7 is column 1 of row 2, at
    // (326, -172).
    const Vec2 corner = kTilePitch * Vec2(index % kColumns, -(index / kColumns));
    UiRect& tile = AddBox(body, "Tile", {anchor::kTopLeft, corner, kTileSize}, theme::kRaised);
    AddBadge(tile, action.icon, {anchor::kLeft, {10, 0}, {56, 56}}, theme::kPanel);
    const Vec2 line{kTileSize.x - kTextStart - 8, 30};
    AddLabel(tile, action.name, {anchor::kLeft, {kTextStart, 15}, line}, theme::kBodySize);
    AddKeys(tile, action);
    Text& touch = AddLabel(tile, action.touch, {anchor::kLeft, {kTextStart, -15}, line}, 18,
                           theme::kQuietText);
    touch.SetBold(false).Owner().Add<ShownFor>(InputMode::Touch);
}

void AddDeviceMark(UiRect& heading, Icon icon, InputMode mode) {
    AddIcon(heading, icon, {anchor::kRight, {0, -2}, {40, 40}}, theme::kQuietText)
        .Owner()
        .Add<ShownFor>(mode);
}

Dialog AddList(UiRect& canvas, const std::string& title) {
    // The last column brings no gap after it, so the width is 2 * 326 + 316 = 968. The height
    // keeps the gap under the last row and adds the foot, where a button can go.
    const Vec2 size{kTilePitch.x * (kColumns - 1) + kTileSize.x,
                    kTilePitch.y * kRows + kDialogFootHeight};
    Dialog dialog = AddDialog(canvas, title, Icon::Help, size);
    for (int i = 0; i < std::ssize(kActions); ++i) AddTile(dialog.body, kActions[i], i);
    AddDeviceMark(dialog.heading, Icon::Keyboard, InputMode::Keyboard);
    AddDeviceMark(dialog.heading, Icon::Finger, InputMode::Touch);
    return dialog;
}

}  // namespace

Dialog AddControlsPanel(UiRect& canvas) {
    return AddList(canvas, "Controls");
}

Object& AddWelcomePanel(UiRect& canvas) {
    const Dialog dialog = AddList(canvas, "Welcome to Corvane");
    const Button& go = dialog.AddOnlyButton({"Let's go", Icon::Play});
    UiRect& pulsing = UiRect::Of(go.Owner());
    // Half a button's height above the bottom edge, the centre leaves the button standing on that
    // edge.
    pulsing.PlaceCentre(anchor::kBottom, {0, theme::kButtonHeight / 2}, pulsing.Size());

    // Over the button, which only shows the way.
    UiRect& anywhere = UiRect::AddTo(dialog.root, "Anywhere");
    // Takes the same keys as the visible button, so the keyboard closes the panel as a tap does.
    anywhere.Add<Button>().keys = go.keys;
    anywhere.Add<HelpPanel>().rt = pulsing;
    return dialog.root;
}

}  // namespace content
