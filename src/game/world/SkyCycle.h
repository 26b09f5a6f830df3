#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/render/Material.h"

/// Day and night on game time, starting at noon. It scrolls the material of the Renderer on its
/// object from offset 0 at noon to 0.5 at midnight.
class SkyCycle : public Component {
public:
    float secondsPerMinute = 0.625f;
    float maxIntensity = 1;
    float minIntensity = 0.6f;
    Ref<Object> sunTilt;
    Ref<Object> moonTilt;
    /// The rotation at the horizon, then the one high in the sky.
    std::vector<Ref<Object>> wayPoints;
    Ref<Light> lightSun;
    Ref<Object> stars;
    /// Their emission is on at night.
    std::vector<MaterialPtr> builds;

    bool sun = true;      ///< It is day.
    float smoothMin = 0;  ///< The minute of the day.
    float texOffset = 0;

    void OnStart() override;
    void OnFrame() override;

private:
    void RunDay(float hour);
    void RunNight(float hour);
    void SetDay(bool day);
    void SetEmission(float emission);
    /// `height` is 0 at the horizon and 1 high in the sky.
    void Raise(Object& pivot, float height) const;
    void RaiseSun(float height);
    void ScrollSky();

    MaterialPtr skyMat;
};
