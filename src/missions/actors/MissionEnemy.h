#pragma once

#include "character/body/CharState.h"
#include "game/Prelude.h"

namespace Corvane {

class AIManager;
class BandObject;
class DestroyGameObject;
class StatesManager;

/// Gives a gang member or a mission's guard a field of view. It shares its object with his body,
/// brain and despawner.
class MissionEnemy : public Component {
public:
    /// He watches for the player from the start, without being told to by a gang.
    bool FOV = true;
    float viewRadius = 0;
    /// The whole opening of the cone, in degrees.
    float viewAngle = 0;
    /// Seconds between two looks.
    float delayFOV = 1;
    /// What he sees or suffers alerts his whole gang.
    bool seeForAll = false;
    /// His death counts for the running mission.
    bool counterForMis = false;

    /// Makes him a member of `b` until he is switched off. He watches if `agress`, and is cleared
    /// away beyond `deact` metres once he has been roused.
    void EventEnable(BandObject& b, bool agress, bool attack, float vision, float deact);
    /// Sets him on the player.
    void Agression();
    /// Level, so many degrees to the right of his heading.
    Vec3 DirFromAngle(float angleInDegrees) const;

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override { LeaveMap(); }
    void OnDrawGizmos() override;

private:
    void Hit(int weapID);
    void OnDead(Fraction f);

    void StartWatching();
    Sequence FOVDelay();
    bool IsWatchful() const;
    void FindVisibleTargets();
    bool Sees(Vec3 point) const;
    void AttackPlayer();
    void AlertGang();
    void LeaveMap() const;

    Ref<StatesManager> sm;
    Ref<AIManager> aim;
    Ref<DestroyGameObject> dgo;
    Ref<BandObject> bo;
    SequenceHandle watching;
};

}  // namespace Corvane
