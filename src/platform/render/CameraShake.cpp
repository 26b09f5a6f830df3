/*
 * Adds fading sine waves on top of an object's local pose. `Once` gives the same shake to every
 * component in the shared `Shakers` list, which enabling and disabling keep up to date. Each late
 * frame first takes off the last offset, then ages the shakes, drops the finished ones and applies
 * the sum of the rest, so that offsets don't pile up.
 */
#include "platform/render/CameraShake.h"

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

constexpr Vec3 kDegreesPerMagnitude{0.6f, 0.5f, 0.4f};
constexpr float kMetresPerMagnitude = 0.012f;
/// Radians per second for each unit of roughness. Unrelated rates keep the path from repeating.
constexpr Vec3 kSlowRates{5.3f, 4.1f, 3.4f};
constexpr Vec3 kFastRates{11.9f, 13.7f, 9.2f};
constexpr float kFastShare = 0.35f;
constexpr float kPhaseStep = 2.4f;

struct Shakers : System {
    std::vector<CameraShake*> live;
    float nextPhase = 0;
};

}  // namespace

void CameraShake::Once(float magnitude, float roughness, float fadeInSeconds,
                       float fadeOutSeconds) {
    Shakers& shakers = World::Use<Shakers>();
    // Steps the phase so that shakes started together don't swing in unison: from 0 it goes to
    // 2.4, 4.8, then 7.2 - 6.28 = 0.92.
    shakers.nextPhase = Repeat(shakers.nextPhase + kPhaseStep, 2 * kPi);
    for (CameraShake* shaker : shakers.live) {
        shaker->shakes.push_back(
            {magnitude, roughness, fadeInSeconds, fadeOutSeconds, shakers.nextPhase});
    }
}

void CameraShake::OnEnable() {
    World::Use<Shakers>().live.push_back(this);
}

void CameraShake::OnLateFrame() {
    ReturnToRest();
    for (Shake& shake : shakes) shake.age += Clock::Delta();
    // With `fadeOut` 0 a shake goes as its fade-in ends, so `Swing` never meets an empty fade-out
    // range.
    std::erase_if(shakes,
                  [](const Shake& shake) { return shake.age >= shake.fadeIn + shake.fadeOut; });
    if (shakes.empty()) return;

    Vec3 swing{0};
    for (const Shake& shake : shakes) swing += shake.Swing();
    rest = {Owner().LocalPosition(), Owner().LocalRotation()};
    const Vec3 shift = rest.rotation * Vec3{swing.z, swing.y, 0} * kMetresPerMagnitude;
    Owner().SetLocalPose(
        {rest.position + shift, rest.rotation * Euler(swing * kDegreesPerMagnitude)});
    // Read back from the object, because `ReturnToRest` compares positions exactly.
    shaken = Pose{Owner().LocalPosition(), Owner().LocalRotation()};
}

void CameraShake::OnDisable() {
    std::erase(World::Use<Shakers>().live, this);
    shakes.clear();
    ReturnToRest();
}

void CameraShake::ReturnToRest() {
    if (!shaken) return;
    // What somebody else has set since is the new rest.
    if (Owner().LocalPosition() == shaken->position) Owner().SetLocalPosition(rest.position);
    if (Approximately(Owner().LocalRotation(), shaken->rotation)) {
        Owner().SetLocalRotation(rest.rotation);
    }
    shaken.reset();
}

Vec3 CameraShake::Shake::Swing() const {
    // With fades of 0.2 and 1, strength is 0.5 at age 0.1 and again at 0.7. A `fadeIn` of 0 skips
    // the division.
    const float strength =
        age < fadeIn ? age / fadeIn : SmoothStep(1, 0, InverseLerp(fadeIn, fadeIn + fadeOut, age));
    const float time = age * roughness;
    const Vec3 wave = glm::mix(glm::sin(kSlowRates * time + phase),
                               glm::sin(kFastRates * time - phase), kFastShare);
    return wave * (magnitude * strength);
}

}  // namespace platform
