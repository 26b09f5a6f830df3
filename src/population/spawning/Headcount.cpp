/*
 * Keeps the live counts in step with the objects in them: Join, Leave and OnDestroy all go through
 * MoveTo, which undoes the old entry before it makes the new one.
 */
#include "population/spawning/Headcount.h"

#include "game/hub/GameManager.h"
#include "population/police/PoliceManager.h"

namespace Corvane {
namespace {

void Adjust(Headcount::Of count, int by) {
    const Ref<GameManager> city = GameManager::instance;
    const Ref<PoliceManager> police = PoliceManager::inst;
    // They may go first when the city is unloaded.
    if (!city || !police) return;
    switch (count) {
        case Headcount::Of::Humans: city->currentHumans += by; break;
        case Headcount::Of::Vehicles: city->currentVehicles += by; break;
        case Headcount::Of::Police: police->curPolice += by; break;
        case Headcount::Of::PoliceCars: police->curPoliceCars += by; break;
    }
}

}  // namespace

void Headcount::Join(Object& object, Of count) {
    const Ref<Headcount> known = object.Get<Headcount>();
    (known ? *known : object.Add<Headcount>()).MoveTo(count);
}

void Headcount::Leave(const Object& object) {
    if (const auto entry = object.Get<Headcount>()) entry->MoveTo(std::nullopt);
}

void Headcount::MoveTo(std::optional<Of> count) {
    // Joining the same count twice changes nothing: a count of 5 falls to 4 and rises to 5 again.
    // Leaving twice is harmless too, as `countedAs` is already empty.
    if (countedAs) Adjust(*countedAs, -1);
    countedAs = count;
    if (countedAs) Adjust(*countedAs, 1);
}

}  // namespace Corvane
