/*
 * Runs a sale as one timed sequence: the screen goes black, the player is paid and moved, the
 * vehicle is removed, and the picture comes back. The `sell` flag is set for that whole span, and
 * SellCar ignores calls meanwhile. The hand-over also starts the cooldown, a second sequence that
 * only waits on `timer`; OnFrame does the counting while `timerOn` is set.
 */
#include "missions/garage/TheftTimer.h"

#include "game/Show.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "missions/garage/GarageManager.h"
#include "missions/jobs/MissionController.h"
#include "missions/starts/CooldownText.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"
#include "population/police/PoliceManager.h"
#include "population/spawning/DestroyGameObject.h"
#include "services/social/GameServiceIds.h"
#include "services/social/SocialInstance.h"
#include "vehicles/boarding/DriveVehicle.h"

namespace Corvane {
namespace {

/// Game seconds under the black panel before the vehicle changes hands.
constexpr float kFadeSeconds = 1;
/// Game seconds between the hand-over and the fade back.
constexpr float kSettleSeconds = 0.2f;
/// Game seconds between the end of the countdown and the gate opening again.
constexpr float kReopenSeconds = 0.01f;

}  // namespace

void TheftTimer::SellCar(int /*car*/, Ref<Object> carObj) {
    if (sell) return;
    Start(SellCarIE(carObj));
}

void TheftTimer::DoorUp() {
    door->SetBool("up", true);
    Hide(boxGate);
}

void TheftTimer::DoorDown() {
    door->SetBool("up", false);
    Show(boxGate);
}

Sequence TheftTimer::SellCarIE(Ref<Object> vehicle) {
    BeginHandOver();
    co_await Seconds(kFadeSeconds);
    HandOver(vehicle);
    co_await Seconds(kSettleSeconds);
    EndHandOver();
}

void TheftTimer::BeginHandOver() {
    ReportSale();
    sell = true;
    if (const Ref<PoliceManager> police = PoliceManager::inst)
        police->MinusStar(police->stars, false);
    PlayerManager::inst->BlackPanel(true);
    if (MissionController::inst) MissionController::inst->MissionFailed(0);
}

// The board is sent the new total, not an increment: with 4 sales stored, it gets 5, and 5 is
// stored.
void TheftTimer::ReportSale() {
    const Ref<SocialInstance> social = SocialInstance::Instance;
    if (!social) return;
    const int sold = save::kVehiclesSold.Get() + 1;
    social->ReportScore(GameServiceIds::leaderboard_auto_theft_account, std::int64_t{sold});
    save::kVehiclesSold.Set(sold);
    social->UnlockAchievement(GameServiceIds::achievement_auto_theft);
}

void TheftTimer::HandOver(Ref<Object> vehicle) {
    // The player has to be out before the teleport, and before the vehicle he sat in is removed
    // below.
    if (const Ref<DriveVehicle> driving = DriveVehicle::OfPlayer()) driving->FastOut();
    GameManager::instance->TeleportPlayer(playerPos);
    PlayerManager::inst->TakeMoney(money);
    // A cooldown still running is ended first, as two Timer sequences would share `timer` and the
    // gate.
    cooldown.Stop();
    cooldown = Start(Timer());
    DoorDown();
    Hide(triggerGate);
    // Wrecked under the fade, it has gone its own way.
    if (vehicle) {
        if (const Ref<GarageManager> garage = GarageManager::instante) garage->DestroyCar(vehicle);
        TakeAway(*vehicle);
    }
    PlayerManager::inst->Save(true);
}

void TheftTimer::EndHandOver() {
    sell = false;
    PlayerManager::inst->BlackPanel(false);
}

void TheftTimer::TakeAway(Object& vehicle) {
    // A vehicle with a DestroyGameObject goes through Pooling; one without it is destroyed
    // outright.
    if (const Ref<DestroyGameObject> despawner = vehicle.Get<DestroyGameObject>()) {
        despawner->Pooling();
    } else {
        vehicle.Destroy();
    }
}

Sequence TheftTimer::Timer() {
    Show(canvas);
    timer = time;
    timerOn = true;
    // Nothing is subtracted here: OnFrame lowers `timer`, so this loop ends only while `timerOn`
    // is set.
    while (timer > 0) {
        co_await NextFrame();
    }
    timerOn = false;
    co_await Seconds(kReopenSeconds);
    Show(triggerGate);
    // The last frame usually overshoots: 0.01 s left less a frame of 0.016 s gives -0.006.
    timer = 0;
    Hide(canvas);
}

void TheftTimer::OnFrame() {
    if (!timerOn) return;
    timer -= Clock::Delta();
    if (textTimer) textTimer->SetText(CooldownText(timer));
}

}  // namespace Corvane
