#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "game/Prelude.h"

class AIVehicle;
class Node;

namespace Corvane {

class GameManager;
class PoliceManager;
class StatesManager;

/// Keeps the streets around the player peopled, up to the caps of the GameManager and the
/// PoliceManager, whose object it shares.
class CreateAI : public Component {
public:
    static inline Ref<CreateAI> inst;

    // Set by the scene.
    /// Nobody appears in its view.
    Ref<Camera> cam;
    /// Of a person's size, on an inactive object. It is moved to a point to see if that is in view.
    Ref<Collider> checkBound;
    /// The root of all roads.
    Ref<Object> paths;
    /// Metres around a waypoint that must be free of vehicles.
    float offsetDistance = 5;
    // Metres from the player beyond which a person or vehicle may be brought back even into view.
    // Without that, whoever keeps to one direction finds the street ahead empty.
    float humanUnnoticed = std::numeric_limits<float>::infinity();
    float vehicleUnnoticed = std::numeric_limits<float>::infinity();
    // Seconds between two of a kind.
    float humanTime = 2;
    float policeTime = 4;
    float vehTime = 3;
    float vehPolTime = 10;

    // Seconds until the next of a kind. Each runs only while its kind is on and under its cap.
    float vehicleTimer = 1;
    float humanTimer = 1;
    float policeTimer = 4;
    float policeVehTimer = 10;

    bool createVehicles = true;
    bool createHumans = true;
    bool createPolice = false;
    bool createPoliceVeh = false;

    /// Every waypoint.
    std::vector<Ref<Node>> nodes;

    /// `CreateObjects`, if the scene has a spawner.
    static void Switch(bool on) {
        if (inst) inst->CreateObjects(on);
    }

    /// Sets all four switches.
    void CreateObjects(bool value);
    /// A random waypoint, in view or not, whose squared distance from the player is between the
    /// two.
    Ref<Node> NodeDistance(float minD, float maxD, bool inCamera) const;

    // Each tells whether it found room.
    bool InstantiateVehicle(Node& CurrentNode);
    bool InstantiatePoliceVehicle(Object& node);
    /// A pedestrian, or else an officer.
    bool CreateAIHuman(bool cit);

    // One attempt to bring back what has strayed far from the player.
    void ChangeVehicleTransform(Object& tr);
    void ChangeHumanTransorm(Object& tr);

    /// Scenery stands between the camera and `pos`.
    bool CheckObstacle(Vec3 pos) const;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    bool SpawnTraffic();
    bool SpawnPoliceVehicle();
    std::optional<Vec3> RingPoint(float radius) const;
    Ref<Node> DrawWaypoint(float minD, float maxD,
                           const std::function<bool(const Collider&)>& suits) const;
    bool IsBeyond(Vec3 point, float metres) const;
    bool IsPlaceInView(Vec3 point) const;
    bool IsInView(const Collider& collider) const;
    bool HasVehicleNear(Vec3 point) const;
    void FacePlayer(Object& vehicle) const;
    void PutInLane(AIVehicle& vehicle, const Node& waypoint) const;

    Ref<GameManager> gm;
    Ref<PoliceManager> pm;
    Ref<StatesManager> pl;
    float tvt = 0;  ///< Seconds until a vehicle may be brought back.
};

}  // namespace Corvane
