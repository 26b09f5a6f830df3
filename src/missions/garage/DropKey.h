#pragma once

#include "character/body/CharState.h"
#include "game/Prelude.h"

namespace Corvane {

/// Carried by a character who holds a car's key, beside his StatesManager. It stays only while he
/// lives and is enabled, and drops nothing.
class DropKey : public Component {
public:
    Ref<Object> car;

    void OnCreate() override;
    void OnDisable() override;

private:
    void OnDeath(Fraction fract);
};

}  // namespace Corvane
