#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// On the root of a car that the police station buys.
class PoliceCarForSale : public Component {
public:
    int moneyValue = 10000;
};

}  // namespace Corvane
