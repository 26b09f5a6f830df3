#pragma once

#include <optional>
#include <vector>

#include "character/body/CharState.h"
#include "game/Prelude.h"
#include "platform/core/Geometry.h"
#include "population/brain/AIStates.h"

class AIVehicle;
class CarController;

namespace Corvane {

class BikeComponents;
class CarComponents;
class DestroyGameObject;
class StatesManager;
struct Door;
struct RuntimeWeapon;

/// The brain of every human but the player. It shares its object with a StatesManager, whose input
/// it writes and which it ticks, a NavAgent and a DestroyGameObject. It idles until one of the
/// `Init` operations has run, as one must each time the body is taken from a pool.
class AIManager : public Component {
public:
    /// Above the feet: where sight and shots start, and what they aim at.
    static constexpr Vec3 heightHead{0, 1.2f, 0};

    // Set by the scene.
    AIAgressive aiAgressive = AIAgressive::passive;
    /// `Init` rolls the temperament, and the weapon with it.
    bool randomAI = false;
    /// A police officer, SWAT trooper or soldier.
    bool policeAI = false;
    /// His death at the hands of the player's side wakes the police.
    bool policeReaction = false;
    /// Metres within which he minds a shot or a death that is not his own.
    float reactionDistance = 26.5f;
    /// When the flames are out he shoots, and does not flee.
    bool attackAfterFlame = false;
    bool alwaysStay = false;
    /// The id of the weapon that he draws to shoot.
    int hashWeapon = 0;
    /// Metres within which he opens fire.
    float shootDistanceNormal = 0;

    // Found at creation.
    Ref<NavAgent> navAgent;
    Ref<StatesManager> states;
    Ref<DestroyGameObject> dgo;

    AIStates aiState = AIStates::stay;
    Ref<StatesManager> target;
    bool init = false;
    bool dead = false;
    /// Frightened or engaged already: `Reaction` is ignored.
    bool fear = false;
    bool mission = false;
    bool notDrop = false;
    /// The worth of the money that he drops; -1 leaves it to the pickup.
    int money = -1;
    /// 1 police, 2 SWAT, 3 soldier: the pool that he goes back to.
    int hashPolice = 0;
    float shootDis = 0;
    /// This officer sees the player.
    bool vision = false;

    // Reasons to leave the seat.
    bool getOut = false;  ///< The player pulls him out, or his taxi has arrived.
    bool fearGetOut = false;
    bool outShooting = false;
    bool shortDistance = false;  ///< A crew is near enough.

    AICarStatus carStat = AICarStatus::Idle;
    AIBikeStatus bikeStat = AIBikeStatus::Idle;
    AITaxi taxiStat = AITaxi::ToCar;
    // Which seat machine runs.
    bool gettingOnCar = false;
    bool gettingOnBike = false;
    bool onTaxi = false;
    /// He is between the seat and the street, and dies with the vehicle.
    bool gettingIntoOut = false;
    /// Empty on foot.
    Ref<AIVehicle> m_AIVehicle;

    // Where a `car` is given he is seated in it, but the caller makes him the child of the seat.
    /// A pedestrian, or the driver of `car`.
    void Init(Ref<Object> car);
    void InitPolice(Ref<Object> car, int hashPolice, int sit);
    void InitMission(bool agent, Ref<Object> car, int sit, bool changeState, bool fear, bool drop);
    void InitTaxi();
    void InitDance(bool man);
    void InitPartner(Ref<Object> car);
    void InitBandit(int hp, int m, int weap);
    /// Listens to the player again, as a brain that has been switched off no longer does.
    void InitDelegate();

    void ChangeAIState(AIStates state);
    /// `fract` is the killer's side.
    void AIDeath(Fraction fract);

    /// Any alarm: `fighter` has struck or fired, or caused what happened at `deathPoint`.
    void Reaction(StatesManager& fighter, Ref<Object> deathPoint, bool shoot, bool getHit);
    /// The partner's choice of target.
    void ReactionFriend(StatesManager& targ, bool fromPlayer);
    /// The flames are out.
    void Run();
    void InSight(std::vector<bool>* vis);
    void TargetInOutCar(bool inCar);
    void TargetDeath(Fraction fract);

