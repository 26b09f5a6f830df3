#pragma once

#include <optional>

#include "game/Prelude.h"

namespace Corvane {

/// Remembers in which of the live counts its object stands, so that a count falls only for what
/// raised it, and only once. Whatever is destroyed leaves its count by itself.
class Headcount : public Component {
public:
    /// `currentHumans` and `currentVehicles` of the GameManager, and `curPolice` and
    /// `curPoliceCars` of the PoliceManager.
    enum class Of { Humans, Vehicles, Police, PoliceCars };

    static void Join(Object& object, Of count);
    /// Does nothing for an object that is not counted.
    static void Leave(const Object& object);

    /// Empty while the object stands in none of the counts.
    std::optional<Of> CountedAs() const { return countedAs; }

    void OnDestroy() override { MoveTo(std::nullopt); }

private:
    void MoveTo(std::optional<Of> count);

    std::optional<Of> countedAs;
};

}  // namespace Corvane
