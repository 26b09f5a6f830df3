/*
 * Puts each scene's definition at its index, and defines the list before it loads a scene from it.
 */
#include "content/scenes/Scenes.h"

#include "content/scenes/CityScene.h"
#include "content/scenes/FrontScenes.h"

namespace content {

void StartGame(int firstScene) {
    // The size relies on kLoading being the highest of the four indices.
    std::vector<SceneDefinition> scenes(scene_index::kLoading + 1);
    scenes[scene_index::kSplash] = SplashScene();
    scenes[scene_index::kMainMenu] = MainMenuScene();
    scenes[scene_index::kCity] = CityScene();
    scenes[scene_index::kLoading] = LoadingScene();
    Scenes::Define(std::move(scenes));
    Scenes::Load(firstScene);
}

}  // namespace content
