/*
 * Decides frame by frame whether its object may go, and then removes it. Enabling it starts a wait
 * of one second, after which OnFrame tells apart the dead or leaving, police vehicles in a chase,
 * and whatever else is far off. Characters and vehicles end in PutAway, which takes them out of
 * their count before they are destroyed or pooled, while calm people and traffic may be handed to
 * CreateAI to be moved instead. Pooling takes the same way out without asking for distance or
 * view.
 */
#include "population/spawning/DestroyGameObject.h"

#include "character/body/StatesManager.h"
#include "game/Show.h"
#include "game/hub/GameManager.h"
#include "missions/actors/MissionEnemy.h"
#include "platform/render/Renderer.h"
#include "population/brain/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/pools/PolicePools.h"
#include "population/spawning/CreateAI.h"
#include "population/spawning/Headcount.h"
#include "population/traffic/AIVehicle.h"

namespace Corvane {
namespace {

constexpr float kWaitSeconds = 1;
constexpr float kChaseEasingPerSecond = 0.5f;

bool IsPlayer(const Ref<Object>& occupant) {
    return occupant->HasTag(tags::kPlayer);
}

std::optional<PoolObjs> PoolOf(const Object& character) {
    const Ref<AIManager> brain = character.Get<AIManager>();
    if (brain && brain->policeAI) return CrewPool(brain->hashPolice);
    return character.Get<MissionEnemy>() ? PoolObjs::bandits : PoolObjs::humans;
}

}  // namespace

Ref<DestroyGameObject> DestroyGameObject::EnableOn(const Object& object) {
    const Ref<DestroyGameObject> despawner = object.Get<DestroyGameObject>();
    if (despawner) despawner->SetEnabled(true);
    return despawner;
}

void DestroyGameObject::Init() {
    sm = Owner().Get<StatesManager>();
    aim = Owner().Get<AIManager>();
    aiv = Owner().Get<AIVehicle>();
    // Squared once here, so that OnFrame can compare without a root: 150 m becomes 22500.
    dis = clearDistance * clearDistance;
    if (!myBody) myBody = Owner().GetInChildren<Renderer>();
    init = true;
}

void DestroyGameObject::Pooling() {
    if (!init) Init();
    if (dontPooling) return;
    if (wreckage) Owner().Destroy();
    if (human || IsDeadOrLeaving()) {
        RecycleCharacter();
    } else if (vehicle && RecycleVehicle()) {
        Hide(GameManager::instance->getInVehicle);
    }
}

void DestroyGameObject::RestartWait() {
    // The earlier sequence has to be stopped, or it would set `wait` in the middle of the new
    // second and cut it short.
    wait = false;
    waiting.Stop();
    waiting = Start(Wait());
}

void DestroyGameObject::OnEnable() {
    if (!init) Init();
    RestartWait();
}

void DestroyGameObject::OnFrame() {
    const Ref<Object> player = GameManager::instance ? GameManager::instance->player : nullptr;
    if (!wait || !player) return;
    const float sqrDistance = SqrDistance(Owner().Position(), player->Position());
    // Distance does not matter here: the dead and the leaving go as soon as they are out of sight.
    if (IsDeadOrLeaving() && !IsSeen()) {
        RecycleCharacter();
    } else if (IsPoliceVehicle() && PoliceManager::IsWanted()) {
        WatchChase(sqrDistance);
    } else if (sqrDistance > dis && !IsSeen()) {
        ClearDistant();
    }
}

Sequence DestroyGameObject::Wait() {
    co_await Seconds(kWaitSeconds);
    wait = true;
}

bool DestroyGameObject::IsSeen() const {
    return (myBody && myBody->IsVisible()) || (distantBody && distantBody->IsVisible());
}

bool DestroyGameObject::IsDeadOrLeaving() const {
    // Without a StatesManager this is false, whatever else the object has.
    return sm && (sm->states.isDead || (aim && aim->aiState == AIStates::walkAway));
}

bool DestroyGameObject::IsPoliceVehicle() const {
    return vehicle && aiv && aiv->policeAI;
}

void DestroyGameObject::WatchChase(float sqrDistance) {
    if (sqrDistance > anotherDist && !IsSeen()) {
        RecycleVehicle();
    } else {
        // With 25600 easing towards 22500 and a frame of 0.02 s, the factor is 0.01 and the first
        // step takes off 31, leaving 25569. The longer the chase, the sooner a vehicle left behind
        // is cleared.
        anotherDist = Lerp(anotherDist, dis, kChaseEasingPerSecond * Clock::Delta());
    }
}

void DestroyGameObject::ClearDistant() {
    if (wreckage) Owner().Destroy();
    const bool mayComeBack = !destroyObject && !PoliceManager::IsWanted() && CreateAI::inst;
    if (human) {
        // Officers, bandits and people doing anything but walking are recycled rather than moved.
        if (mayComeBack && PoolOf(Owner()) == PoolObjs::humans && aim->aiState == AIStates::walk) {
            CreateAI::inst->ChangeHumanTransorm(Owner());
        } else {
            RecycleCharacter();
        }
    } else if (vehicle) {
        // One without a driver would only stand in the road.
        if (mayComeBack && aiv && !aiv->react && aiv->vehicleStatus == VehicleStatus::AI) {
            // A vehicle that is moved does not pass through AIVehicle::Init, which would otherwise
            // heal it.
            aiv->Heal();
            CreateAI::inst->ChangeVehicleTransform(Owner());
        } else {
            RecycleVehicle();
        }
    }
}

void DestroyGameObject::RecycleCharacter() {
    PutAway(PoolOf(Owner()));
}

bool DestroyGameObject::RecycleVehicle() {
    for (const Ref<Object>& occupant : aiv ? aiv->Occupants() : std::vector<Ref<Object>>{}) {
        if (IsPlayer(occupant)) return false;
        // Occupants leave their own counts and go to their own pools, since PutAway deals with the
        // vehicle alone.
        if (const auto despawner = occupant->Get<DestroyGameObject>())
            despawner->RecycleCharacter();
    }
    PutAway(IsPoliceVehicle() ? PoliceVehiclePool(aiv->hashPolVehicle) : PoolObjs::vehicles);
    return true;
}

void DestroyGameObject::PutAway(std::optional<PoolObjs> pool) {
    // A pooled object is not destroyed, so it would not leave its count by itself. For a destroyed
    // one, Headcount::OnDestroy then finds nothing more to subtract.
    Headcount::Leave(Owner());
    if (destroyObject) {
        Owner().Destroy();
    } else if (pool) {
        PoolerForAI::instance->ReturnInPool(*pool, Owner());
    }
}

}  // namespace Corvane
