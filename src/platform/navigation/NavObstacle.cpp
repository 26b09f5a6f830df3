/*
 * Enabled obstacles list themselves with the scene, which reads their position and size afresh
 * whenever it gathers blockers.
 */
#include "platform/navigation/NavObstacle.h"

#include "platform/navigation/detail/NavScene.h"

namespace platform {

void NavObstacle::OnEnable() {
    NavScene::Current().obstacles.push_back(this);
}

void NavObstacle::OnDisable() {
    std::erase(NavScene::Current().obstacles, this);
}

}  // namespace platform
