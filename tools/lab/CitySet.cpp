#include "lab/CitySet.h"

#include "content/scenes/Scenes.h"
#include "game/hub/GameManager.h"
#include "game/profile/SaveKeys.h"
#include "game/world/SkyCycle.h"
#include "platform/render/Environment.h"

namespace lab {

using namespace Corvane;

StatesManager& EnterCity(Studio& studio) {
    save::kFirstPlay.Set(true);
    save::kLastGiftDate.Set(Calendar::LongText(Calendar::Today()));
    content::StartGame(scene_index::kCity);
    studio.RunSeconds(1);
    Environment::Current().fog = false;
    return *GameManager::instance->player->Get<StatesManager>();
}

void PlaceHero(Studio& studio, const content::Place& place) {
    GameManager::instance->MovePlayer(place.ToPose());
    studio.RunSeconds(1);
}

void PassTimeUntil(Studio& studio, float hour) {
    constexpr float kNoon = 12;
    constexpr float kStrideHours = 0.25f;
    SkyCycle& cycle = *FindByType<SkyCycle>();
    float now = kNoon + Clock::SinceSceneLoad() / cycle.secondsPerMinute / 60;
    while (now < hour) {
        now = std::min(now + kStrideHours, hour);
        const float nextFrame = Clock::SinceSceneLoad() + Clock::kStepSeconds;
        cycle.secondsPerMinute = nextFrame / ((now - kNoon) * 60);
        studio.RunFrames();
    }
}

}  // namespace lab
