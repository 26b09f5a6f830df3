#pragma once

#include <optional>

#include "population/pools/PoolerForAI.h"

// The forces are numbered: 1 police, 2 SWAT, 3 the army. Any other number has no pool.

inline std::optional<PoolObjs> CrewPool(int force) {
    switch (force) {
        case 1: return PoolObjs::polices;
        case 2: return PoolObjs::swats;
        case 3: return PoolObjs::soldiers;
        default: return std::nullopt;
    }
}

inline std::optional<PoolObjs> PoliceVehiclePool(int force) {
    switch (force) {
        case 1: return PoolObjs::polVeh;
        case 2: return PoolObjs::swatVeh;
        case 3: return PoolObjs::soldVeh;
        default: return std::nullopt;
    }
}
