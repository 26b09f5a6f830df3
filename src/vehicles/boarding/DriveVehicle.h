#pragma once

#include <optional>
#include <vector>

#include "game/Prelude.h"
#include "vehicles/boarding/PressedKeyCode.h"
#include "vehicles/parts/HandleTags.h"

class AIVehicle;
class CarController;

namespace Corvane {

class BikeComponents;
class BoatController;
class CarComponents;
class HelicopterController;
class PoliceLight;
class StatesManager;
class Tank;
struct Door;

enum class PlayerCarStatus { Idle, OpenDoor, inCar, RollDoor, Sit, OutCar, CloseDoor, Dead };
enum class PlayerBikeStatus { Idle, GettingOn, Sit, GettingOff, Dead };
// In these three, `Idle` is seated.
enum class PlayerHeliStatus { InHeli, Idle, OutHeli, Dead };
enum class PlayerTankStatus { inTank, Idle, OutTank, Dead };
enum class PlayerBoatStatus { inBoat, Idle, OutBoat, Dead };

/// Takes the player into and out of every kind of vehicle, and hands the HUD, the camera and the
/// controls over and back. A ride starts when he stands at a handle while the GameManager has the
/// request for that kind, and ends when the request is withdrawn.
class DriveVehicle : public Component {
public:
    enum class Vehicle { Car, Bike, Heli, Tank, Boat };

    /// True as he reaches a door or starts to leave, false once the door is shut behind him.
    using InOutCarDelegate = Event<bool>;

    // Set by the scene. A piece of the HUD that it leaves out is skipped.
    Ref<UiRect> tankAim;
    /// Canvas units by which the tank's marker is raised, without and with zoom.
    float heightAim = 0;
    float heightAimZoom = 0;
    /// Covers the getting into and out of a helicopter or tank.
    Ref<Image> blackPanel;
    Color black{0, 0, 0, 1};
    /// The button of the police light.
    Ref<Object> migalkaBtn;

    PlayerCarStatus playerCarStatus = PlayerCarStatus::Idle;
    PlayerBikeStatus playerBikeStatus = PlayerBikeStatus::Idle;
    PlayerHeliStatus playerHeliStatus = PlayerHeliStatus::InHeli;
    PlayerTankStatus playerTankStatus = PlayerTankStatus::inTank;
    PlayerBoatStatus playerBoatStatus = PlayerBoatStatus::inBoat;
    // Which machine runs: from the handle until he is on foot again.
    bool gettingOnCar = false;
    bool gettingOnBike = false;
    bool gettingOnHeli = false;
    bool gettingOnTank = false;
    bool gettingOnBoat = false;
    /// He is between the street and the seat of a car or bike, and dies with it.
    bool gettingIntoOut = false;

    // The vehicle of the ride.
    Ref<AIVehicle> m_AIVehicle;
    Ref<CarComponents> carComponents;
    Ref<CarController> m_CarControl;
    Ref<BikeComponents> bikeComponents;
    Ref<HelicopterController> m_HelicControl;
    Ref<Tank> m_tankControl;
    Ref<BoatController> m_boatControl;

    InOutCarDelegate inOutEvent;
    /// Raised at each physics step in a helicopter with the buttons that are held, if only none.
    Event<const std::vector<PressedKeyCode>&> KeyPressed;

    /// The player's. Empty if he has none.
    static Ref<DriveVehicle> OfPlayer();

    bool CanGetIn() const;
    /// Switches the walking character on or off.
    void ComponentsStatus(bool active);
    void LightOffOn();

    void FastIn(Vehicle vehicle, Object& vehObject);
    /// Ends any ride at once, wherever it has got to.
    void FastOut();
    /// Stops every machine until `Init`.
    void DeathInCar();
    /// For a respawn.
    void Init();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool TakeOffer(Object& handle);
    void RunMachine();
    void CountDistance();
    void DieWithVehicle();
    void StopMachines();
    void ResetMachines();
    std::optional<Vec3> PlaceToLeaveAt() const;
    void StandOnOwnFeet();
    void ForgetVehicle();

    // The walk to a car or bike.
    bool WalkToHandle();
    void GiveUpBoarding();
    void MarkGarages(bool marked);
    void MarkStation(bool marked);
    void KeepWithin(float metres);
    void PullOccupantOut();

    bool BindCar(Object& car);
    void GetinCar();
    void ReachDoor();
    void ClearSeat();
    void TakeOverCar();
    void HandControlsToCar();
    void StartLeavingCar();
    void ReleaseCarControls();
    void FinishLeavingCar();
    /// Offers the job of a taxi or cargo truck while he sits at its wheel, and withdraws it.
    void OfferJob(bool show) const;
    void DropPoliceLight();
    Door& BoardingDoor() const;
    Door& DriversDoor() const;

    bool BindBike(Object& bike);
    void GetinBike();
    void ReachBike();
    void Mount();
    void HandControlsToBike();
    void StartLeavingBike();
    void FinishLeavingBike();

    bool BindHeli(Object& root);
    void GetInHeli();
    void HandControlsToHeli();
    void LeaveHeli();
    void RaiseHeliKeys();

    bool BindTank(Object& root);
    void GetInTank();
    void HandControlsToTank();
    void LeaveTank();
    void PlaceTankAim() const;

    bool BindBoat(Object& root);
    void GetInBoat();
    void HandControlsToBoat();

    // What helicopter, tank and boat share.
    void GoAboard(Ref<Object> hud);
    void Disembark(Ref<Object> hud, const Object& place);
    void ReleaseCraft();
    bool DarkenToBoard();
    bool Brighten();
    void DarkenToLeave(void (DriveVehicle::*leave)());
    void ShowFade() const;
    void EndFade();

    void ShowHud(Ref<Object> hud);
    void HideHud(Ref<Object> hud);

    Ref<StatesManager> sm;
    Ref<Animator> m_Animator;
    Ref<Object> sitPoint;
    /// The handle by which he boards a car or bike.
    Ref<Object> handleTrigger;
    Ref<PoliceLight> pl;
    bool isLeftDoor = true;
    /// Whoever has the seat is being pulled out.
    bool waitOut = false;
    float t = 0;          ///< Seconds spent walking to the handle.
    float blackTime = 0;  ///< The alpha of the fade, which waits at black while it is above 1.

    float distanceTravelled = 0;  ///< In metres.
    float lastSaveDist = 0;
    Vec3 lastPosition;
};

}  // namespace Corvane
