/*
 * Builds the weapon selector: a holster that shows the current weapon, and a panel with a tab and
 * a row of cards for each page. One table of pages drives both the widgets and the animator, which
 * shows the panel and the rows by flags. The buttons of the holster, the tabs and the veil call
 * the `AnimationWeapon` on the root, while each card has a `WeaponUIButton` of its own. The
 * profile receives the ammunition text and the cards of all weapons but the fists.
 */
#include <vector>

#include "character/hud/AnimationWeapon.h"
#include "character/hud/WeaponUIButton.h"
#include "character/weapons/Weapon.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/theme/Widgets.h"
#include "content/weapons/WeaponIcons.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Panel.h"

namespace content {
namespace {

using namespace Corvane;
using namespace Corvane::weapon_id;

struct Slot {
    int id;
    const char* name;
};

// One tab with its row. `flag` shows the row and `toggle` is what the tab's button calls, so the
// two have to stand for the same page. `slots` must not be empty, since its first weapon gives the
// tab its picture.
struct Page {
    const char* name;
    /// The animator's parameter.
    const char* flag;
    void (AnimationWeapon::*toggle)();
    Key key;
    std::vector<Slot> slots;
};

// The order here is that of the tabs downwards, of the cards from right to left and of the entries
// in the profile.
const Page kPages[] = {
    {"Melee",
     "MP",
     &AnimationWeapon::Melee,
     Key::Digit1,
     {{kFists, "Fists"}, {kLaser, "Eye laser"}}},
    {"Pistols",
     "PP",
     &AnimationWeapon::Pistols,
     Key::Digit2,
     {{kPistol, "Pistol"},
      {kRevolver, "Revolver"},
      {kUzi, "Micro SMG"},
      {kScorp, "Machine pistol"}}},
    {"Light",
     "LWP",
     &AnimationWeapon::Light,
     Key::Digit3,
     {{kM16, "Carbine"},
      {kAk47, "Assault rifle"},
      {kApc9, "SMG"},
      {kShotgun, "Shotgun"},
      {kSniper, "Sniper rifle"}}},
    {"Heavy",
     "HWP",
     &AnimationWeapon::Heavy,
     Key::Digit4,
     {{kRpg, "Rocket launcher"},
      {kGrenade, "Grenade"},
      {kFlame, "Flamethrower"},
      {kMinigun, "Minigun"}}},
};

constexpr Vec2 kHolsterPosition{-theme::kMargin, -78};
constexpr Vec2 kHolsterSize{kPurseSize.x, 88};
constexpr Vec2 kSlotSize{156, 104};
constexpr float kGap = 8;
// The holster ends at -78 - 88 = -166, and the first tab starts 20 below that.
constexpr float kFirstRowTop = -186;

/// Shows `path` while `flag` is set. The layer starts in "Idle", with it hidden.
AnimatorLayer Switch(const std::string& path, const char* flag) {
    constexpr float kSeconds = 0.12f;
    const ClipPtr hide = MakeClip({.tracks = {Track::Active(path, {{0, false}})}});
    const ClipPtr show =
        MakeClip({.seconds = kSeconds, .tracks = {Track::Active(path, {{0, true}})}});
    // The layers know nothing of one another, so closing one page when another opens is left to
    // whoever sets the flags.
    return {.states = {{"Idle", hide, {{"Shown", {Condition::On(flag)}, 0}}},
                       {"Shown", show, {{"Idle", {Condition::Off(flag)}, 0}}}}};
}

std::string PageName(const Page& page) {
    // Names the row in `AddPage` and its path in `PanelController`. Both have to agree, or the
    // animator would not find the row.
    return fmt::format("{} page", page.name);
}

ControllerPtr PanelController() {
    AnimatorController controller{.parameters = {"WT"}, .layers = {Switch("Weapon panel", "WT")}};
    for (const Page& page : kPages) {
        controller.parameters.emplace_back(page.flag);
        controller.layers.push_back(Switch("Weapon panel/" + PageName(page), page.flag));
    }
    return MakeController(std::move(controller));
}

/// A weapon's picture above its name.
Image& AddCardFace(UiRect& card, int weapon, std::string name) {
    AddLabel(card, std::move(name), {anchor::kBottom, {0, 7}, {kSlotSize.x - 12, 24}},
             theme::kSmallSize);
    return AddArea(card, "Picture", {anchor::kTop, {0, -8}, {128, 64}})
        .Add<Image>(WeaponIcon(weapon))
        .SetKeepAspect();
}

UIWeapon AddSlot(UiRect& row, const Slot& slot, int index) {
    UiRect& card = AddBox(row, slot.name,
                          {anchor::kRight, {-kGap - index * (kSlotSize.x + kGap), 0}, kSlotSize},
                          theme::kEdge, 12);
    Image& picture = AddCardFace(card, slot.id, slot.name);
    auto& choice = picture.Owner().Add<WeaponUIButton>();
    choice.weaponID = slot.id;
    card.Add<Button>().onClick.Add(choice, &WeaponUIButton::Click);
    // The fists get no lock, so their `block` stays empty.
    if (slot.id == kFists) return {.weapUI = picture, .ID = slot.id};

    UiRect& lock = card.AddChild("Lock");
    PaintBox(lock, theme::kPanel.WithAlpha(0.55f), 12);
    AddIcon(lock, Icon::Lock, {anchor::kTopRight, {-7, -7}, {22, 22}}, theme::kAccent);
    return {.weapUI = picture, .block = lock.Owner(), .ID = slot.id};
}

/// A tab in the column under the holster, and the row of weapons that it opens to its left.
void AddPage(UiRect& panel, const Page& page, int index, AnimationWeapon& selector,
             PlayerManager& profile) {
    // Each step is 104 + 16 = 120, which is also the height of a row. The tabs start at -186,
    // -306, -426 and -546, and the rows beside them would meet without overlapping.
    const float top = kFirstRowTop - index * (kSlotSize.y + 2 * kGap);
    UiRect& tab = AddBox(panel, page.name,
                         {anchor::kTopRight, {-theme::kMargin, top}, {kHolsterSize.x, kSlotSize.y}},
                         theme::kRaised);
    AddCardFace(tab, page.slots.front().id, page.name);
    AddIcon(tab, Icon::Left, {anchor::kLeft, {8, 0}, {22, 22}}, theme::kAccent);
    AddKeyHint(tab, page.key, anchor::kBottomRight, {-22, 20});
    tab.Add<Button>(page.key).onClick.Add(selector, page.toggle);

    // A gap before each card and one after the last: two cards need 2 * 164 + 8 = 336, and five
    // need 828.
    const Vec2 size{page.slots.size() * (kSlotSize.x + kGap) + kGap, kSlotSize.y + 2 * kGap};
    UiRect& row =
        AddBox(panel, PageName(page),
               {anchor::kTopRight, {-theme::kMargin - kHolsterSize.x - kGap, top + kGap}, size},
               theme::kDeep, 20);
    // Hidden from the start, as in the "Idle" state of its layer.
    row.Owner().SetActive(false);
    for (int i = 0; i < std::ssize(page.slots); ++i) {
        const UIWeapon slot = AddSlot(row, page.slots[i], i);
        // The fists are always at hand, and nothing stores them as owned: the profile would dim
        // them.
        if (slot.ID != kFists) profile.weapons.push_back(slot);
    }
}

void AddPanel(UiRect& root, AnimationWeapon& selector, PlayerManager& profile) {
    UiRect& panel = AddHidden(root, "Weapon panel");
    panel.Add<Panel>();
    UiRect& outside = panel.AddChild("Outside");
    // The veil is added before the tabs and rows, to lie behind them, so that a press beside them
    // closes the panel.
    outside.Add<Image>(theme::kVeil);
    auto& close = outside.Add<Button>();
    close.keys = {Key::Tab, Key::Escape};
    // White and a scale of 1 keep the veil looking the same while it is hovered or pressed.
    close.look = {.hovered = kWhite, .pressed = kWhite, .pressedScale = 1};
    // The holster opens the panel with this same call, so the call has to work as a toggle.
    close.onClick.Add(selector, [&selector] { selector.WeaponType(1); });

    // It has the holster's exact place and size, and so stands in for it while the panel is open.
    UiRect& heading = AddBox(panel, "Heading", {anchor::kTopRight, kHolsterPosition, kHolsterSize},
                             theme::kAccent);
    AddLabel(heading, "Weapons", {anchor::kLeft, {22, 0}, {130, 40}}, 26, theme::kDeep);
    AddIcon(heading, Icon::Cross, {anchor::kRight, {-20, 0}, {26, 26}}, theme::kDeep);
    AddKeyHint(heading, Key::Tab, anchor::kBottomLeft, {32, 0});
    for (int i = 0; i < std::ssize(kPages); ++i) AddPage(panel, kPages[i], i, selector, profile);
}

void AddHolster(UiRect& root, AnimationWeapon& selector, PlayerManager& profile) {
    UiRect& holster =
        AddBox(root, "Weapon", {anchor::kTopRight, kHolsterPosition, kHolsterSize}, theme::kGlass);
    selector.curWeap = AddArea(holster, "Picture", {anchor::kCentre, {-14, 6}, {144, 68}})
                           .Add<Image>(selector.fist)
                           .SetKeepAspect();
    profile.ammoText = AddLabel(holster, "", {anchor::kBottomRight, {-12, 4}, {120, 26}}, 21)
                           .SetOutline(theme::kDeep);
    AddIcon(holster, Icon::Down, {anchor::kTopRight, {-12, -10}, {18, 18}}, theme::kAccent);
    AddKeyHint(holster, Key::Tab, anchor::kBottomLeft, {32, 0});
    holster.Add<Button>(Key::Tab).onClick.Add(selector, [&selector] { selector.WeaponType(1); });
}

}  // namespace

void AddWeaponSelector(UiRect& hud, const CityRules& rules) {
    UiRect& root = hud.AddChild("Weapons");
    auto& selector = root.Add<AnimationWeapon>();
    // `AddHolster` reads this for its first picture, so it has to be set before that call.
    selector.fist = WeaponIcon(kFists);
    // The animator belongs on the root, because the paths in its clips start at the root's child
    // "Weapon panel".
    selector.animator = root.Add<Animator>(PanelController());
    selector.animator->realTime = true;
    // Loading the profile toggles the panel once.
    selector.animator->SetBool("WT", true);
    AddHolster(root, selector, rules.profile);
    AddPanel(root, selector, rules.profile);
}

}  // namespace content
