#pragma once

#include "game/Prelude.h"

/// A trigger at the edge of the world, which holds whatever enters it inside.
class MapBlock : public Component {
public:
    bool X = false;  ///< It limits x; otherwise z.

    void OnTriggerStay(Collider& other) override;
};
