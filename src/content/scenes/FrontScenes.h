#pragma once

// The scenes on the way to the city.

#include "game/Prelude.h"

namespace content {

/// The privacy question on a first start, then the logo.
SceneDefinition SplashScene();
SceneDefinition LoadingScene();
SceneDefinition MainMenuScene();

}  // namespace content
