#include "content/scenes/Scenes.h"

#include "content/scenes/CityScene.h"

namespace content {

void StartGame(int firstScene) {
    std::vector<SceneDefinition> scenes(scene_index::kCity + 1);
    scenes[scene_index::kCity] = CityScene();
    Scenes::Define(std::move(scenes));
    Scenes::Load(firstScene);
}

}  // namespace content
