#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// A light bar: two flares that pulse against each other. The siren is the source on its object.
class PoliceLight : public Component {
public:
    Ref<Flare> blue;
    Ref<Flare> red;
    float speed = 3;
    /// It is on.
    bool work = false;

    void LightOnOff();
    void LightOff();

    void OnStart() override;
    void OnFrame() override;

private:
    bool change = false;  ///< Blue is fading out.
};

}  // namespace Corvane
