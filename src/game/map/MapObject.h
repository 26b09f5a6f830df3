#pragma once

#include "game/Prelude.h"

namespace Corvane {
class Minimap;
}

/// Puts its object on the map. Disabling it leaves the icon there.
class MapObject : public Component {
public:
    explicit MapObject(int id = 0) : ID(id) {}

    int ID;  ///< Of the icon.

    void Register();

    void OnEnable() override { Register(); }
    void OnStart() override { Start(RegisterLate()); }
    void OnDestroy() override;

private:
    /// Loading the profile clears the map in the first frame.
    Sequence RegisterLate();

    Ref<Corvane::Minimap> minimap;
};
