/*
 * Paints the sprites in code, on the first call, and gives every caller the same set. Draw
 * prepares a square painter with its origin in the middle and a hundred units across, then runs
 * one drawing function on it, so the shapes don't depend on the pixel count. The needle reaches
 * out from that same origin, and so fits the dial when both are shown at one size.
 */
#include "content/screens/hud/DashboardArt.h"

#include "content/screens/theme/Theme.h"
#include "platform/render/Painter.h"

namespace content {
namespace {

/// `draw` works from -50 to 50 about the middle of the picture.
Sprite Draw(int pixels, void (*draw)(Painter&)) {
    // The shift comes before the scale, so it is in pixels: for 256 it moves 128 to the middle,
    // and a unit is then 2.56 pixels.
    Painter painter(IVec2{pixels});
    const auto size = static_cast<float>(pixels);
    draw(painter.Translate(Vec2{size / 2}).Scale(Vec2{size / 100}));
    return {painter.Finish()};
}

void DrawDial(Painter& painter) {
    constexpr int kTicks = 16;
    constexpr int kFirstRedTick = 13;
    painter.Circle({0, 0}, 48).FillAndStroke(theme::kDeep.WithAlpha(0.82f), theme::kQuietText, 2);
    // Seventeen ticks, 16.5 degrees apart: tick 0 is turned by 132, tick 8 by 0 and tick 16 by
    // -132. Even ticks are longer and thicker, and 13 to 16 are red.
    for (int tick = 0; tick <= kTicks; ++tick) {
        const float share = static_cast<float>(tick) / kTicks;
        // Saved and restored round each tick, or the turns would add up.
        painter.Save().Rotate(DashboardArt::kSweepDegrees * (1 - 2 * share));
        painter.Polyline({{0, tick % 2 ? 40 : 36}, {0, 43}});
        painter.Stroke(tick < kFirstRedTick ? theme::kText : theme::kBad, tick % 2 ? 1.4f : 2.4f);
        painter.Restore();
    }
}

void DrawNeedle(Painter& painter) {
    painter.Polygon({{-3.2f, 25}, {0, 46}, {3.2f, 25}}).FillAndStroke(kWhite, kWhite, 1);
}

void DrawPedal(Painter& painter, Vec2 size, int grooves) {
    painter.Box(-size / 2.0f, size, 11).Fill(kWhite);
    // Spaces the grooves evenly between the ends: a height of 96 with 5 grooves gives a pitch of
    // 16 and grooves at -32, -16, 0, 16 and 32.
    const float pitch = size.y / static_cast<float>(grooves + 1);
    for (int groove = 1; groove <= grooves; ++groove) {
        const float y = pitch * static_cast<float>(groove) - size.y / 2;
        // Erased and not painted, so a tint on the white leaves the grooves clear.
        painter.Box({9 - size.x / 2, y - 3.5f}, {size.x - 18, 7}, 3.5f).Erase();
    }
}

void DrawHandBrake(Painter& painter) {
    painter.Circle({0, 0}, 30).Stroke(kWhite, 7);
    painter.Arc({0, 0}, 44, -38, 38).Stroke(kWhite, 7);
    painter.Arc({0, 0}, 44, 142, 218).Stroke(kWhite, 7);
    // One stroke draws the P: up the stem, across to {3, 15} where the arc begins, and from the
    // arc's end at {3, -3} back to the stem.
    painter.Polyline({{-8, -15}, {-8, 15}, {3, 15}}).Arc({3, 6}, 9, 90, -90).LineTo({-8, -3});
    painter.Stroke(kWhite, 7);
}

void DrawSiren(Painter& painter) {
    painter.MoveTo({24, -22}).Arc({0, -2}, 24, 0, 180).LineTo({-24, -22}).Close().Fill(kWhite);
    painter.Box({-34, -40}, {68, 13}, 5).Fill(kWhite);
    for (const float degrees : {-70.0f, -35.0f, 0.0f, 35.0f, 70.0f})
        painter.Save().Rotate(degrees).Polyline({{0, 33}, {0, 43}}).Stroke(kWhite, 7).Restore();
}

void DrawSteeringWheel(Painter& painter) {
    painter.Circle({0, 0}, 41).Stroke(kWhite, 11);
    painter.Polyline({{-40, 4}, {0, 6}, {40, 4}}).Polyline({{0, 0}, {0, -40}}).Stroke(kWhite, 11);
    painter.Circle({0, 0}, 15).Fill(kWhite);
}

}  // namespace

const DashboardArt& SharedDashboardArt() {
    // Draw takes a plain function pointer, so these lambdas can capture nothing.
    static const DashboardArt art{.dial = Draw(256, DrawDial),
                                  .needle = Draw(256, DrawNeedle),
                                  .accelerator = Draw(128,
                                                      [](Painter& painter) {
                                                          DrawPedal(painter, {54, 96}, 5);
                                                      }),
                                  .brake = Draw(128,
                                                [](Painter& painter) {
                                                    DrawPedal(painter, {92, 62}, 3);
                                                }),
                                  .handBrake = Draw(128, DrawHandBrake),
                                  .siren = Draw(128, DrawSiren),
                                  .steeringWheel = Draw(128, DrawSteeringWheel)};
    return art;
}

}  // namespace content
