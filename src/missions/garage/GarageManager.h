#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Corvane {

/// Remembers which of the city's parked cars have been sold or wrecked, so that they stay gone.
/// One to a scene.
class GarageManager : public Component {
public:
    static inline Ref<GarageManager> instante;

    /// A car's place in the list is its slot in the save, so new ones go at the end.
    std::vector<Ref<Object>> garageCars;

    /// Marks the car as gone for good, if it is listed.
    void DestroyCar(Ref<Object> car);
    /// Brings every listed car back from the next load on.
    void ResetPoliceCar();

    void OnCreate() override;
};

}  // namespace Corvane
