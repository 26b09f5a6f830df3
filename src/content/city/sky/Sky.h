#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/render/Material.h"

namespace content {

/// What the sky switches on at night.
struct NightLights {
    /// Their emission goes on.
    std::vector<MaterialPtr> materials;
    std::vector<Ref<Object>> objects;
};

/// For `SceneDefinition::preparations`.
void PrepareSky();

/// Adds the sky with its cycle of day and night. Returns the sunlight.
Light& BuildSky(Scene& scene, NightLights nightLights);

}  // namespace content
