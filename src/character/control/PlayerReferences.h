#pragma once

#include <memory>
#include <string>

#include "game/Prelude.h"

namespace Corvane {

/// A live value that components share without knowing each other.
template <class T>
struct Variable {
    T value{};
};

using BoolVariable = Variable<bool>;
using FloatVariable = Variable<float>;
using IntVariable = Variable<int>;
using StringVariable = Variable<std::string>;

struct Vector2Variable : Variable<Vec2> {
    void Apply(Vec2 v) { value += v; }
    void Apply(const Vector2Variable& v) { value += v.value; }
};

/// What the player's input, camera, weapons and crosshair tell one another.
struct PlayerReferences {
    std::shared_ptr<BoolVariable> isAiming = std::make_shared<BoolVariable>();
    std::shared_ptr<BoolVariable> isScope = std::make_shared<BoolVariable>();
    std::shared_ptr<BoolVariable> isLeftPivot = std::make_shared<BoolVariable>();
    std::shared_ptr<BoolVariable> isCrouching = std::make_shared<BoolVariable>();
    /// The size that the crosshair heads for, in canvas units.
    std::shared_ptr<Vector2Variable> targetSpread = std::make_shared<Vector2Variable>();

    void Init() {
        constexpr Vec2 kFirstSpread{80, 80};
        isAiming->value = isLeftPivot->value = isCrouching->value = false;
        targetSpread->value = kFirstSpread;
    }
};

}  // namespace Corvane
