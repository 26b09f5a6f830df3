#pragma once

#include "game/Prelude.h"
#include "platform/render/Material.h"

/// A building's looks by day and by night.
struct MaterialBuilds {
    Ref<MeshRenderer> renderer;
    MaterialPtr day;
    MaterialPtr night;
};
