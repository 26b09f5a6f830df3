#pragma once

#include <functional>
#include <vector>

#include "character/body/StatesManager.h"
#include "game/hub/GameManager.h"
#include "population/brain/AIManager.h"
#include "population/traffic/AIVehicle.h"

/// Who is about in the city.
namespace street {

inline float MetresFromPlayer(const Component& thing) {
    return Distance(thing.Owner().Position(), Corvane::GameManager::instance->player->Position());
}

/// Those that are out of their pools and pass the test, the nearest first.
template <class T>
std::vector<Ref<T>> All(const std::function<bool(const T&)>& test) {
    std::vector<Ref<T>> found = FindAllByType<T>();
    std::erase_if(found, [&](const Ref<T>& one) { return !test(*one); });
    std::ranges::sort(found, {}, [](const Ref<T>& one) { return MetresFromPlayer(*one); });
    return found;
}

inline std::vector<Ref<Corvane::AIManager>> Walkers() {
    return All<Corvane::AIManager>([](const Corvane::AIManager& brain) {
        return !brain.dead && brain.aiState == Corvane::AIStates::walk;
    });
}

inline std::vector<Ref<Corvane::AIManager>> Officers() {
    return All<Corvane::AIManager>(
        [](const Corvane::AIManager& brain) { return !brain.dead && brain.policeAI; });
}

inline std::vector<Ref<AIVehicle>> Traffic() {
    return All<AIVehicle>([](const AIVehicle& vehicle) {
        return vehicle.vehicleStatus == VehicleStatus::AI && !vehicle.policeAI;
    });
}

}  // namespace street
