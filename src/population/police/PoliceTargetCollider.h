#pragma once

#include "game/Prelude.h"

namespace Corvane {

class PoliceCarForSale;

/// The station's sale spot. It brakes a sale car, and sells it once it has slowed.
class PoliceTargetCollider : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    Sequence BrakeAndSell(Ref<PoliceCarForSale> forSale);

    bool inside = false;  ///< A sale is in progress.
};

}  // namespace Corvane
