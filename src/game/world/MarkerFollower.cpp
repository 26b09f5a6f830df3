#include "game/world/MarkerFollower.h"

void MarkerFollower::OnEnable() {
    if (marker) Owner().SetWorldPose(marker->WorldPose());
}
