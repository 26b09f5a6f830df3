// The six missions in play on their sites, with the gunship's health bar and the guidance arrow.

#include "game/profile/PlayerManager.h"
#include "lab/CitySet.h"
#include "missions/repeat/RepeatMissionManager.h"

namespace lab {
namespace {

using namespace content;
using namespace Corvane;

/// Starts the mission as its start point would, and lets it come in from the black.
RepeatMissionManager& Begin(Studio& studio, RepeatMissions kind) {
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    runner.StartMission(kind, 0);
    studio.RunSeconds(4);
    return runner;
}

/// Takes the mission and all that it placed away again, as a refusal would.
void End(Studio& studio) {
    PlayerManager::inst->RefuseMission();
    studio.RunSeconds(4);
}

void ShootLevels(Studio& studio) {
    EnterCity(studio);

    Begin(studio, RepeatMissions::ItemsOnRoof);
    studio.Shoot("mission-diamonds");
    const Ref<Object> diamond = RepeatMissionManager::inst->go;
    if (diamond) {
        const Vec3 at = diamond->Position();
        studio.ShootFrom("mission-diamond-on-roof", at + Vec3{-5, 3, -6}, at, 50);
    }
    End(studio);

    Begin(studio, RepeatMissions::Platforming);
    studio.Shoot("mission-course");
    studio.ShootFrom("mission-course-over-the-water", {10, 14, -540}, {80, 3, -500}, 60);
    End(studio);

    Begin(studio, RepeatMissions::Jetpack);
    studio.RunSeconds(1);
    studio.Shoot("mission-rings");
    studio.ShootFrom("mission-rings-from-above", {230, 50, -300}, {140, 10, -390}, 60);
    End(studio);

    Begin(studio, RepeatMissions::Snipers);
    studio.Shoot("mission-snipers");
    studio.ShootFrom("mission-sniper-on-the-ridge", {-60, 12, 200}, {-69, 15, 174}, 45);
    End(studio);

    Begin(studio, RepeatMissions::BattleHelic);
    studio.RunSeconds(8);
    studio.Shoot("mission-gunship");
    End(studio);

    Begin(studio, RepeatMissions::Tanks);
    studio.Shoot("mission-tanks");
    studio.ShootFrom("mission-tanks-in-the-yard", {288, 12, 226}, {278, 0, 300}, 60);
    End(studio);
}

/// The mission's own interface: the gunship's health bar and the arrow that leads to the site.
void ShootMissionHud(Studio& studio) {
    EnterCity(studio);
    Begin(studio, RepeatMissions::BattleHelic);
    studio.RunSeconds(8);
    studio.Shoot(fmt::format("mission-hud-gunship-{}", Screen::Size().x));
    End(studio);
    Begin(studio, RepeatMissions::ItemsOnRoof);
    studio.Shoot(fmt::format("mission-hud-diamonds-{}", Screen::Size().x));
    End(studio);
}

const Subject kLevels{"mission-levels", ShootLevels};
const Subject kMissionHuds[] = {
    {"small-mission-hud", ShootMissionHud, {854, 480}},
    {"wide-mission-hud", ShootMissionHud, {2560, 1080}},
};

}  // namespace
}  // namespace lab
