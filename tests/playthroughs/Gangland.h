#pragma once

#include "content/city/Places.h"
#include "missions/actors/MissionEnemy.h"
#include "population/brain/AIManager.h"

/// So many metres in front of `place`, facing it. Behind it if they are negative.
inline content::Place InFrontOf(const content::Place& place, float metres) {
    return {place.ToPose().position + place.Rotation() * kForward * metres,
            place.yaw + (metres > 0 ? 180 : 0)};
}

/// The gang members who are on the streets and alive.
inline std::vector<Ref<Corvane::AIManager>> Gangsters() {
    std::vector<Ref<Corvane::AIManager>> living;
    for (const Ref<Corvane::MissionEnemy>& member : FindAllByType<Corvane::MissionEnemy>()) {
        const auto brain = member->Owner().Get<Corvane::AIManager>();
        if (!brain->dead) living.push_back(brain);
    }
    return living;
}
