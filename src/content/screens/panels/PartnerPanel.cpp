/*
 * Lays out the dialog in which the player hires a partner or raises his level: a camera's picture
 * on the left, and the text, the level tiles and the prices in a column on the right. The manager
 * receives the two price labels, the level button and the root, and the buttons call its methods.
 * The tiles are not told of a change of level; each one looks at the manager's level on every late
 * frame.
 */
#include "content/screens/panels/Panels.h"
#include "content/screens/theme/Dialog.h"
#include "content/weapons/WeaponIcons.h"
#include "platform/render/Camera.h"
#include "population/partner/PartnerManager.h"

namespace content {
namespace {

using Corvane::PartnerManager;

constexpr Vec2 kPortraitSize{246, 328};
constexpr float kColumnLeft = kPortraitSize.x + 24;
// Just three tiles with two gaps: 3 * 140 + 2 * 12 = 444. A fourth level would run out of the
// column.
constexpr float kPartnerColumnWidth = 444;
constexpr Vec2 kPartnerTileSize{140, 104};
constexpr float kTileGap = 12;
constexpr float kRowHeight = 54;

/// Lights the rim of one level's tile while the partner has that level.
class LevelTile : public Component {
public:
    LevelTile(PartnerManager& manager, int level) : manager(manager), level(level) {}

    // Reads the level anew each time, so the light follows however the level was changed. It
    // colours the image on its own object, so the tile must have one.
    void OnLateFrame() override {
        Owner().Get<Image>()->SetColor(manager->partnerLevel == level ? theme::kAccent
                                                                      : theme::kRaised);
    }

private:
    Ref<PartnerManager> manager;
    int level;
};

/// In the column to the right of the portrait, `down` from the top.
Spot InColumn(float down, Vec2 size, float across = 0) {
    // `down` is given as a positive distance and negated here, because offsets grow upwards. The
    // third tile, 304 across and 92 down, lands at x 574 and y -92.
    return {anchor::kTopLeft, {kColumnLeft + across, -down}, size};
}

void AddPortrait(UiRect& body, const Camera& camera) {
    UiRect& frame =
        AddBox(body, "Portrait", {anchor::kTopLeft, {0, 0}, kPortraitSize}, theme::kEdge, 6);
    // Drawn from the camera's target and set in by 4 on each side, which leaves the frame visible
    // as a border.
    frame.AddChild("Picture").Stretch(4).Add<Image>(Sprite{camera.target});
}

// Levels count from 0 in the code and from 1 on the label. The tile's own box serves as the rim
// that `LevelTile` colours.
void AddLevelTile(UiRect& body, PartnerManager& manager, int level) {
    UiRect& tile = AddBox(body, "Level",
                          InColumn(92, kPartnerTileSize, level * (kPartnerTileSize.x + kTileGap)),
                          theme::kRaised);
    tile.Add<LevelTile>(manager, level);
    // The face hides all but 3 units of the box. Its corner radius shrinks by the same 3, so the
    // rim stays equally wide round the corners.
    PaintBox(tile.AddChild("Face").Stretch(3), theme::kRaised, theme::kCardCorner - 3);
    AddArea(tile, "Weapon", {anchor::kTop, {0, -8}, {120, 60}})
        .Add<Image>(WeaponIcon(PartnerManager::WeaponAt(level)));
    AddLabel(tile, fmt::format("Level {}", level + 1), {anchor::kBottom, {0, 8}, {120, 26}},
             theme::kSmallSize, theme::kQuietText);
}

/// Returns the label of the price.
Text& AddPriceRow(UiRect& body, std::string caption, float down, float width) {
    UiRect& row = AddBox(body, "Price", InColumn(down, {width, kRowHeight}), theme::kDeep);
    // The caption gives up 140 of the width: 16 before it, 104 for the price, 16 after that, and 4
    // between the two.
    AddLabel(row, std::move(caption), {anchor::kLeft, {16, 0}, {width - 140, 30}}, theme::kBodySize,
             theme::kQuietText);
    return AddLabel(row, "", {anchor::kRight, {-16, 0}, {104, 32}}, theme::kButtonTextSize,
                    theme::kAccent);
}

}  // namespace

void AddPartnerPanel(UiRect& canvas, PartnerManager& manager) {
    const Dialog dialog =
        AddDialog(canvas, "Partner", Icon::People,
                  {kColumnLeft + kPartnerColumnWidth, kPortraitSize.y + kDialogFootHeight});
    UiRect& body = dialog.body;
    // The manager's camera object must be set, and carry a `Camera`, before this panel is built.
    AddPortrait(body, *manager.cam->Get<Camera>());
    AddParagraph(body,
                 "He follows you, shoots at whoever you hit and rides in your car. Each level "
                 "gives him a better gun for good.",
                 InColumn(0, {kPartnerColumnWidth, 82}))
        .SetAlignment(anchor::kTopLeft);
    // `kTopLevel` is the last level and not the number of levels, hence `<=`.
    for (int level = 0; level <= PartnerManager::kTopLevel; ++level)
        AddLevelTile(body, manager, level);

    constexpr float kButtonWidth = 176;
    // 444 - 176 - 12 = 256, so the price row, the gap and the button fill the column exactly.
    constexpr float kPriceWidth = kPartnerColumnWidth - kButtonWidth - kTileGap;
    // The tiles end at 92 + 104 = 196, and 12 more gives 208. The fee follows at 208 + 54 + 12 =
    // 274 and ends at 328, level with the foot of the portrait.
    manager.costLevelUpText = AddPriceRow(body, "Next level", 208, kPriceWidth);
    manager.levelBtn = AddButton(body, {"Level up", Icon::Up, Tone::Good, {Key::E}},
                                 InColumn(208, {kButtonWidth, kRowHeight}, kPriceWidth + kTileGap));
    manager.costPartnerText = AddPriceRow(body, "His fee", 274, kPartnerColumnWidth);

    // Goes through the manager's field, so it has to come after the button has been stored there.
    manager.levelBtn->onClick.Add(manager, &PartnerManager::LevelUp);
    dialog.AddBackButton({"Not now", Icon::Cross})
        .onClick.Add(manager, &PartnerManager::ClosePanel);
    dialog.AddMainButton({"Hire", Icon::Check}).onClick.Add(manager, &PartnerManager::BuyPartner);
    manager.buyPanel = dialog.root;
}

}  // namespace content