    void CreateSit(Object& car, int sit);
    /// Switches the walking character on or off.
    void ComponentsStatus(bool active);
    /// Beside the driver, at once.
    void FastInCar(Object& car);
    /// Out of the vehicle, at once. Does nothing on foot.
    void FastOut();
    /// Sends a waiting passenger to the rear door of that taxi.
    void TaxiComponent(Object& other);
    void DeathInCar();

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnContactEnter(const Contact& contact) override;
    void OnDrawGizmos() override;

private:
    bool IsFriend() const;
    /// From `source` towards him.
    Vec3 AwayFrom(const Object& source) const;

    void ResetParam();
    void RollTemperament();
    void SeatOrSetWalking(Ref<Object> car);
    void JoinSightPoll();
    void LeaveSightPoll();
    void StopListening();

    void RunState();
    void Wander();
    void MuckAbout();
    std::optional<Vec3> GetRandomTargetPoint() const;
    void AimPosition();
    void UpdateDirection();
    void CheckBlock();
    Ray Feeler(float side) const;

    void ReportDeath();
    void AlertPolice();
    void FallOutOfSeat();
    void DropItem();

    Sequence ReactionIE(Ref<StatesManager> fighter, Ref<Object> deathPoint, bool shoot,
                        bool getHit);
    void ReactToBlow(StatesManager& fighter);
    void ReactToShot(StatesManager& fighter, Vec3 source);
    void ReactInSeat(StatesManager& fighter);
    void Flee(Vec3 source);
    void Attack(StatesManager& fighter);

    void AIShoot();
    bool IsLineOfFireBlocked() const;
    void ShootTriggerIn();
    void ShootTriggerOut();
    void LowerWeapon();
    float BaseShootDistance() const;
    void AIHandleShootingLogic(const RuntimeWeapon& c);
    void LandShot(const RayHit& hit, const RuntimeWeapon& c);
    void AIPunch(float delta);
    void Vision();
    void CarVision();
    void DropRadiusIcon();

    void FollowPlayer();
    void ShootAsPartner();
    bool HasLivingTarget() const;

    void TakeVehicleComponent(Object& other, int sit);
    void BindSeat(int sit);
    Door& SeatDoor() const;
    void Ride();
    void CheckVehicle();
    void Distance();
    void Stopping();
    void StopDriving();
    void AbandonVehicle();
    void StartBeingPulled();
    bool BeDragged();
    void GetUp();
    void StepOntoStreet();
    void RunFromPlayer();
    void FollowAgain();

    void GetinCar();
    void ConsiderLeavingCar();
    void StartLeavingCar();
    void FinishClimbingOut();
    void FinishClosingDoor();
    AIStates ReadyToFight() const;
    void LeaveCarBehind();
    void GetinBike();
    void ConsiderLeavingBike();
    void FinishDismounting();
    void GetInTaxi();
    void WalkToTaxi();
    void FinishTaxiRide();

    /// The player.
    Ref<StatesManager> pl;
    // Towards the target: the unit vector, and the squared distance.
    Vec3 dir{0};
    float mag = 0;
    float delta = 0;
    float sqrReactDis = 0;
    float policeShootDis = 0;
    /// The pace that he keeps while he fights.
    float m_moveAmount = 0;
    bool polFlash = false;  ///< His radius is on the map.
    bool waitSit = false;   ///< The player is getting in or out: he fires whatever is between.
    bool obst = false;      ///< The line of fire is blocked.
    int reactCheck = 0;     ///< The player's hits since the partner last changed his target.
    float p = 0;            ///< Seconds since the last punch.
    float rr = 1;           ///< Seconds between that punch and the next.
    float ts = 0;           ///< Seconds for which the vehicle has stood.
    float collTimer = 0;    ///< Seconds for which a car does not hurt.

    int sitNumber = 0;
    Ref<CarComponents> carComponents;
    Ref<BikeComponents> bikeComponents;
    Ref<CarController> m_carControl;
    /// The place beside the seat, on the street.
    Ref<Object> handle;
    Ref<Object> sitPoint;
    Vec3 getOutPoint{0};
};

}  // namespace Corvane
