/*
 * Assembles the game's cameras: the on-foot rig with its vehicle counterpart, a separate car
 * camera and the intro's flight. The on-foot rig is a chain of nested objects, and the vehicle
 * camera is a second component that steers the same chain. `AddCityCamera` gives the on-foot and
 * car views the same lens, listener, shake and culling. The intro has its own camera, moved by an
 * animation track that calls `FlyIntro` with its progress.
 */
#include "content/templates/CameraRig.h"

#include "character/control/ControlNames.h"
#include "content/city/Places.h"
#include "content/templates/PlayerValues.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundListener.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/render/LayerCulling.h"
#include "platform/wheels/CarCamera.h"
#include "vehicles/camera/VehicleCamera.h"

namespace content {
namespace {

// Feeds more than the on-foot handler: the resting offsets of the nested objects, the field of
// view of the other cameras and the end of the intro flight all come from here, so a change moves
// them together.
constexpr Corvane::CameraValues kOnFoot{.turnSmooth = 0.03f,
                                        .moveSpeed = 22,
                                        .aimSpeed = 30,
                                        .minAngle = -70,
                                        .maxAngle = 60,
                                        .normalZ = -3.3f,
                                        .normalX = 0.5f,
                                        .aimZ = -1.7f,
                                        .aimX = 0.65f,
                                        .normalY = 1.7f,
                                        .crouchY = 1.25f,
                                        .scopeZ = 0.4f,
                                        .scopeX = 0.2f,
                                        .scopeY = 1.6f,
                                        .normalFOV = 58,
                                        .scopeFOV = 14,
                                        .runningFOV = 68};

constexpr float kHorizonMetres = 2500;
constexpr float kIntroSeconds = 8;

/// Lifts its object out of the water: the sea has no underside, and stops no camera.
class KeepAboveSea final : public Component {
    void OnLateFrame() override {
        constexpr float kLowest = city::kSeaLevel + 0.5f;
        // Starts from the parent's place each frame rather than its own, so the lift vanishes as
        // soon as the parent is high enough. Only the height differs from the parent's.
        const Vec3 place = Owner().Parent()->Position();
        Owner().SetPosition({place.x, std::max(place.y, kLowest), place.z});
    }
};

/// The intro's camera comes in over the pier, rounds the towers and settles behind the hero.
struct IntroPath {
    std::array<Vec3, 4> eye;
    std::array<Vec3, 4> target;
};

IntroPath IntroFlight() {
    const Pose home = places::kHome.ToPose();
    const Vec3 shoulder =
        home.position + home.rotation * Vec3{kOnFoot.normalX, kOnFoot.normalY, kOnFoot.normalZ};
    const Vec3 ahead = home.rotation * kForward;
    // The flight passes through the first and last points, while the middle two only pull on it.
    // The third eye point lies 70 behind and 22 above the shoulder, so the camera arrives from
    // there. The target's last two points are equal, which lets the aim come to rest at the end.
    return {{Vec3{-90, 120, -400}, Vec3{-330, 130, -200}, shoulder - ahead * 70.0f + kUp * 22.0f,
             shoulder},
            {Vec3{40, 20, 0}, Vec3{20, 40, 0}, shoulder + ahead * 90.0f, shoulder + ahead * 90.0f}};
}

Vec3 AlongCurve(const std::array<Vec3, 4>& points, float t) {
    const auto bend = [t](Vec3 a, Vec3 b, Vec3 c) { return Lerp(Lerp(a, b, t), Lerp(b, c, t), t); };
    // Blending the two bends gives a cubic curve: at `t` = 0.5 the points weigh 1/8, 3/8, 3/8 and
    // 1/8.
    return Lerp(bend(points[0], points[1], points[2]), bend(points[1], points[2], points[3]), t);
}

void FlyIntro(Object& camera, float t) {
    const IntroPath path = IntroFlight();
    // Position comes first, because the direction to the target depends on where the camera
    // stands. Nothing is kept between calls, so any `t` can be shown in any order.
    camera.SetPosition(AlongCurve(path.eye, t));
    camera.LookAt(AlongCurve(path.target, t));
}

void AddVehicleCamera(const Corvane::CameraHandler& onFoot) {
    auto& rig = onFoot.Owner().Add<Corvane::VehicleCamera>();
    // Starts disabled because it holds the same pivot, distance and camera objects as the on-foot
    // handler, and both would move them.
    rig.SetEnabled(false);
    rig.pivot = onFoot.pivot;
    rig.camTrans = onFoot.camTrans;
    rig.camObst = onFoot.camObst;
    rig.cam = onFoot.mainCamera;
    rig.lineOfSightMask = MaskOf(layers::kDefault);
    rig.smooth = 0.22f;
    rig.damping = 0.12f;
}

}  // namespace

Camera& AddCityCamera(Object& object) {
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = kOnFoot.normalFOV;
    // The same distance is given to the "Back" layer below; if one were shorter, it would cut the
    // backdrop off early.
    camera.farPlane = kHorizonMetres;
    camera.cullingMask = kCityView;
    object.Add<SoundListener>();
    object.Add<CameraShake>();
    // The settings give all but "Back" their distance.
    object.Add<LayerCulling>().entries = {{"Default", layers::kDefault},
                                          {"Props", layers::kProps},
                                          {"Humans", layers::kHumans},
                                          {"Loose bodies", layers::kLooseBodies},
                                          {"Vehicles", layers::kVehicles},
                                          {"Zones", layers::kZones},
                                          {"Back", layers::kBack, kHorizonMetres}};
    return camera;
}

Corvane::CameraHandler& AddCameraRig(Scene& scene) {
    auto& rig = scene.Add("Camera rig").Add<Corvane::CameraHandler>();
    // Each nested object carries one offset: the pivot sideways and up, the next the distance
    // back, then the pull-in and the lift above the sea. The camera at the end inherits them all,
    // so each can change without overwriting another.
    rig.pivot = rig.Owner().AddChild("Pivot", {kOnFoot.normalX, kOnFoot.normalY, 0});
    rig.camTrans = rig.pivot->AddChild("Distance", {0, 0, kOnFoot.normalZ});
    rig.camObst = rig.camTrans->AddChild("Pull-in");
    Object& holder = rig.camObst->AddChild("Above the sea");
    holder.Add<KeepAboveSea>();
    rig.mainCamera = AddCityCamera(holder.AddChild("Main camera"));
    rig.values = kOnFoot;
    rig.offsetSpeed = 1.5f;
    rig.radiusCheck = 0.25f;
    rig.xChange = -0.2f;
    rig.yChange = 0.2f;
    rig.normalMask = kCityView;
    // The scoped view is the normal one without the scope and player layers.
    rig.scopeMask = kCityView & ~MaskOf(layers::kScope, layers::kPlayer);

    const PlayerValues& shared = PlayerValues::Shared();
    rig.isLeftPivot = shared.references.isLeftPivot;
    rig.isAiming = shared.references.isAiming;
    rig.isCrouching = shared.references.isCrouching;
    rig.isScope = shared.references.isScope;
    rig.grenadeVerticalAngleInput = shared.grenadeVerticalAngle;
    rig.grenadeHorizontalAngleInput = shared.grenadeHorizontalAngle;
    // Must follow the wiring above, as it copies the handler's object and camera references.
    AddVehicleCamera(rig);
    return rig;
}

CarCamera& AddCarCamera(Scene& scene) {
    auto& rig = scene.Add("Car camera").Add<CarCamera>();
    AddCityCamera(rig.Owner().AddChild("View"));
    rig.lookAxisX = Corvane::control::kLookX;
    rig.lookAxisY = Corvane::control::kLookY;
    return rig;
}

Animator& AddIntroRig(Scene& scene) {
    Object& rig = scene.Add("Intro rig");
    // Switched off before the camera and listener are added, so they do not compete with the
    // player's until the rig is activated.
    rig.SetActive(false);
    rig.Add<SoundListener>();
    auto& camera = rig.Add<Camera>();
    camera.fieldOfView = kOnFoot.normalFOV;
    camera.farPlane = kHorizonMetres;
    camera.cullingMask = kCityView;
    // The last key and the clip's length share one constant, so `t` reaches 1, and the camera the
    // hero's shoulder, just as the clip ends.
    const Track flight = Track::Float("", "flight", FlyIntro, {{0, 0}, {kIntroSeconds, 1}});
    return rig.Add<Animator>(MakeController(
        {.layers = {
             {.states = {{"Start", MakeClip({.seconds = kIntroSeconds, .tracks = {flight}})}}}}}));
}

}  // namespace content
