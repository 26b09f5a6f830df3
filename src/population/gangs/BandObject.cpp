/*
 * Puts a gang on the street when the player comes near its spot and takes it back when he leaves.
 * CheckDistance drives this through `spawn`, and SpawnBand fills `_bandits`, the list by which
 * later reports from members are recognised. Deaths are counted against the number of places, and
 * a full count can close the spot for the session or for good.
 */
#include "population/gangs/BandObject.h"

#include "game/map/Minimap.h"
#include "game/profile/SaveKeys.h"
#include "missions/actors/MissionEnemy.h"
#include "platform/render/Gizmos.h"
#include "population/brain/AIManager.h"
#include "population/pools/PoolerForAI.h"
#include "population/spawning/DestroyGameObject.h"

namespace Corvane {
namespace {

bool RollPercent(int chance) {
    // The draw runs from 1 to 100, so a chance of 0 never succeeds and 100 always does.
    return Random().Int(1, 101) <= chance;
}

}  // namespace

void BandObject::RefreshPosition() {
    positions.assign(Owner().Children().begin(), Owner().Children().end());
}

void BandObject::CheckDistance(Vec3 player) {
    if (!Owner().IsActive()) return;
    // Distances are compared squared: the default 100 m becomes 10000.
    const float distance = SqrDistance(Owner().Position(), player);
    if (spawn) {
        if (distance > DeDist()) DistanceBand();
    } else if (distance < Dist()) {
        SpawnBand();
    }
}

void BandObject::DistanceBand() {
    if (!std::exchange(spawn, false)) return;
    counter = 0;
    // The list is emptied before the loop, so a Release that arrives during Pooling cannot alter
    // the vector being walked.
    for (const Ref<DestroyGameObject>& member : std::exchange(_bandits, {})) {
        if (member && !member->IsEnabled()) member->Pooling();
    }
}

void BandObject::SeingPlayer(Ref<DestroyGameObject> dgo) {
    if (std::find(_bandits.begin(), _bandits.end(), dgo) != _bandits.end()) OnSee.Raise();
}

void BandObject::Death(Ref<DestroyGameObject> dgo) {
    // A stranger or a second report of the same death stops at the erase, before the count goes
    // up. With four places, only the fourth counted death goes on.
    if (std::erase(_bandits, dgo) == 0 || ++counter != std::ssize(positions)) return;
    if (onlyOneSpawnInGame) save::GangCleared(Owner().SiblingIndex()).Set(true);
    if (onlyOneSpawnInGame || oneSpawnInSession) Owner().SetActive(false);
}

void BandObject::OnStart() {
    if (IsGoneForGood()) Owner().SetActive(false);
}

void BandObject::OnDrawGizmos() {
    const Vec3 centre = Owner().Position();
    Gizmos::Sphere(centre, visionRadius, Color{0, 0, 1}, Gizmos::Style::Wire);
    Gizmos::Sphere(centre, activateDistance, Color{1, 0, 0}, Gizmos::Style::Wire);
    Gizmos::Sphere(centre, deactivateDistance, Color{0, 1, 0}, Gizmos::Style::Wire);
}

bool BandObject::IsGoneForGood() const {
    return onlyOneSpawnInGame && save::GangCleared(Owner().SiblingIndex()).Get();
}

void BandObject::SpawnBand() {
    // Set before the roll, so that a failed roll is not repeated in the next frame. The player has
    // to leave and return for another chance.
    spawn = true;
    if (IsGoneForGood()) {
        Owner().SetActive(false);
    } else if (RollPercent(spawnChance)) {
        for (const Ref<Object>& place : positions) SpawnMember(*place);
    }
}

void BandObject::SpawnMember(const Object& place) {
    Object& member =
        *PoolerForAI::instance->TakeFromPool(PoolObjs::bandits, place.Position(), place.Rotation());
    // With the defaults this gives 80 to 99.
    const int health = Random().Int(minHP, maxHP);
    const BandWeapons weapon = Random().Pick(weapons);
    member.Get<AIManager>()->InitBandit(health, money, static_cast<int>(weapon));
    member.Get<MissionEnemy>()->EventEnable(*this, RollPercent(agressChance), attackImmediately,
                                            visionRadius, deactivateDistance);
    _bandits.push_back(member.Get<DestroyGameObject>());
    if (const auto minimap = Minimap::Inst()) minimap->AddObject(member, icon::kEnemy);
}

}  // namespace Corvane
