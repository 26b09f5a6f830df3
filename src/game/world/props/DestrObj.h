#pragma once

#include <string>

#include "game/Prelude.h"

/// A prop whose children fly apart when a vehicle enters its trigger.
class DestrObj : public Component {
public:
    /// The tag of the effect that it breaks with, if any.
    std::string obj;
    /// The effect is placed a metre higher.
    bool up = false;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool broken = false;
};
