#pragma once

#include "game/Prelude.h"
#include "platform/core/Curve.h"

namespace Corvane {

/// The HUD's guidance to a job's or a mission's next place: an arrow that points there, and the
/// distance to it. The walking view and the car camera each have an arrow of their own.
class NavigationArrow : public Component {
public:
    static inline Ref<NavigationArrow> inst;

    Ref<Object> arrow;
    Ref<Object> arrowQuarn;
    Ref<Object> target;
    /// Has a Text on it or below it.
    Ref<Object> meter;
    bool rotate = false;
    Ref<Text> textMeters;

    /// Points at `t`, or with `on` false hides the guidance.
    void RotateOnOff(Ref<Object> t, bool on);
    /// Whole metres, with at least two digits: "07 m".
    static std::string MetresText(float metres);

    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;
};

/// Bobs a UI arrow between where it stands and `upRT`, on real time, so also in menus.
class Arrow : public Component {
public:
    Ref<UiRect> upRT;
    Ref<UiRect> rt;
    Vec3 offset{0};
    float speed = 1;
    bool up = false;

    void OnEnable() override;
    void OnFrame() override;

private:
    bool started = false;
};

/// Spins a marker and carries it to and fro between two points.
class ArrowRotate : public Component {
public:
    Ref<Object> arrow;
    Ref<Object> start;
    Ref<Object> end;
    float speedRot = 90;
    float speedPos = 1;
    bool change = false;

    void OnStart() override;
    void OnFrame() override;
};

/// Lifts a marker and wobbles it from side to side.
class ArrowWiggle : public Component {
public:
    /// Its height over its parent at the foot of the lift.
    static constexpr float kLiftFoot = 0.73f;

    float t1 = 2;
    float t2 = 0;
    bool change = false;
    Quat wiggleQuat = kNoRotation;
    Quat offsetRot = kNoRotation;
    float wiggleSpeed = 0.6f;
    float idleLiftSpeed = 0.2f;
    Curve idleWiggleUpCurve{{0, 0}, {1, 1}};
    Curve idleLift{{0, 0}, {0.5f, 0.3f}, {1, 0}};

    void OnFrame() override;

private:
    /// Its own, seeded anew for each wobble from the marker and the clock, so that markers side by
    /// side wobble apart. The rules' generator is not touched: a marker's look must not repeat
    /// what they draw next.
    RandomGenerator wobbles{0};
};

}  // namespace Corvane
