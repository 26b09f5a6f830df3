#pragma once

#include "game/Prelude.h"

class AIVehicle;

namespace Corvane {

/// A vehicle's health bar, which goes from green over yellow to red.
class CarHP : public Component {
public:
    Ref<Image> hp;
    /// Without one the bar stays as it is.
    Ref<AIVehicle> car;

    void OnFrame() override;
};

}  // namespace Corvane
