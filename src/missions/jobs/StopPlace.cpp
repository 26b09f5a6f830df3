/*
 * Tells the controller when the player's car stands properly in the stop zone. Each box tests the
 * colliders that enter or leave it and passes a change up to the zone, which checks all its boxes
 * together and offers or withdraws the horn.
 */
#include "missions/jobs/StopPlace.h"

#include <algorithm>

#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "missions/jobs/MissionController.h"
#include "platform/physics/Collider.h"
#include "vehicles/parts/HandleTags.h"

namespace Corvane {

void StopPlace::OnCreate() {
    boxCollider = Owner().GetAllInChildren<TriggerPlace>(Inactive::Include);
    missionController = MissionController::inst;
    if (!missionController) missionController = Owner().GetInParents<MissionController>();
}

void StopPlace::OnEnable() {
    const Ref<GameManager> city = GameManager::instance;
    // Taken anew each time the zone is shown; a change of car while it stays shown is not noticed.
    playerCar = city && city->player ? Ref<Object>{city->player->Root()} : Ref<Object>{};
    for (const Ref<TriggerPlace>& box : boxCollider) {
        // OnTriggerEnter ignores a box that is already filled, so one left over from the last job
        // would never report again.
        box->triggered = false;
        box->playerCar = playerCar;
    }
    if (const Ref<Minimap> minimap = Minimap::Inst())
        minimap->AddObject(Owner(), icon::kRepeatMission);
}

void StopPlace::OnDisable() {
    if (const Ref<Minimap> minimap = Minimap::Inst()) minimap->RemoveObject(Owner());
}

void StopPlace::Triggered(bool /*filled*/) {
    if (!missionController) return;
    // Missing boxes count as filled. With three boxes, two filled hide the horn and the third
    // shows it.
    const bool all = std::ranges::all_of(
        boxCollider, [](const Ref<TriggerPlace>& box) { return !box || box->triggered; });
    if (all) {
        missionController->PlayerCarInPlace(playerCar);
    } else {
        missionController->PlayerOutOfPlace();
    }
}

bool TriggerPlace::Counts(const Collider& other) const {
    if (!playerCar || &other.Owner().Root() != playerCar.Get()) return false;
    const bool leftHandle = other.Owner().HasTag(tags::kLeftHandle);
    const bool rightHandle = other.Owner().HasTag(tags::kRightHandle);
    // `left` is tested first, so it wins if both are set.
    if (left) return leftHandle;
    if (right) return rightHandle;
    return !leftHandle && !rightHandle;
}

void TriggerPlace::Tell(bool filled) {
    triggered = filled;
    if (const Ref<StopPlace> zone = Owner().GetInParents<StopPlace>()) zone->Triggered(filled);
}

void TriggerPlace::OnTriggerEnter(Collider& other) {
    if (!triggered && Counts(other)) Tell(true);
}

void TriggerPlace::OnTriggerExit(Collider& other) {
    if (triggered && Counts(other)) Tell(false);
}

}  // namespace Corvane
