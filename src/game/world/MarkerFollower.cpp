/*
 * Copies its marker's world pose to its owner, and is on the holder's `shown` list only while
 * enabled.
 */
#include "game/world/MarkerFollower.h"

#include "game/world/ChangeParent.h"

MarkerFollower::MarkerFollower(ChangeParent& holder, Ref<Object> marker)
    : marker(marker), holder(holder) {}

void MarkerFollower::OnEnable() {
    // Catches up with the marker at once, since a hidden object was not being moved.
    Follow();
    if (holder) holder->shown.emplace_back(this);
}

void MarkerFollower::OnDisable() {
    if (holder) std::erase(holder->shown, Ref<MarkerFollower>{this});
}

void MarkerFollower::Follow() {
    if (marker) Owner().SetWorldPose(marker->WorldPose());
}
