/*
 * Builds the row of wanted stars, hands the row to the hub and the stars' animators to the police
 * manager. Each star has a slot of its own, with an animator of three clips: gone, stamped on and
 * shrunk away. The first slot also holds the plate behind the whole row, so its clips move the
 * plate as well.
 */
#include "content/screens/hud/Hud.h"
#include "content/screens/theme/Widgets.h"
#include "game/hub/GameManager.h"
#include "platform/animation/Animator.h"
#include "population/police/PoliceManager.h"

namespace content {
namespace {

constexpr int kStarCount = 4;
constexpr Vec2 kPlateSize{kPurseSize.x, 48};
constexpr Vec2 kStarSize{38};
constexpr float kStarPitch = 48;
constexpr float kChangeSeconds = 0.6f;

constexpr Vec3 kGone{0};
constexpr Vec3 kWhole{1};
constexpr Vec3 kFolded{1, 0, 1};

Spot SpotOfStar(int index) {
    // Four stars 48 apart are centred on the slot: index 0 lies at (0 - 1.5) * 48 = -72, and index
    // 3 at 72.
    return {anchor::kCentre, {(index - (kStarCount - 1) / 2.0f) * kStarPitch, 0}, kStarSize};
}

/// The plate comes and goes with the first star, so nothing shows while he is not wanted.
ControllerPtr StarStates(bool withPlate) {
    const auto clip = [&](Track::Keys<Vec3> star, Track::Keys<Vec3> plate) {
        AnimationClip made{.seconds = kChangeSeconds,
                           .tracks = {Track::Scale("Star", std::move(star))}};
        if (withPlate) made.tracks.push_back(Track::Scale("Plate", std::move(plate)));
        return MakeClip(std::move(made));
    };
    const ClipPtr dark = clip({{0, kGone}}, {{0, kFolded}});
    const ClipPtr stamp =
        clip({{0, kGone}, {0.15f, Vec3{2}}, {0.4f, Vec3{0.85f}}, {kChangeSeconds, kWhole}},
             {{0, kFolded}, {0.15f, kWhole}});
    // The plate stays whole until the star has gone at 0.4 s, and then folds flat by 0.6 s.
    const ClipPtr shrink = clip({{0, kWhole}, {0.1f, Vec3{1.3f}}, {0.4f, kGone}},
                                {{0.4f, kWhole}, {kChangeSeconds, kFolded}});
    // No state has a transition, so whoever holds the animator has to pick the state.
    return MakeController(
        {.layers = {{.states = {{"Dark", dark}, {"PlusStar", stamp}, {"MinusStar", shrink}}}}});
}

void AddPlate(UiRect& slot) {
    UiRect& plate = AddBox(slot, "Plate", {anchor::kCentre, {0, 0}, kPlateSize}, theme::kGlass);
    plate.Owner().SetLocalScale(kFolded);
    for (int i = 0; i < kStarCount; ++i) AddIcon(plate, Icon::Star, SpotOfStar(i), theme::kEdge);
}

Animator& AddStar(UiRect& row, int index) {
    UiRect& slot = AddArea(row, "Slot", {anchor::kCentre, {0, 0}, kPlateSize});
    if (index == 0) AddPlate(slot);
    UiRect& star = AddArea(slot, "Star", SpotOfStar(index));
    // Star and plate start at the scales of "Dark", so neither shows before the animator has run.
    star.Owner().SetLocalScale(kGone);
    AddIcon(star, Icon::Glow, {anchor::kCentre, {0, 0}, kStarSize * 1.8f},
            palette::kOrange.WithAlpha(0.6f));
    AddIcon(star, Icon::Star, {anchor::kCentre, {0, 0}, kStarSize}, theme::kAccent);
    auto& animator = slot.Add<Animator>(StarStates(index == 0));
    animator.realTime = true;
    return animator;
}

}  // namespace

void AddWantedStars(UiRect& hud, const CityRules& rules) {
    // Under the money and the weapon.
    UiRect& row = AddArea(hud, "Stars", {anchor::kTopRight, {-theme::kMargin, -180}, kPlateSize});
    rules.hub.Stars = row.Owner();
    auto& police = *rules.hub.Owner().Get<Corvane::PoliceManager>();
    // Added in order, so that the first star added is the one that brings the plate.
    for (int i = 0; i < kStarCount; ++i) police.UIStars.emplace_back(AddStar(row, i));
}

}  // namespace content
