#pragma once

#include "game/Prelude.h"
#include "platform/render/Material.h"
#include "vehicles/helicopter/HeliRotorController.h"

namespace content {

/// On a helicopter: blurs its rotors as they speed up, and keeps its shadow and the dust that it
/// raises on whatever lies below. A pilot judges his landing by those two.
class Downwash : public Component {
public:
    Ref<Corvane::HeliRotorController> rotor;
    MaterialPtr blur;
    Ref<Object> shadow;
    Ref<ParticleSystem> dust;

    void OnLateFrame() override;
};

}  // namespace content
