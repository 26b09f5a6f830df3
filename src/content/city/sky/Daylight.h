#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/render/Material.h"

class SkyCycle;

namespace content {

/// Colours the light, the haze and the sky's furniture by the time of the SkyCycle on its object,
/// and aims the sunlight from the sun or the moon, whichever is up.
class Daylight : public Component {
public:
    MaterialPtr clouds;
    MaterialPtr stars;
    MaterialPtr sunGlow;
    /// Active while the windows are lit.
    std::vector<Ref<Object>> nightLights;

    void OnStart() override;
    void OnLateFrame() override;

private:
    /// The cycle knows one horizon, so that is moved to the east for a rising and west for a
    /// setting.
    void ChooseHorizon() const;
    void AimLight() const;
    void Tint() const;

    Ref<SkyCycle> cycle;
};

}  // namespace content
