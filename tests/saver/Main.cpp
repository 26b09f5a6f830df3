// A game that does nothing but save, for the tests that kill it. It enters the city on the data
// folder that it is given and then, frame after frame, gains a dollar and a round for every weapon,
// sets its armour from its money and saves. After each frame, once the store has the save, it
// prints the money that the save holds.

#include <fmt/format.h>

#include <cstdio>

#include "character/body/StatesManager.h"
#include "content/scenes/Scenes.h"
#include "game/flow/SceneIndex.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "platform/core/Calendar.h"
#include "platform/host/Host.h"
#include "platform/store/Prefs.h"

using namespace Corvane;

namespace {

constexpr int kArmorCycle = 101;
constexpr int kMostLoadingFrames = 2000;

void Say(int money) {
    fmt::print("{}\n", money);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: corvane-saver DATA_FOLDER\n");
        return 2;
    }
    platform::Host::Options options;
    options.dataFolder = argv[1];
    platform::Host host{options};

    // Straight into the city, with empty streets.
    save::kPrivacyAnswered.Set(true);
    save::kFirstPlay.Set(true);
    save::kLastGiftDate.Set(platform::Calendar::LongText(platform::Calendar::Today()));
    save::kTrafficPeople.Set(0);
    save::kTrafficVehicles.Set(0);
    content::StartGame(scene_index::kCity);
    for (int frame = 0; !PlayerManager::inst || !PlayerManager::inst->player; ++frame) {
        if (frame == kMostLoadingFrames) return 1;
        host.RunFrame();
    }
    host.RunFrame();

    PlayerManager& profile = *PlayerManager::inst;
    Say(profile.money);
    for (;;) {
        profile.TakeMoney(1);
        for (const UIWeapon& slot : profile.weapons) profile.TakeWeapon(slot.ID, 1, false);
        profile.player->curArmor = profile.money % kArmorCycle;
        profile.Save(false);
        host.RunFrame();
        Say(profile.money);
    }
}
