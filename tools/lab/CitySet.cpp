#include "lab/CitySet.h"

#include "content/scenes/Scenes.h"
#include "game/hub/GameManager.h"
#include "game/profile/SaveKeys.h"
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

}  // namespace lab
