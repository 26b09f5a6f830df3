/*
 * Watches a taxi passenger, by event for his death and by a check each frame for his flight, and
 * reports either as a failed job.
 */
#include "missions/jobs/Passenger.h"

#include "character/body/StatesManager.h"
#include "missions/jobs/MissionController.h"
#include "population/brain/AIManager.h"

namespace {

/// Seconds until the next job, after a passenger is lost.
constexpr float kLostPassengerWait = 30;

}  // namespace

void Passenger::OnEnable() {
    aim = Owner().Get<Corvane::AIManager>();
    if (aim && aim->states) aim->states->deathEvent.Add(*this, &Passenger::OnDeath);
}

void Passenger::OnFrame() {
    if (aim && aim->aiState == Corvane::AIStates::run) FailJob();
}

void Passenger::OnDisable() {
    Leave();
}

void Passenger::OnDeath(Corvane::Fraction /*fraction*/) {
    FailJob();
}

void Passenger::FailJob() {
    if (MissionController::inst) MissionController::inst->MissionFailed(kLostPassengerWait);
    Leave();
}

void Passenger::Leave() {
    if (aim && aim->states) aim->states->deathEvent.RemoveAll(*this);
    // Leave can run again through OnDisable; with `aim` null the second pass leaves the handler
    // alone and FailJob is not reached from OnFrame.
    aim = nullptr;
    Destroy();
}
