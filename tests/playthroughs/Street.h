#pragma once

#include <functional>
#include <vector>

#include "character/body/StatesManager.h"
#include "character/control/CameraHandler.h"
#include "content/city/Places.h"
#include "game/hub/GameManager.h"
#include "platform/input/InputFeed.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"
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

/// On the way that he has just come, so that nothing is in between.
inline content::Place Behind(const Corvane::AIManager& person) {
    const Object& body = person.Owner();
    const Vec3 spot = body.Position() - body.Forward() * 3.0f;
    return {NavMesh::Sample(spot, NavMesh::kReach).value_or(spot), body.EulerAngles().y};
}

/// One frame of a gunfight: he follows the nearest of them that he can see, and fires when on him.
inline void FireAt(const std::vector<Ref<Corvane::AIManager>>& people) {
    const Object& view = *Corvane::GameManager::instance->playerCamera->camObst;
    InputFeed::KeyUp(Key::MouseLeft);
    for (const Ref<Corvane::AIManager>& person : people) {
        const Vec3 chest = person->Owner().Position() + kUp * 0.9f;
        if (person->aiState == Corvane::AIStates::inCar || MetresFromPlayer(*person) > 25 ||
            Physics::Linecast(view.Position(), chest, MaskOf(layers::kDefault, layers::kVehicles)))
            continue;
        const Vec3 wanted = ToEuler(LookRotation(chest - view.Position()));
        const Vec2 error{DeltaAngle(view.EulerAngles().y, wanted.y),
                         -DeltaAngle(view.EulerAngles().x, wanted.x)};
        InputFeed::MouseMove(Vec2{0}, error * 2.0f);
        if (Length(error) < 1.5f) InputFeed::KeyDown(Key::MouseLeft);
        return;
    }
}

}  // namespace street
