// The gunship battle.

#include "game/audio/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "game/profile/PlayerManager.h"
#include "missions/gunship/Helicopter.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "population/partner/PartnerManager.h"
#include "population/spawning/CreateAI.h"
#include "services/analytics/AnalyticsEvent.h"

namespace Corvane {
namespace {

/// The gunship's approach: after where it appears, three points.
constexpr std::size_t kApproachEnd = 4;

}  // namespace

// `bh` is a reference used after several waits, so its record must stay in place until the
// sequence ends.
Sequence RepeatMissionManager::BattleHelic(const Missions::BattleHelic& bh) {
    co_await Opening(AnalyticsEvent::MIS_BattleHelic_START);
    second = true;
    CreateAI::Switch(false);
    if (bh.props) {
        Object& props = Object::Spawn(bh.props);
        // Kept in the list so that MisObjsClear can destroy the scenery later.
        missionObjects.emplace_back(props);
    }
    GameManager::instance->Fog(false);
    // Needs at least one point, since the first is where the gunship appears.
    Object& gunship = Place(bh.helic, *bh.points.front());
    if (const Ref<Minimap> minimap = Minimap::Inst()) minimap->AddObject(gunship, icon::kEnemy);
    if (const Ref<Helicopter> brain = gunship.GetInChildren<Helicopter>(Inactive::Include)) {
        Helicopter::HeliWay approach{.nose = true};
        Helicopter::HeliWay battle{.nose = false};
        // With seven points, 0 is the place of appearance, 1 to 3 form the approach and 4 to 6 the
        // battle route.
        for (std::size_t i = 1; i < bh.points.size(); ++i) {
            (i < kApproachEnd ? approach : battle).points.push_back(bh.points[i]);
        }
        brain->ways.push_back(std::move(approach));
        brain->ways.push_back(std::move(battle));
    }
    GameManager::instance->TeleportPlayer(bh.player_pos);
    if (PartnerManager::inst) PartnerManager::inst->WarpPartner();
    AudioManager::inst->MissionMusic(bh.music);
    co_await RealSeconds(0.5f);

    co_await Curtain("Defeat helicopter!");
    // Lowered just before the wait, so a signal raised earlier cannot end the battle. StopMission
    // can also break the wait, by stopping the sequence.
    trig = false;
    while (!trig) co_await NextFrame();
    co_await Closing(bh, 2, AnalyticsEvent::MIS_BattleHelic_END, true);
}

}  // namespace Corvane
