/*
 * Gives the handling tests a flat world, a list of named vehicles and the means to drive and
 * measure one of them. Park swaps in a new vehicle and Board also seats the player and starts it.
 * Press writes the controls into static fields of the hub, which the vehicle obeys as frames run,
 * and RunUntil and Reach turn that into times. The measures at the end read speed, heading, tilt
 * and slide from the current body.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/vehicles/Fleet.h"
#include "game/hub/GameManager.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "population/police/PoliceManager.h"
#include "population/traffic/AIVehicle.h"
#include "support/WorldTest.h"
#include "vehicles/cars/CarController.h"

/// One of the fleet, by a name for the test's report.
struct TestModel {
    // GoogleTest builds test names from it, so it must be unique within All() and hold only
    // letters, digits or underscores.
    std::string name;
    /// Empty for the bike.
    std::optional<content::CarKind> kind;

    /// Awake, and too tough to explode.
    Object& Spawn(Pose pose = {}) const {
        namespace fleet = content::fleet;
        const Recipe recipe =
            kind ? fleet::Car(*kind, fleet::Use::Pooled) : fleet::Bike(fleet::Use::Pooled);
        Object& root = Object::Spawn(recipe, pose.position, pose.rotation);
        AIVehicle& vehicle = *root.Get<AIVehicle>();
        // Both start equal, so their difference is the damage taken since.
        vehicle.health = vehicle.mHealth = 1e5f;
        return root;
    }

    friend void PrintTo(const TestModel& model, std::ostream* out) { *out << model.name; }
};

/// A city hub on `hub` with a wanted level of one star that nothing ends, so that police vehicles
/// drive at the player.
inline void AddHubInAChase(Object& hub) {
    auto& police = hub.Add<Corvane::PoliceManager>();
    police.stars = 1;
    police.SetEnabled(false);
    hub.Add<Corvane::GameManager>();
}

namespace models {

using content::CarKind;

inline const TestModel kSaloon{"Saloon", CarKind::Saloon};
inline const TestModel kSports{"Sports", CarKind::Sports};
inline const TestModel kTruck{"CargoTruck", CarKind::CargoTruck};
inline const TestModel kNitro{"Racer", CarKind::Racer};
inline const TestModel kBike{"Bike"};
// Copies models defined above, so it has to stay below them to be initialised after them.
inline const std::vector<TestModel> kTraffic{
    {"Compact", CarKind::Compact}, kSaloon, kSports, {"Pickup", CarKind::Pickup},
    {"Van", CarKind::Van},         kTruck,  kBike};
inline const std::vector<TestModel> kForces{
    {"Police", CarKind::Police}, {"SwatVan", CarKind::SwatVan}, {"ArmyTruck", CarKind::ArmyTruck}};

inline std::vector<TestModel> All() {
    // With seven from the traffic and three from the forces, this makes twelve.
    std::vector<TestModel> all{kNitro, {"Coupe", CarKind::Coupe}};
    for (const auto& some : {kTraffic, kForces}) all.insert(all.end(), some.begin(), some.end());
    return all;
}

}  // namespace models

/// Level ground, and one vehicle that is driven through the on-screen controls.
class TestTrack : public WorldTest {
protected:
    using Hub = Corvane::GameManager;

    // Ten metres thick and centred at -5, so its surface lies at height 0.
    TestTrack() { AddBlock({0, -5, 0}, {6000, 10, 6000}); }
    // The controls are static and outlive the test; a pedal left down would drive the next one's
    // vehicle.
    ~TestTrack() override { Press(0); }

    static Object& AddBlock(Vec3 centre, Vec3 size, Quat rotation = kNoRotation) {
        return Build([=](Object& block) {
            block.SetLocalPose({centre, rotation});
            block.Add<BoxCollider>(size);
        });
    }

    void Park(const TestModel& model, Pose pose = {}) {
        // Removed at once, since the new vehicle may be placed on the same spot.
        if (car) car->DestroyNow();
        car = model.Spawn(pose);
        body = car->Get<Body>();
        vehicle = car->Get<AIVehicle>();
        controller = car->Get<CarController>();
        Press(0);
    }

    void Board(const TestModel& model) {
        Park(model);
        vehicle->vehicleStatus = VehicleStatus::Player;
        // Empty for models that are driven by another component, such as the bike.
        if (controller) {
            controller->canControl = true;
            controller->StartEngine();
            controller->SSSInit(true);
        }
        // Lets the vehicle settle on its wheels with the pedals up before anything is measured.
        RunSeconds(1);
    }

    // One pedal value feeds two fields: -1 gives 0 forwards and -1 back. Whatever is left out is
    // released, so Press(1) also straightens the steering and lets go of the hand brake and nitro.
    static void Press(float pedal, float steer = 0, bool handbrake = false, bool nitro = false) {
        Hub::accelFwd = std::max(pedal, 0.0f);
        Hub::accelBack = std::min(pedal, 0.0f);
        Hub::steerAmount = steer;
        Hub::brake = handbrake;
        Hub::shift = nitro;
    }

    /// Returns the seconds that it took, which are `limit` if it never came true.
    float RunUntil(const std::function<bool()>& done, float limit = 30) {
        float seconds = 0;
        // The condition is asked before each frame, so one that already holds returns 0 without
        // running any.
        for (; seconds < limit && !done(); seconds += Clock::kStepSeconds) RunFrames();
        return std::min(seconds, limit);
    }

    // Returns with the pedal still fully down, so the vehicle goes on accelerating until the next
    // Press.
    float Reach(float kmh) {
        Press(1);
        return RunUntil([&] { return Kmh() >= kmh; });
    }

    /// Negative in reverse.
    float Kmh() const { return Dot(body->Velocity(), car->Forward()) * 3.6f; }
    // Turns 350 degrees into -10, so a slight drift to the left stays near 0.
    float Heading() const { return DeltaAngle(0, car->EulerAngles().y); }
    float Tilt() const { return Angle(car->Up(), kUp); }
    // Climbing or falling does not count as sliding. Straight reversing reads as about 180.
    float SlideAngle() const { return Angle(Level(body->Velocity()), Level(car->Forward())); }

    Ref<Object> car;
    Ref<Body> body;
    Ref<AIVehicle> vehicle;
    Ref<CarController> controller;
};
