#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Corvane {

class DestroyGameObject;

/// The values are weapon ids.
enum class BandWeapons { Fist = 0, Pistol = 1, AK47 = 11 };

/// A gang's spot, which has its members out while the player is near. Its index among its siblings
/// is its slot in the save.
class BandObject : public Component {
public:
    using ISeeU = Event<>;

    /// One member has noticed the player.
    ISeeU OnSee;

    /// One for each member.
    std::vector<Ref<Object>> positions;
    int minHP = 80;
    int maxHP = 100;  ///< Never reached.
    /// Each member draws one, so there must be one at least.
    std::vector<BandWeapons> weapons;
    /// What each member drops.
    int money = 100;
    float visionRadius = 30;
    float activateDistance = 100;
    float deactivateDistance = 100;
    /// The percentage of approaches on which the gang shows up.
    int spawnChance = 100;
    /// The percentage of members who watch for the player.
    int agressChance = 100;
    bool attackImmediately = false;
    /// Once wiped out it is gone for good.
    bool onlyOneSpawnInGame = false;
    /// Once wiped out it is gone until the gangs are next enabled.
    bool oneSpawnInSession = false;

    float Dist() const { return activateDistance * activateDistance; }
    float DeDist() const { return deactivateDistance * deactivateDistance; }

    /// Takes the spot's children as `positions`.
    void RefreshPosition();
    void CheckDistance(Vec3 player);
    /// Takes the calm members back, and leaves the others to their despawners.
    void DistanceBand();

    // Members report by their despawners. Anyone else is ignored.
    void SeingPlayer(Ref<DestroyGameObject> dgo);
    void Death(Ref<DestroyGameObject> dgo);
    /// He has gone back to the pool, and may come out again as a member of another gang.
    void Release(Ref<DestroyGameObject> dgo) { std::erase(_bandits, dgo); }

    void OnStart() override;
    void OnDrawGizmos() override;

private:
    bool IsGoneForGood() const;
    void SpawnBand();
    void SpawnMember(const Object& place);

    int counter = 0;     ///< Members killed in this encounter.
    bool spawn = false;  ///< The gang is out, or has had its chance to be.
    std::vector<Ref<DestroyGameObject>> _bandits;
};

}  // namespace Corvane
