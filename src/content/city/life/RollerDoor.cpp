/*
 * Builds a roller door from one object per slat and from the animation clips that slide those
 * slats up and down. `Curtain` turns the look into a slat count, a pitch and a speed, and both the
 * placed slats and the clips take their positions from the same one, so the door rests just where
 * its clips begin. The clips reach the slats and the blocker by name, so the names of the child
 * objects and of the tracks must agree. The animator's bool "up" then drives everything.
 */
#include "content/city/life/RollerDoor.h"

#include <fmt/format.h>

#include <cmath>

#include "content/art/Palette.h"
#include "content/city/life/Fixtures.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

using namespace palette;

constexpr float kSlatMetres = 0.3f;
constexpr float kSlatDepth = 0.06f;
/// The slats run this far into the rails at each side.
constexpr float kRailOverlap = 0.08f;
constexpr float kReverseSeconds = 0.25f;

std::string SlatName(int slat) {
    return fmt::format("Slat {}", slat);
}

/// Counted from the top. A whole number of slats fills the opening.
struct Curtain {
    int slats;
    float pitch;
    float height;
    float speed;  ///< Metres a second.

    // `pitch` reads `slats`, so `slats` must stay declared before it. An opening 2.5 m high gives
    // round(8.33) = 8 slats of 0.3125 m, and at 1.5 seconds a speed of 1.67 m/s. The lower limit
    // of 1 keeps a very low opening from dividing by zero; `rollSeconds` has no such guard and
    // must be above zero.
    explicit Curtain(const RollerDoorLook& look)
        : slats(std::max(1, static_cast<int>(std::round(look.size.y / kSlatMetres)))),
          pitch(look.size.y / slats),
          height(look.size.y),
          speed(look.size.y / look.rollSeconds) {}

    // The height of a slat's lower edge, as the meshes are built upwards from their origin. With 8
    // slats in 2.5 m, slat 0 hangs at 2.1875 and slat 7 at 0, on the sill.
    float Shut(int slat) const { return height - (slat + 1) * pitch; }
    /// When a slat passes the lintel, rising at `speed` from where it hangs shut.
    float SecondsToLintel(int slat) const { return (height - Shut(slat)) / speed; }
    float Seconds() const { return height / speed; }
};

MeshPtr SlatMesh(const RollerDoorLook& look, float pitch, Color paint) {
    MeshBuilder mesh;
    const float width = look.size.x + 2 * kRailOverlap;
    // The missing 6% of the pitch leaves a thin gap below the next slat, so the curtain reads as
    // separate pieces.
    mesh.Paint(paint).Box({0, pitch / 2, 0}, {width, pitch * 0.94f, kSlatDepth});
    // A rib along the middle of each slat catches the light.
    mesh.Paint(paint.Shaded(1.12f))
        .Box({0, pitch * 0.55f, -kSlatDepth / 2}, {width, pitch * 0.22f, 0.03f});
    mesh.Paint(paint.Shaded(0.7f)).Box({0, 0.01f, -kSlatDepth / 2}, {width, 0.03f, 0.02f});
    return mesh.Finish();
}

/// The bottom rail, with its hazard stripes, is the last slat.
MeshPtr BottomSlatMesh(const RollerDoorLook& look, float pitch) {
    MeshBuilder mesh;
    const float width = look.size.x + 2 * kRailOverlap;
    // The plain part covers 0.2 to 1.0 of the pitch, and the stripes below fill the rest down to
    // the sill.
    mesh.Paint(look.paint).Box({0, pitch * 0.6f, 0}, {width, pitch * 0.8f, kSlatDepth});
    constexpr int kStripes = 14;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        const float w = width / kStripes;
        mesh.Paint(stripe % 2 ? kInk : kCabYellow)
            .Box({(stripe + 0.5f) * w - width / 2, pitch * 0.1f, -0.005f},
                 {w, pitch * 0.2f, kSlatDepth + 0.02f});
    }
    return mesh.Finish();
}

void AddRails(Object& door, const RollerDoorLook& look) {
    MeshBuilder mesh;
    for (const float side : {-1.0f, 1.0f}) {
        // Each rail reaches 0.05 m into the opening and 0.09 m beyond it, which hides the slat
        // ends, as they stop at `kRailOverlap`.
        const float x = side * (look.size.x / 2 + 0.02f);
        mesh.Paint(kSteel).Box({x, look.size.y / 2, 0}, {0.14f, look.size.y, 0.16f});
    }
    ShowFixture(door.AddChild("Rails"), mesh);
}

constexpr std::string_view kBlocker = "Blocker";

