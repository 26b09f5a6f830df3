/*
 * Derives the minute of the day from the time since the scene loaded and drives everything else
 * from it. Each frame runs the day branch or the night branch, and the branch that passes its last
 * hour calls SetDay, which flips `sun` and swaps lights, stars and emission together. The sky's
 * offset follows the minute directly, whichever branch ran.
 */
#include "game/world/SkyCycle.h"

#include "game/Show.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

namespace {

constexpr float kMinutesPerHour = 60;
constexpr float kMinutesPerDay = 24 * kMinutesPerHour;
constexpr float kNoonMinute = kMinutesPerDay / 2;
constexpr float kShortestMinuteSeconds = 0.01f;
// Of the sky's texture, in widths.
constexpr float kMidnightOffset = 0.5f;
constexpr float kOffsetStepsPerWidth = 1000;

// Hours of the day.
constexpr float kMoonStartsToSet = 4;
constexpr float kDawn = 6;
constexpr float kLatestDawn = 7;
constexpr float kSunIsHigh = 10;
constexpr float kSunStartsToSet = 16;
constexpr float kDusk = 20;
constexpr float kMoonIsHigh = 22;

}  // namespace

void SkyCycle::OnStart() {
    if (const auto sky = Owner().Get<Renderer>()) skyMat = sky->SharedMaterial();
    SetEmission(0);
    // OnFrame divides by this value, and it is public, so OnFrame repeats the check in case it
    // becomes zero later.
    if (secondsPerMinute == 0) {
        Log::Error("Error! Can't have a time of zero, changed to 0.01 instead.");
        secondsPerMinute = kShortestMinuteSeconds;
    }
}

void SkyCycle::OnFrame() {
    if (secondsPerMinute == 0) secondsPerMinute = kShortestMinuteSeconds;
    // At the default 0.625 seconds a minute, a day lasts 1440 * 0.625 = 900 seconds. Adding 720
    // makes the first frame noon.
    smoothMin = Repeat(Clock::SinceSceneLoad() / secondsPerMinute + kNoonMinute, kMinutesPerDay);
    const float hour = smoothMin / kMinutesPerHour;
    if (sun) RunDay(hour);
    // Tests `sun` anew, so the frame in which RunDay ends the day already runs the night.
    if (!sun) RunNight(hour);
    ScrollSky();
}

void SkyCycle::RunDay(float hour) {
    if (hour > kDawn && hour < kSunIsHigh) RaiseSun(InverseLerp(kDawn, kSunIsHigh, hour));
    // At 18 the sun is halfway down: 1 - (18 - 16) / (20 - 16) = 0.5.
    if (hour > kSunStartsToSet) RaiseSun(1 - InverseLerp(kSunStartsToSet, kDusk, hour));
    if (hour > kDusk) SetDay(false);
}

void SkyCycle::RunNight(float hour) {
    if (hour > kDusk) Raise(*moonTilt, InverseLerp(kDusk, kMoonIsHigh, hour));
    if (hour <= kMoonStartsToSet || hour >= kLatestDawn) return;
    Raise(*moonTilt, 1 - InverseLerp(kMoonStartsToSet, kDawn, hour));
    if (hour > kDawn) SetDay(true);
}

void SkyCycle::SetDay(bool day) {
    sun = day;
    Show(moonTilt, !day);
    Show(sunTilt, day);
    Show(stars, !day);
    SetEmission(day ? 0 : 1);
}

void SkyCycle::SetEmission(float emission) {
    for (const MaterialPtr& material : builds) material->SetFloat("_Emission", emission);
}

void SkyCycle::Raise(Object& pivot, float height) const {
    // `at` throws unless there are two way points.
    pivot.SetRotation(Lerp(wayPoints.at(0)->Rotation(), wayPoints.at(1)->Rotation(), height));
}

void SkyCycle::RaiseSun(float height) {
    lightSun->intensity = Lerp(minIntensity, maxIntensity, height);
    Raise(*sunTilt, height);
}

void SkyCycle::ScrollSky() {
    // Minute 0 gives (1 + 1) / 2 * 0.5 = 0.5, minute 360 gives 0.25 and minute 720 gives 0, with
    // no jump at midnight.
    texOffset = (std::cos(smoothMin / kMinutesPerDay * 2 * kPi) + 1) / 2 * kMidnightOffset;
    const auto steps = static_cast<float>(RoundToInt(texOffset * kOffsetStepsPerWidth));
    if (skyMat) skyMat->textureOffset = {steps / kOffsetStepsPerWidth, 0};
}
