/*
 * Builds the loading screen: the skyline and logo, a progress bar, a status line and a hidden
 * overlay for the fade. LoadingManager is made before the bar because AddProgress writes the bar,
 * both icons and the text into its fields. This code sets only the starting state, with an empty
 * bar, the spinner showing and the tick hidden.
 */
#include "content/scenes/FrontScenes.h"
#include "content/screens/front/Logo.h"
#include "content/screens/front/Skyline.h"
#include "content/screens/theme/Pieces.h"
#include "game/effects/RotateLoad.h"
#include "game/flow/LoadingManager.h"
#include "platform/render/Painter.h"

namespace content {
namespace {

constexpr Vec2 kBarSize{720, 14};

/// Painted at its full length, so that the fill may cut it anywhere.
Sprite BarSprite() {
    // Twice the size on the canvas, so 1440 by 28 pixels. The corner radius of 14 is half the
    // height, which makes the ends round.
    constexpr Vec2 kPixels = kBarSize * 2.0f;
    Painter painter{IVec2{kPixels}};
    painter.Box({0, 0}, kPixels, kPixels.y / 2)
        .Fill(Brush::Linear({0, 0}, palette::kCoral, {kPixels.x, 0}, theme::kAccent));
    return {painter.Finish()};
}

void AddProgress(UiRect& canvas, LoadingManager& loading) {
    // Eight units larger than the bar both ways, which leaves a rim of 4 around it.
    UiRect& track =
        AddBox(canvas, "Progress", {anchor::kBottom, {0, 40}, kBarSize + 8.0f}, theme::kDeep);
    loading.progressBar = AddArea(track, "Bar", {anchor::kCentre, {0, 0}, kBarSize})
                              .Add<Image>(BarSprite())
                              .SetFill(Image::Fill::FromLeft)
                              .SetFillAmount(0);

    UiRect& line = AddArea(track, "Status", {anchor::kTop, {0, 48}, {kBarSize.x, 40}});
    // Measured from the middle of the line: 16 - 360 = -344 is the icon's centre, so its left edge
    // meets the bar's at -360. The spinner and the tick share this spot.
    const Spot iconSpot{anchor::kCentre, {16 - kBarSize.x / 2, 0}, {32, 32}};
    loading.loadingIcon = AddIcon(line, Icon::Spinner, iconSpot, theme::kAccent);
    loading.loadingIcon->Owner().Add<RotateLoad>();
    loading.loadingDoneIcon = AddIcon(line, Icon::Check, iconSpot, theme::kGood);
    loading.loadingDoneIcon->Owner().SetActive(false);
    loading.loadingText =
        AddLabel(line, "", {anchor::kLeft, {44, 0}, {160, 40}}, 24).SetOutline(theme::kPanel, 3);
    AddLabel(line, "Your rope hooks any wall. Try the roofs.", {anchor::kRight, {0, 0}, {480, 40}},
             20)
        .SetOutline(theme::kPanel, 3);
}

void BuildLoadingScene(Scene& scene) {
    UiRect& canvas = AddSkylineScreen(scene);
    AddLogo(canvas, anchor::kCentre, {0, 170}, 520);
    auto& loading = scene.Add("Loading").Add<LoadingManager>();
    AddProgress(canvas, loading);
    // Made last, so that it is drawn over the rest of the canvas.
    loading.fadeOverlay = AddHidden(canvas, "Fade").Add<Image>(theme::kDeep);
}

}  // namespace

SceneDefinition LoadingScene() {
    return {"Loading", BuildLoadingScene};
}

}  // namespace content
