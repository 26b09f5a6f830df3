#include "content/screens/hud/Hud.h"
#include "content/screens/theme/PlayControls.h"
#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "game/menus/GameMenu.h"
#include "game/profile/PlayerManager.h"
#include "platform/render/Painter.h"
#include "platform/ui/UiMask.h"

namespace content {
namespace {

using namespace Corvane;

constexpr Vec2 kMapCentre{122, -122};
constexpr float kMapRadius = 96;
constexpr float kRimWidth = 6;
constexpr float kArcRadius = 113;

/// A bar that runs anticlockwise round the map, from a badge at its start.
struct Gauge {
    const char* name;
    Icon icon;
    Color color;
    float startDegrees;
    /// The share of a whole turn that the rules fill when it is full.
    float fullFill;
};

constexpr Gauge kHealth{"Health", Icon::Heart, theme::kBad, -84, 0.25f};
constexpr Gauge kArmour{"Armour", Icon::Shield, theme::kCool, 27, 0.125f};

Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

Spot Circle(float radius) {
    return {anchor::kCentre, {0, 0}, Vec2{2 * radius}};
}

/// A white band between two angles, as an image that is centred on `parent`.
Image& AddBand(UiRect& parent, std::string name, float radius, float width, Vec2 degrees,
               Color color) {
    constexpr int kPixels = 256;
    const float reach = radius + width / 2 + 1;
    Painter painter{IVec2{kPixels}};
    painter.Translate(Vec2{kPixels / 2.0f}).Scale(Vec2{kPixels / 2.0f / reach});
    painter.Arc({0, 0}, radius, degrees.x, degrees.y).Stroke(kWhite, width);
    return AddArea(parent, std::move(name), Circle(reach))
        .Add<Image>(Sprite{painter.Finish()}, color);
}

Image& AddGauge(UiRect& parent, const Gauge& gauge) {
    // The round end of the band stays inside the filled sector, and the track runs a little past
    // it.
    constexpr float kCapDegrees = 2.6f;
    constexpr float kBadgeDegrees = 5;
    const float start = gauge.startDegrees;
    const float end = start + 360 * gauge.fullFill - kCapDegrees;
    Image& track = AddBand(parent, "Track", kArcRadius, 17, {start, end}, theme::kDeep);
    // Cut down to its sector, so that no clear pixels are blended.
    track.SetFill(Image::Fill::Anticlockwise, start).SetFillAmount(gauge.fullFill + 0.01f);
    Image& bar = AddBand(parent, gauge.name, kArcRadius, 10, {start, end}, gauge.color);
    bar.SetFill(Image::Fill::Anticlockwise, start).SetFillAmount(gauge.fullFill);
    AddBadge(parent, gauge.icon,
             {anchor::kCentre, Heading(start - kBadgeDegrees) * (kArcRadius + 2), {26, 26}},
             theme::kDeep, gauge.color);
    return bar;
}

/// It rides on the rim, and turns with the map.
void AddNorth(UiRect& map) {
    UiRect& north = map.AddChild("North").PlaceCentre(anchor::kTop, {0, -9}, {18, 18});
    north.Add<Image>(IconSprite(Icon::Disc), theme::kDeep);
    AddIcon(north, Icon::Up, {anchor::kCentre, {0, 0}, {12, 12}}, theme::kAccent);
}

}  // namespace

void AddMinimap(UiRect& hud, const CityRules& rules) {
    const Vec2 size{2 * kMapRadius};
    UiRect& frame = hud.AddChild("Minimap").PlaceCentre(anchor::kTopLeft, kMapCentre, size);
    UiRect& window = frame.AddChild("Window");
    window.Add<UiMask>(UiMask::kRound);
    window.Add<Button>().onClick.Add(rules.menu, &GameMenu::MenuUp);
    UiRect& map = window.AddChild("Picture");
    map.Add<Image>(Sprite{rules.minimapPicture});
    AddNorth(map);
    AddBand(frame, "Rim", kMapRadius + 1, kRimWidth, {0, 360}, theme::kText);

    Button& pause = AddActionButton(
        frame, {"Map", Icon::Map, Key::M, Heading(226) * 106.0f, 54, anchor::kCentre});
    pause.keys.push_back(Key::Escape);
    pause.onClick.Add(rules.menu, &GameMenu::MenuUp);
    rules.minimap.map = map;
    rules.hub.BorderMap = frame.Owner();

    UiRect& gauges = hud.AddChild("Condition").PlaceCentre(anchor::kTopLeft, kMapCentre, size);
    rules.profile.healthBar = AddGauge(gauges, kHealth);
    rules.profile.armorBar = AddGauge(gauges, kArmour);
    rules.hub.HealthBar = gauges.Owner();
}

}  // namespace content
