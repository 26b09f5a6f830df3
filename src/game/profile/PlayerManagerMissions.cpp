// How a repeat mission ends: in success, or given up.

#include <string>

#include "character/body/StatesManager.h"
#include "character/jetpack/JetPackPlayer.h"
#include "character/rope/Harpoon.h"
#include "game/Show.h"
#include "game/audio/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "game/menus/GameMenu.h"
#include "game/profile/PlayerManager.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "missions/starts/QueueMissions.h"
#include "population/partner/PartnerManager.h"
#include "population/police/PoliceManager.h"
#include "population/spawning/CreateAI.h"
#include "services/ads/AdsManager.h"
#include "services/rating/RateGameTimer.h"
#include "vehicles/boarding/DriveVehicle.h"

namespace Corvane {
namespace {

constexpr float kEndCaptionSeconds = 2;
constexpr float kEndUnderBlackSeconds = 0.1f;
constexpr float kEndAfterSaveSeconds = 0.5f;
/// Any wait for game time lasts until a paused game goes on.
constexpr float kEndUntilResumed = 0.01f;
/// The screen comes back from black more slowly after a mission than after a plain fade.
constexpr float kEndFadeBackAlphaPerSecond = 1;

void ClearStarsForGood() {
    if (const auto police = PoliceManager::inst) {
        police->MinusStar(police->stars, false);
        police->canStars = true;
    }
}

}  // namespace

bool PlayerManager::MayShowEndAdvert() const {
    return !noAD && AdsManager::Instance && AdsManager::Instance->CheckVideo();
}

void PlayerManager::PutDownVehicle() {
    // A player on foot or with a jetpack is left alone, and so is the partner.
    if (player->curState != CharState::car) return;
    if (const Ref<DriveVehicle> boarding = player->Owner().Get<DriveVehicle>()) boarding->FastOut();
    if (PartnerManager::inst) PartnerManager::inst->FastOut();
}

// Stops the clock at once and counts its own waits in real time, so the captions and the fades go
// on while the game stands still. The world is put in order between FadeToBlack and FadeFromBlack,
// out of sight.
Sequence PlayerManager::MissionSuccessIE(int reward, RepeatMissions mission, int id,
                                         Ref<Object> point, Ref<Object> carPoint, bool outCar) {
    // Both are kept by reference across the waits, so they must outlive the sequence; neither is
    // tested for null.
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    GameManager& city = *GameManager::instance;
    Caption(*massiveText, "任务\n成功");
    AudioManager::inst->ActionSound(clipWin, 1);
    Clock::SetScale(0);
    co_await RealSeconds(kEndCaptionSeconds);

    if (MayShowEndAdvert()) {
        Show(panelAD);
        // Its buttons give the time back.
        co_await Seconds(kEndUntilResumed);
        // The wait above ended because time runs again; it is stopped once more for the reward
        // caption and the fade.
        Clock::SetScale(0);
    }
    // Tested after the wait for the panel, so a `doubleMoney` set meanwhile still counts. Both
    // together double only once: 500 becomes 1000, not 2000.
    if (doubleMoney || noAD) {
        reward *= 2;
        doubleMoney = false;
    }
    if (rewardText) Caption(*rewardText, "+ " + std::to_string(reward) + " 钞票");
    co_await RealSeconds(kEndCaptionSeconds);

    co_await FadeToBlack(Pace::RealTime);
    Hide(massiveText);
    Hide(rewardText);
    if (outCar) {
        PutDownVehicle();
        if (player->curState == CharState::jetpack && player->jetpack) {
            player->jetpack->GetOutMisJet();
        }
    }
    // Without a point the player stays where the mission ended. Otherwise flight, hook and
    // climbing are ended before the teleport.
    if (point) {
        player->DisableFlying();
        if (player->harpoon) player->harpoon->DisableHook();
        player->DisableClimb();
        city.TeleportPlayer(point);
    }
    DestroingObjects();
    runner.MisObjsClear();
    AudioManager::inst->StopMisMusic();
    CreateAI::Switch(true);
    ClearStarsForGood();
    TakeMoney(reward);
    runner.missionOn = false;
    runner.second = false;
    MinimapIcons();
    if (carPoint) TakeCar(*carPoint);
    TakeTank();
    InitCashMachines();
    if (const Ref<QueueMissions> queue = QueueMissions::Instance()) queue->CheckQueue(mission, id);
    city.OnMissions(mission, id);
    if (const Ref<QueueMissions> queue = QueueMissions::Instance()) queue->ColorCurMis(true);
    if (PartnerManager::inst) PartnerManager::inst->AddPartner();
    city.Fog(false);

    co_await RealSeconds(kEndUnderBlackSeconds);
    // Comes after the reward, the queue and the city's OnMissions have had their turn, so that the
    // save can take in what they changed, and while the clock still stands.
    Save(true);
    co_await RealSeconds(kEndAfterSaveSeconds);
    // The game goes on under the clearing black, which fades by real time over about one second.
    Clock::SetScale(1);
    co_await FadeFromBlack(kEndFadeBackAlphaPerSecond);
    if (RateGameTimer::inst) RateGameTimer::inst->StartRatePanel();
}

// Ends a mission without naming one and without a reward: 0 stays 0 when doubled. With no save
// points the player is not moved, yet still leaves the vehicle.
void PlayerManager::FastSuccess() {
    const GameManager& city = *GameManager::instance;
    Start(MissionSuccessIE(0, RepeatMissions::None, 0,
                           city.savePoints.empty() ? nullptr : city.savePoints.front(), respOurCar,
                           true));
}

void PlayerManager::RefuseMission() {
    Start(RefuseMissionIE());
}

Sequence PlayerManager::RefuseMissionIE() {
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    GameManager& city = *GameManager::instance;
    // Fades in real time, so that it also ends when the mission is given up in a paused game.
    co_await FadeToBlack(Pace::RealTime);

    PutDownVehicle();
    // A player who gives up the rings keeps no jetpack of the mission's.
    if (player->curState == CharState::jetpack && player->jetpack) player->jetpack->GetOutMisJet();
    runner.StopMission();
    runner.second = false;
    runner.missionOn = false;
    // Slides away a message that is still up and puts none in its place.
    StopMes(0);
    Hide(massiveText);
    ShowMeshes(true);
    if (const auto minimap = Minimap::Inst()) minimap->RemoveAll();
    DestroingObjects();
    runner.MisObjsClear();
    AudioManager::inst->StopMisMusic();
    if (const auto menu = FindByType<GameMenu>(Inactive::Include)) menu->MenuDown();
    Clock::SetScale(1);
    if (const auto police = PoliceManager::inst) police->MinusStar(police->stars, false);
    ReinitHero();
    Init(false, true);
    CreateAI::Switch(true);
    if (const auto police = PoliceManager::inst) police->canStars = true;
    MinimapIcons();
    InitCashMachines();
    city.OnMissions(RepeatMissions::None, -1);
    if (const Ref<QueueMissions> queue = QueueMissions::Instance()) queue->ColorCurMis(false);
    city.Fog(false);
    // Read after StopMission and MisObjsClear, so neither may clear `currentMission`.
    city.TeleportPlayer(runner.currentMission.refuse_pl_pos);
    if (runner.currentMission.refuse_car_pos) TakeCar(*runner.currentMission.refuse_car_pos);
    TakeTank();
    if (PartnerManager::inst) PartnerManager::inst->AddPartner();

    if (MayShowEndAdvert()) {
        AdsManager::Instance->ShowAds(Location::Death);
    } else {
        Clock::SetScale(1);
    }
    // If the advert stops game time, the screen stays black until time runs again.
    co_await Seconds(kEndUntilResumed);
    co_await FadeFromBlack(kEndFadeBackAlphaPerSecond);
}

}  // namespace Corvane
