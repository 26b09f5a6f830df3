/*
 * Turns a vehicle's first touch into a crash sound, a pooled effect and a failed job, then removes
 * the load.
 */
#include "missions/jobs/Box.h"

#include "game/audio/AudioManager.h"
#include "missions/jobs/MissionController.h"
#include "platform/physics/Physics.h"
#include "population/pools/ObjectPooler.h"

namespace {

/// Seconds until the next job, after a load is smashed.
constexpr float kSmashedLoadWait = 30;

}  // namespace

void Box::OnContactEnter(const Contact& contact) {
    // The tag is read on the root, so any part of a vehicle counts.
    if (smashed || !contact.otherObject || !contact.otherObject->Root().HasTag(tags::kVehicle))
        return;
    smashed = true;
    const Vec3 here = Owner().Position();
    if (crash && AudioManager::inst) AudioManager::inst->InstSource(crash, here);
    if (ObjectPooler::instance) ObjectPooler::instance->SpawnFromPool("Box", here);
    if (MissionController::inst) MissionController::inst->MissionFailed(kSmashedLoadWait);
    // With no job running MissionFailed destroys nothing, so the load goes here.
    Owner().Destroy();
}
