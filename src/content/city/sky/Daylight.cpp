#include "content/city/sky/Daylight.h"

#include "content/city/sky/SkyColors.h"
#include "game/world/SkyCycle.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"

namespace content {
namespace {

constexpr float kNoonMinute = 720;
// The headings of the light, which comes from the opposite side.
constexpr float kRisingYaw = -70;
constexpr float kSettingYaw = 78;
constexpr float kHorizonPitch = -4;
/// Lower light would leave the streets dark, and throw endless shadows.
constexpr float kLowestLightPitch = 20;
/// Below this pitch the light fades, so that it does not jump from the sun to the moon.
constexpr float kFullLightPitch = 4;
constexpr float kSunShare = 0.48f;

}  // namespace

void Daylight::OnStart() {
    cycle = Owner().Get<SkyCycle>();
}

void Daylight::OnLateFrame() {
    ChooseHorizon();
    AimLight();
    Tint();
    for (const Ref<Object>& lights : nightLights) lights->SetActive(!cycle->sun);
}

void Daylight::ChooseHorizon() const {
    const bool setting = cycle->sun == (cycle->smoothMin >= kNoonMinute);
    cycle->wayPoints[0]->SetRotation(Euler(kHorizonPitch, setting ? kSettingYaw : kRisingYaw, 0));
}

void Daylight::AimLight() const {
    const Vec3 angles = (cycle->sun ? cycle->sunTilt : cycle->moonTilt)->EulerAngles();
    const float pitch = DeltaAngle(0, angles.x);
    cycle->lightSun->Owner().SetRotation(Euler(std::max(pitch, kLowestLightPitch), angles.y, 0));
    const float risen = InverseLerp(kHorizonPitch, kFullLightPitch, pitch);
    Environment::Current().sunShare = kSunShare * risen;
    sunGlow->color.a = risen;
}

void Daylight::Tint() const {
    const float lateness = cycle->texOffset * 2;
    const city::SkyColors colors = city::SkyColorsAt(lateness);
    Environment& environment = Environment::Current();
    environment.skyLight = colors.skyLight;
    environment.groundLight = colors.groundLight;
    environment.hazeColor = colors.horizon;
    cycle->lightSun->color = colors.sunlight;
    clouds->color = colors.cloud;
    stars->color.a = InverseLerp(0.74f, 0.86f, lateness);
}

}  // namespace content
