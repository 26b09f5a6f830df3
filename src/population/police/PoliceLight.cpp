/*
 * Switches the flares and the siren together. While on, each frame moves blue's brightness between
 * two limits and sets red from it.
 */
#include "population/police/PoliceLight.h"

#include "platform/audio/SoundSource.h"
#include "platform/render/Flare.h"

namespace Corvane {
namespace {

constexpr float kFirstBlue = 0.9f;
constexpr float kFirstRed = 0.2f;
constexpr float kBrightest = 0.6f;
constexpr float kDimmest = 0.1f;

}  // namespace

void PoliceLight::LightOnOff() {
    // The pulse begins at blue 0.9, above the upper limit, so blue has to fade first.
    change = true;
    if (work) {
        LightOff();
        return;
    }
    work = true;
    Owner().Get<SoundSource>()->Play();
    blue->brightness = kFirstBlue;
    red->brightness = kFirstRed;
}

void PoliceLight::LightOff() {
    work = false;
    Owner().Get<SoundSource>()->Stop();
    blue->brightness = red->brightness = 0;
}

void PoliceLight::OnStart() {
    // A bar that is already on at the start is left as it is.
    if (!work) LightOff();
}

void PoliceLight::OnFrame() {
    if (!work) return;
    if (blue->brightness > kBrightest) change = true;
    if (blue->brightness < kDimmest) change = false;
    blue->brightness += (change ? -speed : speed) * Clock::Delta();
    // The two add up to 0.7: blue at 0.6 gives red 0.1.
    red->brightness = kBrightest + kDimmest - blue->brightness;
}

}  // namespace Corvane
