#pragma once

#include <optional>
#include <string>
#include <vector>

#include "character/body/CharState.h"
#include "game/Prelude.h"
#include "population/roads/Node.h"

class CarController;

namespace Corvane {
class StatesManager;
}

/// Who occupies a vehicle. An empty one has its engine off or on.
enum class VehicleStatus { EmptyOff, EmptyOn, AI, Player };

/// The side job that a vehicle offers.
enum class VehicleType { None, Taxi, Cargo };

/// On the root of every car and bike: who is in it, its health, and its driver while that is an AI.
class AIVehicle : public Component {
public:
    // Set by the scene.
    VehicleStatus vehicleStatus = VehicleStatus::Player;
    VehicleType vehicleType = VehicleType::None;
    /// A police, SWAT or army vehicle.
    bool policeAI = false;
    /// 1 police car, 2 SWAT van, 3 army vehicle.
    int hashPolVehicle = 0;
    /// It stands in the scene, so no spawner calls `Init`.
    bool awakeInit = false;
    /// It is destroyed, not pooled, when it has exploded.
    bool destroyAfterCrash = false;
    float health = 0;
    float explsRadius = 15;
    /// An inactive child with a Body, made from a recipe. A copy of it is left as the wreck.
    Ref<Object> destrBody;
    /// An inactive child, made from a recipe, as the wreck gets a copy.
    Ref<Object> smokeParticle;
    Ref<SoundSource> horn;  ///< Optional.

    // The driver's tuning.
    float steerSpeed = 1;
    float maxSpeed = 25;  ///< Where the gas reaches 0, in the car controller's units.
    float nextNodeDistance = 10;
    float rayCastLentgh = 1;
    float rayCastBackLentgh = 1;
    float rayCastAngle = 1;
    bool drawGozmos = true;
    /// At the front bumper: the rays start here, and distances are measured from here.
    Ref<Object> raycastPoint;
    LayerMask layerMask = 0;
    LayerMask policeLayerMask = 0;

    // Its condition.
    float mHealth = 0;
    bool smoke = false;
    bool dead = false;
    bool inWater = false;
    /// The occupants have already reacted to a shooter.
    bool react = false;
    /// The player has taken this police vehicle, so it no longer counts as one.
    bool notPol = false;

    // The driver's orders.
    bool AIActive = false;
    /// Hold the brake.
    bool stop = false;
    Ref<Object> currentNode;
    Ref<Object> lastNode;
    Ref<Object> nextNode;
    WayMove wayMove = WayMove::Center;
    std::string myStatue;
    bool missionMove = false;
    /// A getaway vehicle.
    bool agression = false;
    /// The mission's crew has been released.
    bool onExit = false;
    std::vector<Ref<Object>> missionPoints;
    int currentPoint = 0;

    // The driver's outputs, which the vehicle's physics reads.
    float AIAccel = 0;
    float AISteer = 0;
    bool AIBrake = false;

    // The gauges, which the vehicle's physics publishes.
    float vehicleSpeed = 0;  ///< In km/h.
    bool automaticGear = false;
    bool neutralGear = false;
    int currentGear = 0;
    float motorRPM = 0;
    float powerShift = 0;

    // Found on the object.
    Ref<Body> rb;
    Ref<CarController> carCon;

    /// The vehicle that `part` belongs to, if the player is at its controls.
    static Ref<AIVehicle> DrivenByPlayer(const Collider& part);

    /// Starts the driver of a vehicle that has just been placed, with full health.
    void Init();
    /// To be called after the nodes have been changed from outside.
    void CheckWays();
    /// Raises `maxSpeed` until the next `Init`.
    void SpeedOff(float speed);
    /// Everyone in its seats or on its saddle.
    std::vector<Ref<Object>> Occupants() const;

    void HitVehicle(float damage, Ref<Corvane::StatesManager> shooter, Corvane::Fraction fr);
    void Heal();

    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;
    void OnDrawGizmos() override;

private:
    enum class Feeler { Ahead, Left, Behind, Right };
    enum class Pedal { Gas, Brake, Reverse };

    /// In the order in which they are cast. What the driver remembers is the last one's result.
    static constexpr Feeler kFeelers[]{Feeler::Ahead, Feeler::Left, Feeler::Behind, Feeler::Right};

    void ResetCondition();
    void CheckWater();
    void RollWithoutDriver();
    void AlarmOccupants(Corvane::StatesManager& shooter);

    void DestroyVehicle(Corvane::Fraction fract);
    void Blast(Corvane::Fraction fract) const;
    Object& LeaveWreck() const;
    void KillOccupants(Corvane::Fraction fract, Object& wreck) const;
    void LeaveTraffic();

    void Drive();
    void ResetDriver();
    /// With its length, which is negative for the one behind.
    std::pair<Ray, float> RayOf(Feeler feeler) const;
    void LookForObstacles();
    void NoteObstacle(Feeler feeler, float distance);
    /// Sounds the horn and starts a wait, unless the vehicle is blocked already.
    void Block(float leastSeconds, float mostSeconds);
    bool SparesPlayer() const;
    /// Tells whether the block has just ended.
    bool WaitOutBlock();
    void TurnBackIfStuck(Pedal pedal);
    float Gas() const;
    void WorkPedals(Pedal pedal);
    void Steer();

    /// A police vehicle drives at the player only while he is wanted.
    bool Pursues() const;
    Ref<Object> ChooseTarget();
    void AIControl();
    /// Any way but the one it came by, if there is another. Empty at a junction without ways.
    Ref<Object> RandomWay(const Object& node, int maxWays);
    void widthDistanceRefrash(Ref<Node> node);
    void MissionControl();
    void FollowRoute();
    void ReleaseCrew();

    bool awoken = false;
    bool init = false;
    Ref<Object> player;
    std::optional<float> calmMaxSpeed;

    // The driver's way along the roads.
    bool waysCur = false;     ///< `currentNode` is a junction.
    bool waysNext = false;    ///< `nextNode` is a junction.
    bool waysActive = false;  ///< The target after `currentNode` has been chosen.
    bool oneWay = false;
    float widthDistance = 0;     ///< Metres to the right of the target.
    float maxWidthDistance = 0;  ///< The width for which the one-way offset was drawn.
    float targetAngle = 0;

    // What the driver does about obstacles.
    float wR = 0;  ///< Seconds since the last pass of the rays.
    bool hitting = false;
    float RightHitDistance = 0;
    float LeftHitDistance = 0;
    float raycastSteer = 0;  ///< In degrees.
    bool RearGear = false;   ///< Blocked: waiting, braking or reversing.
    float waitingTime = 0;
    float stopTimer = 0;
    float hittingTimer = 0;
    float stuckTimer = 0;

    // The driver on a mission's route.
    float ts = 1;   ///< Times the pulses of the brake.
    float tss = 3;  ///< Seconds until the crew is released.
};
