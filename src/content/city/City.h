#pragma once

#include <functional>
#include <vector>

#include "game/Prelude.h"
#include "platform/render/Material.h"

namespace content {

/// The fixed part of the city in a scene: ground, shores and buildings.
struct City {
    Object& root;
    /// Their windows and signs light up as `Material::emission` goes from 0 to 1.
    std::vector<MaterialPtr> windowMaterials;
};

/// For `SceneDefinition::preparations`. `BuildCity` does whatever they have not done.
std::vector<std::function<void()>> CityPreparations();

/// Adds the meshes and colliders, and installs the navigation mesh.
City BuildCity(Scene& scene);

}  // namespace content
