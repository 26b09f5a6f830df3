/*
 * Rouses an enemy against the player on sight, on being hit or on his gang's notice. `OnCreate`
 * must come first, as it finds the body, brain and despawner that the rest uses without checks.
 * `OnStart` or `EventEnable` starts the looking loop, which runs until he is dead or `aim->fear`
 * is set. `AttackPlayer` sets that flag, so the attack itself ends the watch.
 */
#include "missions/actors/MissionEnemy.h"

#include "character/body/StatesManager.h"
#include "game/map/Minimap.h"
#include "game/profile/PlayerManager.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Gizmos.h"
#include "population/brain/AIManager.h"
#include "population/gangs/BandObject.h"
#include "population/spawning/DestroyGameObject.h"

namespace Corvane {
namespace {

constexpr Vec3 kEyes{0, 1.5f, 0};

StatesManager& ThePlayer() {
    return *PlayerManager::inst->player;
}

}  // namespace

void MissionEnemy::EventEnable(BandObject& b, bool agress, bool attack, float vision, float deact) {
    bo = b;
    b.OnSee.Add(*this, &MissionEnemy::Agression);
    viewRadius = vision;
    dgo->clearDistance = deact;
    // The despawner takes the distance both plain and squared: a `deact` of 50 gives a `dis` of
    // 2500.
    dgo->dis = deact * deact;
    if (attack) {
        Agression();
    } else if (agress) {
        StartWatching();
    }
}

// Leaves `AlertGang` out, so a notice that came from the gang is not sent back to it.
void MissionEnemy::Agression() {
    if (sm->states.isDead) return;
    AttackPlayer();
    dgo->SetEnabled(true);
}

Vec3 MissionEnemy::DirFromAngle(float angleInDegrees) const {
    return Euler(0, Owner().EulerAngles().y + angleInDegrees, 0) * kForward;
}

void MissionEnemy::OnCreate() {
    sm = Owner().Get<StatesManager>();
    aim = Owner().Get<AIManager>();
    dgo = Owner().Get<DestroyGameObject>();
    sm->deathEvent.Add(*this, &MissionEnemy::OnDead);
    sm->hitEvent.Add(*this, &MissionEnemy::Hit);
}

void MissionEnemy::OnStart() {
    if (!FOV) return;
    // A set flag would end the loop before its first look.
    aim->fear = false;
    StartWatching();
}

void MissionEnemy::OnDisable() {
    LeaveMap();
    // `bo` is emptied before the gang is called, so a second disabling finds nothing to release.
    if (const Ref<BandObject> gang = std::exchange(bo, nullptr)) {
        gang->OnSee.RemoveAll(*this);
        gang->Release(dgo);
    }
}

void MissionEnemy::OnDrawGizmos() {
    Gizmos::Sphere(Owner().Position(), viewRadius, Color{0, 0, 1}, Gizmos::Style::Wire);
}

void MissionEnemy::Hit(int /*weapID*/) {
    ThePlayer().shootEvent.Raise(ThePlayer(), Owner(), true, false);
    AlertGang();
}

void MissionEnemy::OnDead(Fraction /*f*/) {
    LeaveMap();
    if (bo) bo->Death(dgo);
    if (counterForMis) ++RepeatMissionManager::inst->counter;
}

void MissionEnemy::StartWatching() {
    // Both `OnStart` and `EventEnable` can get here; stopping the old loop keeps a single one
    // running.
    watching.Stop();
    watching = Start(FOVDelay());
}

Sequence MissionEnemy::FOVDelay() {
    while (IsWatchful()) {
        co_await Seconds(delayFOV);
        // He may have died during the wait.
        if (!sm->states.isDead) FindVisibleTargets();
    }
}

bool MissionEnemy::IsWatchful() const {
    return !sm->states.isDead && !aim->fear;
}

void MissionEnemy::FindVisibleTargets() {
    if (!Sees(ThePlayer().Owner().Position())) return;
    AttackPlayer();
    AlertGang();
}

bool MissionEnemy::Sees(Vec3 point) const {
    const Vec3 towards = point - Owner().Position();
    // Compares squares to spare a root, and casts the ray last, only for points in range and in
    // the cone. A `viewAngle` of 90 reaches 45 degrees to either side. The ray starts at the eyes
    // and runs parallel to `towards`, so it ends 1.5 above the point.
    return SqrLength(towards) <= viewRadius * viewRadius &&
           Angle(Owner().Forward(), towards) < viewAngle / 2 &&
           !Physics::Raycast(Owner().Position() + kEyes, towards, Length(towards),
                             MaskOf(layers::kDefault));
}

void MissionEnemy::AttackPlayer() {
    aim->fear = true;
    aim->target = ThePlayer();
    aim->ChangeAIState(aim->hashWeapon == weapon_id::kFists ? AIStates::fight : AIStates::shoot);
}

void MissionEnemy::AlertGang() {
    if (!bo) return;
    if (seeForAll) bo->SeingPlayer(dgo);
    dgo->SetEnabled(true);
}

void MissionEnemy::LeaveMap() const {
    if (const auto minimap = Minimap::Inst()) minimap->RemoveObject(Owner());
}

}  // namespace Corvane
