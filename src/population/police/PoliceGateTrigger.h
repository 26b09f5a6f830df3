#pragma once

#include "game/Prelude.h"

namespace Corvane {

class PoliceCarForSale;

/// Opens the station's gate for a sale car, and shuts it when that backs out, or when the player
/// leaves after the sale. Its object is a child of the station's, on the line of the gate.
class PoliceGateTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool HasGoneIn(const Object& body) const;

    /// The sale car that was last seen at the gate.
    Ref<PoliceCarForSale> car;
    bool carInTrig = false;
    bool carInStat = false;  ///< It has gone through into the yard.
    bool close = false;      ///< The gate is to shut behind the player.
};

}  // namespace Corvane
