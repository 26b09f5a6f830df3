// From the player's death to his respawn, or to the retry of his mission.

#include "character/body/StatesManager.h"
#include "character/control/CameraHandler.h"
#include "character/control/InputHandler.h"
#include "character/hud/AnimationWeapon.h"
#include "game/Show.h"
#include "game/audio/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "game/profile/PlayerManager.h"
#include "missions/jobs/MissionController.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "population/partner/PartnerManager.h"
#include "population/police/PoliceManager.h"
#include "population/spawning/CreateAI.h"
#include "services/ads/AdsManager.h"
#include "vehicles/boarding/DriveVehicle.h"

namespace Corvane {
namespace {

constexpr float kAnnounceSeconds = 2;
constexpr int kRespawnFee = 150;
/// Any wait for game time lasts until a paused game goes on.
constexpr float kUntilResumedSeconds = 0.01f;

}  // namespace

void PlayerManager::Death(bool hideMesh) {
    // A further death during the sequence changes nothing, not even hideMesh.
    if (!deathIE.IsRunning()) deathIE = Start(DeathIE(hideMesh));
}

void PlayerManager::RepeatMis() {
    AudioManager::inst->Click();
    Hide(repeatPanel);
    // Game time running again is what ends the wait in AnnounceFailure, and DeathIE then goes on
    // to the retry.
    Clock::SetScale(1);
}

void PlayerManager::StopDeath() {
    Hide(repeatPanel);
    AudioManager::inst->Click();
    // The sequence is still waiting in AnnounceFailure. Left alive, it would go on to Retry as
    // soon as game time ran.
    deathIE.Stop();
    RefuseMission();
}

// Runs from the announcement through the fade to the reset under black, then branches into Retry
// or Respawn. Whatever should stay unseen belongs after FadeToBlack.
Sequence PlayerManager::DeathIE(bool hideMesh) {
    GameManager::instance->OffGUI();
    CreateAI::Switch(false);
    if (hideMesh) ShowMeshes(false);
    // Read once, before AnnounceFailure stops the mission, because the same answer is needed again
    // after the fade.
    const bool inMission = RepeatMissionManager::IsMissionOn();
    if (inMission) {
        co_await AnnounceFailure();
    } else {
        co_await AnnounceDeath();
    }

    co_await FadeToBlack(Pace::GameTime);
    ResetUnderBlack();
    if (hideMesh) ShowMeshes(true);

    if (inMission) {
        co_await Retry();
    } else {
        co_await Respawn();
    }
}

/// Ends when the player has chosen to retry.
Sequence PlayerManager::AnnounceFailure() {
    MassiveText("任务\n失败");
    AudioManager::inst->ActionSound(clipLose, 1);
    RepeatMissionManager::inst->StopMission();
    co_await Seconds(kAnnounceSeconds);

    // With the scale at 0 the short wait below cannot run out, so the sequence holds until the
    // panel's button sets it back to 1.
    Clock::SetScale(0);
    Show(repeatPanel);
    co_await Seconds(kUntilResumedSeconds);
}

Sequence PlayerManager::AnnounceDeath() {
    MassiveText("Wasted");
    if (MissionController::inst) MissionController::inst->MissionFailed(0);
    co_await Seconds(kAnnounceSeconds);
}

void PlayerManager::ShowMeshes(bool shown) {
    for (const Ref<Object>& mesh : hideMeshes) Show(mesh, shown);
}

void PlayerManager::ResetUnderBlack() {
    GameManager& city = *GameManager::instance;
    const Ref<DriveVehicle> boarding = player->Owner().Get<DriveVehicle>();
    const Ref<PartnerManager> partner = PartnerManager::inst;
    // The player has to leave the car before ReinitHero and the teleport, which deal with him on
    // foot.
    if (boarding && player->curState == CharState::car) boarding->FastOut();
    // He may still be in his seat when the player is not.
    if (partner) partner->FastOut();
    // Takes off as many stars as there are, which ends the chase before he reappears.
    if (const auto police = PoliceManager::inst) police->MinusStar(police->stars, false);
    ReinitHero();
    city.TeleportPlayer(saveID);
    city.Fog(false);

    if (const auto minimap = Minimap::Inst()) minimap->RemoveAll();
    DestroingObjects();
    AudioManager::inst->StopMisMusic();
    // Comes after the teleport, when the player already stands at his new place.
    if (partner) partner->AddPartner();
}

void PlayerManager::ReinitHero() {
    GameManager& city = *GameManager::instance;
    if (const auto boarding = player->Owner().Get<DriveVehicle>()) boarding->Init();
    player->Init();
    city.ReInit();
    city.playerCamera->ReInit();
    ih->ReInit();
    if (const auto selector = FindByType<AnimationWeapon>(Inactive::Include)) selector->ReInit();
}

Sequence PlayerManager::Retry() {
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    runner.MisObjsClear();
    // What has been cleared away is gone by then.
    co_await EndOfFrame();
    // Loads the snapshot without placing the player or his belongings. The money remains the
    // current sum.
    Init(false, true);
    co_await DeathAdvert();
    // Must follow Init, which sets missionOn to false.
    runner.StartMission(runner.currentMission);
}

Sequence PlayerManager::Respawn() {
    TakeMoney(-kRespawnFee);
    // Fee and health have to be settled and saved before Init, which reads both back from the
    // store. Without the Save he would return with the health stored earlier.
    player->curHealth = player->maxHealth;
    Save(false);
    Init(true, false);
    // Undoes the switch made at the start of DeathIE.
    CreateAI::Switch(true);
    co_await DeathAdvert();
    BlackPanel(false);
}

/// The advert stops game time while it shows, so the wait lasts until it has closed.
Sequence PlayerManager::DeathAdvert() {
    if (!MayShowEndAdvert()) co_return;
    AdsManager::Instance->ShowAds(Location::Death);
    co_await Seconds(kUntilResumedSeconds);
}

}  // namespace Corvane
