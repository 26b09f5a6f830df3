#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/render/Texture.h"

namespace content::city {

struct MapIcons {
    /// It points up.
    Sprite player;
    Sprite policeRadius;
    Sprite enemy;
    Sprite mission;
    Sprite save;
    Sprite objective;
    Sprite garage;
    Sprite cashMachine;
    Sprite tank;
    Sprite partner;
    Sprite policeStation;
    Sprite jetpack;
    /// In the order of the kinds of mission. They are white, since the next one is tinted red.
    std::vector<Sprite> missionStarts;
};

/// Painted on first use. Any thread may ask for them.
const MapIcons& SharedMapIcons();

}  // namespace content::city