ClipPtr StandingClip(const Curtain& curtain, bool up, bool blocks) {
    AnimationClip clip;
    // Without a blocker there is no child of that name for a track to act on.
    if (blocks) clip.tracks.push_back(Track::Active(std::string{kBlocker}, {{0, !up}}));
    for (int slat = 0; slat < curtain.slats; ++slat) {
        const float y = up ? curtain.height : curtain.Shut(slat);
        clip.tracks.push_back(Track::Position(SlatName(slat), {{0, Vec3{0, y, 0}}}));
    }
    return MakeClip(std::move(clip));
}

/// The curtain moves as one, each slat stopping once it is inside the wall.
ClipPtr RollingClip(const Curtain& curtain, bool up, float clearance) {
    AnimationClip clip;
    if (clearance > 0) {
        // The bottom slat starts at height 0, so its height over its speed gives the time: 2 m at
        // 1.67 m/s is 1.2 seconds. The limit keeps the key inside the clip when the clearance is
        // more than the opening's height.
        const float cleared = std::min(clearance / curtain.speed, curtain.Seconds());
        clip.tracks.push_back(
            Track::Active(std::string{kBlocker}, up ? Track::Keys<bool>{{0, true}, {cleared, false}}
                                                    : Track::Keys<bool>{{0, true}}));
    }
    const float total = curtain.Seconds();
    for (int slat = 0; slat < curtain.slats; ++slat) {
        const Vec3 shut{0, curtain.Shut(slat), 0};
        const Vec3 stowed{0, curtain.height, 0};
        // Upper slats have less far to go: with 8 slats in 1.5 seconds, slat 0 is stowed after
        // 0.1875 seconds and slat 7 only at the end.
        const float passes = curtain.SecondsToLintel(slat);
        Track::Keys<Vec3> keys;
        const auto key = [&](float seconds, Vec3 at) {
            // Keeps the key times strictly rising. The bottom slat travels for the whole clip, so
            // its waiting time is nil and two of its three keys would otherwise fall together.
            if (keys.empty() || seconds > keys.back().seconds) keys.push_back({seconds, at});
        };
        if (up) {
            key(0, shut);
            key(passes, stowed);
            key(total, stowed);
        } else {
            // The mirror of rolling up: each slat waits at the lintel until the ones below it have
            // gone ahead, and all arrive together at `total`.
            key(0, stowed);
            key(total - passes, stowed);
            key(total, shut);
        }
        // Linear motion keeps moving slats exactly one pitch apart. Easing would pull them apart,
        // since each has its own start or end time.
        clip.tracks.push_back(
            Track::Position(SlatName(slat), std::move(keys), Track::Motion::Linear));
    }
    clip.seconds = total;
    return MakeClip(std::move(clip));
}

}  // namespace

Animator& AddRollerDoor(Object& parent, Vec3 sill, const RollerDoorLook& look) {
    Object& door = parent.AddChild("Roller door", sill);
    const Curtain curtain{look};
    const MeshPtr slatMesh = SlatMesh(look, curtain.pitch, look.paint);
    const MeshPtr bottomMesh = BottomSlatMesh(look, curtain.pitch);
    for (int slat = 0; slat < curtain.slats; ++slat) {
        Object& piece = door.AddChild(SlatName(slat), kUp * curtain.Shut(slat));
        const bool bottom = slat == curtain.slats - 1;
        piece.Add<MeshRenderer>(bottom ? bottomMesh : slatMesh, MakeMaterial({}));
    }
    AddRails(door, look);
    const bool blocks = look.clearance > 0;
    if (blocks) {
        door.AddChild(std::string{kBlocker})
            .Add<BoxCollider>(Vec3{look.size, 0.2f}, kUp * (look.size.y / 2));
    }

    const AnimatorState shut{
        "Shut", StandingClip(curtain, false, blocks), {{"Rolling up", {Condition::On("up")}, 0}}};
    const AnimatorState rollingUp{"Rolling up",
                                  RollingClip(curtain, true, look.clearance),
                                  {{"Rolling down", {Condition::Off("up")}, kReverseSeconds}}};
    // No transition leads back to "Shut". A lowered door rests in this state, whose last keys are
    // the same slat positions.
    const AnimatorState rollingDown{"Rolling down",
                                    RollingClip(curtain, false, look.clearance),
                                    {{"Rolling up", {Condition::On("up")}, kReverseSeconds}}};
    return door.Add<Animator>(MakeController(
        {.parameters = {"up"}, .layers = {{.states = {shut, rollingUp, rollingDown}}}}));
}

}  // namespace content
