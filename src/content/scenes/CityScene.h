/*
 * Gives the scene list the city's definition, without building the city.
 */
#pragma once

#include "game/Prelude.h"

namespace content {

SceneDefinition CityScene();

}  // namespace content
