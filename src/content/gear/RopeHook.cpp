#include "content/gear/RopeHook.h"

#include "character/rope/Harpoon.h"
#include "content/art/Palette.h"
#include "content/sound/AudioService.h"
#include "content/sound/Sounds.h"
#include "content/weapons/Gunsmith.h"
#include "content/weapons/WeaponShapes.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Painter.h"

namespace content {
namespace {

/// From this height, the reach for a grab is measured from his middle.
constexpr Vec3 kMount{0, 1.9f, 0};
/// A pull from a standstill ends at once at any wall within 5 m, with him still on the ground.
/// Grabbing reaches just further, which leaves no distance at which the button seems to fail.
constexpr float kGrabMetres = 5.05f;

/// A spike with three claws that bend back. It is large, to be seen from across a street.
MeshPtr BuildGrapple() {
    Gunsmith hook;
    hook.Turned(palette::kOrange, 0, {{-34, 2}, {-31, 4.4f}, {-22, 4.4f}, {-19, 2.4f}})
        .Turned(palette::kConcrete, 0, {{-20, 2.2f}, {-4, 2.2f}, {-2, 4.6f}, {10, 0}});
    for (const float roll : {0.0f, 120.0f, 240.0f}) {
        hook.Builder().Push(Vec3{0}, Euler(0, 0, roll));
        hook.Plate(palette::kSteel, {{-8, 1}, {-1, 1}, {-3, 13}, {-10, 20}, {-24, 22}, {-11, 14}},
                   2.6f);
        hook.Builder().Pop();
    }
    return hook.Finish();
}

/// An orange cord with dark edges, which shows against any wall and the sky.
TexturePtr PaintCord() {
    Painter painter{{4, 16}, palette::kBark.Shaded(0.6f)};
    painter.Box({0, 3}, {4, 10})
        .Fill(palette::kOrange)
        .Box({0, 8}, {4, 3})
        .Fill(palette::kLampGlow);
    return painter.Finish();
}

}  // namespace

Corvane::Harpoon& AddRopeHook(Object& hero, Object& hand) {
    Object& mount = hero.AddChild("Rope hook", kMount);
    AddFlatSource(mount, mixer::kEffects, Clip(Sound::RopePullLoop)).loop = true;

    auto& rope = mount.Add<LineRenderer>(
        MakeMaterial({.texture = PaintCord(), .lit = false, .twoSided = true}));
    rope.width = 0.045f;
    rope.SetEnabled(false);
    Object& hook = mount.AddChild("Hook");
    hook.Add<MeshRenderer>(BuildGrapple(), GearMaterial());
    hook.SetActive(false);

    auto& harpoon = mount.Add<Corvane::Harpoon>();
    harpoon.rope = rope;
    harpoon.hook = hook;
    harpoon.hand = hand;
    harpoon.startHook = Clip(Sound::RopeThrow);
    harpoon.mask = MaskOf(layers::kDefault, layers::kHumans, layers::kVehicles);
    harpoon.range = 110;
    harpoon.raduisActiveClimb = kGrabMetres;
    harpoon.waitAnimTime = 0.22f;
    harpoon.hookSpeed = 150;
    harpoon.speedBack = 260;
    harpoon.speedBackWithObj = 70;
    harpoon.humanForce = 55;
    harpoon.carForce = 37;
    return harpoon;
}

}  // namespace content
