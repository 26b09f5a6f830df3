/*
 * Points the guidance arrow at its target and writes the distance, and animates three kinds of
 * marker a little each frame. RotateOnOff only stores the target and the state; OnLateFrame picks
 * the arrow by Minimap::isQuarn whenever it runs, so a change of view swaps arrows without another
 * call.
 */
#include "missions/guidance/NavigationArrow.h"

#include <fmt/format.h>

#include <cmath>

#include "game/Show.h"
#include "game/map/Minimap.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Corvane {
namespace {

/// A wobble leans at least this far from upright.
constexpr float kLeastRoll = 1;
constexpr float kRollPush = 1.5f;

Vec3 LocalPlace(const UiRect& rect) {
    return Vec3{rect.AnchoredPosition(), 0};
}

// Replaces the yaw alone, so pitch and roll come from `rotation`.
Quat WithYaw(Quat rotation, float yaw) {
    Vec3 angles = ToEuler(rotation);
    angles.y = yaw;
    return Euler(angles);
}

}  // namespace

std::string NavigationArrow::MetresText(float metres) {
    return fmt::format("{:02d} m", static_cast<long>(std::lround(metres)));
}

void NavigationArrow::OnCreate() {
    inst = this;
    if (meter) textMeters = meter->GetInChildren<Text>(Inactive::Include);
}

void NavigationArrow::OnDestroy() {
    // An instance that has since taken over `inst` is left in place.
    if (inst == this) inst = nullptr;
}

void NavigationArrow::RotateOnOff(Ref<Object> t, bool on) {
    if (on) {
        target = t;
        rotate = true;
        if (textMeters) textMeters->SetText("");
        Show(meter);
    } else {
        rotate = false;
        Hide(arrow);
        Hide(arrowQuarn);
        Hide(meter);
    }
}

void NavigationArrow::OnLateFrame() {
    // A target that has been cleared away leaves nothing to point at.
    if (!rotate || !target) return;
    const Ref<Object> inUse = Minimap::isQuarn ? arrowQuarn : arrow;
    const Ref<Object> other = Minimap::isQuarn ? arrow : arrowQuarn;
    if (!inUse) return;
    if (!inUse->IsActiveSelf()) {
        Show(inUse);
        Hide(other);
    }
    const Vec3 way = target->Position() - inUse->Position();
    // At zero distance there is no direction to look in, so the arrow keeps its last rotation.
    if (glm::length(way) > 0) inUse->SetRotation(LookRotation(way, kUp));
    if (textMeters) textMeters->SetText(MetresText(glm::length(way)));
}

// The resting place is recorded on the first enable only. Later ones return to it, as the arrow
// may have been disabled in mid-bob.
void Arrow::OnEnable() {
    if (!started) {
        started = true;
        rt = Owner().Get<UiRect>();
        if (rt) offset = LocalPlace(*rt);
    } else if (rt && offset != Vec3{0}) {
        rt->SetAnchoredPosition(Vec2{offset});
    }
    up = true;
}

void Arrow::OnFrame() {
    if (!rt || !upRT) return;
    const float f = Clock::RealDelta() * speed;
    const Vec3 place = LocalPlace(*rt);
    if (up) {
        const Vec3 top = LocalPlace(*upRT);
        rt->SetAnchoredPosition(Vec2{Lerp(place, top, f)});
        // Each step covers a share of what is left, so the arrow slows and may never quite arrive;
        // within 1 unit counts. Only y is compared, so `upRT` belongs above the resting place.
        if (top.y - LocalPlace(*rt).y < 1) up = false;
    } else {
        rt->SetAnchoredPosition(Vec2{Lerp(place, offset, f)});
        if (LocalPlace(*rt).y - offset.y < 1) up = true;
    }
}

void ArrowRotate::OnStart() {
    if (arrow && start) arrow->SetPosition(start->Position());
}

void ArrowRotate::OnFrame() {
    if (!arrow || !start || !end) return;
    const float dt = Clock::Delta();
    arrow->SetRotation(AngleAxis(dt * speedRot, Owner().Up()) * arrow->Rotation());
    const Vec3 goal = change ? start->Position() : end->Position();
    arrow->SetPosition(MoveTowards(arrow->Position(), goal, dt * speedPos));
    // The exact comparison relies on MoveTowards landing on the goal itself.
    if (arrow->Position() == goal) change = !change;
}

void ArrowWiggle::OnFrame() {
    const float dt = Clock::Delta();
    t2 += dt * idleLiftSpeed;
    if (t2 > 1) t2 = 0;
    Vec3 place = Owner().LocalPosition();
    place.y = idleLift.Evaluate(t2) + kLiftFoot;
    Owner().SetLocalPosition(place);

    const Quat current = Owner().LocalRotation();
    // `t1` starts at 2, so the first frame already chooses a wobble.
    if (t1 > 1) {
        t1 = 0;
        float r = wobbles.Float(1.5f, 2);
        const bool was = change;
        change = !change;
        if (was) r = -r;
        wobbles = RandomGenerator(
            static_cast<std::uint64_t>(Owner().Id() + static_cast<std::int64_t>(Clock::RealNow())));
        float z = wobbles.Float(-3, 3);
        // Small leans are pushed outwards: 0.4 becomes 1.9, and -0.4 becomes -1.9.
        if (std::abs(z) < kLeastRoll) z += z > 0 ? kRollPush : -kRollPush;
        offsetRot = current;
        wiggleQuat = Euler(r - 3, 0, z);
    } else {
        const float yaw = ToEuler(current).y;
        const Quat goal = WithYaw(wiggleQuat, yaw);
        // Both ends of the blend take the present yaw, so a turn made elsewhere is not undone by
        // the wobble.
        offsetRot = WithYaw(offsetRot, yaw);
        t1 += dt * wiggleSpeed;
        Owner().SetLocalRotation(Slerp(offsetRot, goal, idleWiggleUpCurve.Evaluate(t1)));
    }
}

}  // namespace Corvane
