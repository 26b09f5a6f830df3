#pragma once

#include "game/Prelude.h"

/// The camera that follows the player's car. The view and the ear are on or below its object.
class CarCamera : public Component {
public:
    Ref<Object> target;

    void SetOn(bool on);
};
