#pragma once

#include "game/Prelude.h"

/// Shows its object only on the Amazon market, or only on the others.
class AmazonSwitcher : public Component {
public:
    bool isAmazon = false;

    void OnStart() override;
};
