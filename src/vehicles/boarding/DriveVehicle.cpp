/*
 * Runs the player's rides from the handle to the street. A handle's volume shows its button; once
 * the matching GameManager request is on, TakeOffer binds the vehicle, and OnFrame then steps the
 * machine whose gettingOn flag is set. FastIn and FastOut jump straight to the seat or the street.
 * ResetMachines ends a ride: it withdraws the requests, stops the machines and forgets the
 * vehicle. Death only stops the machines and keeps the vehicle, which Init later pools.
 */
#include "vehicles/boarding/DriveVehicle.h"

#include "character/body/StatesManager.h"
#include "game/Show.h"
#include "game/hub/GameManager.h"
#include "game/profile/SaveKeys.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "population/brain/AIManager.h"
#include "population/police/PoliceStationManager.h"
#include "population/spawning/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "services/social/GameServiceIds.h"
#include "services/social/SocialInstance.h"
#include "vehicles/boarding/Seating.h"
#include "vehicles/camera/Views.h"
#include "vehicles/cars/CarController.h"

namespace Corvane {
namespace {

constexpr float kLongestApproachSeconds = 3;
/// The share of a run that his legs show on the way.
constexpr float kApproachGait = 0.5f;
constexpr float kSaveEveryMetres = 50;
constexpr float kMetresPerKm = 1000;

/// A kind of handle: the button that it shows, and the request that the button makes.
struct Offer {
    std::string_view tag;
    Ref<Object> GameManager::*button;
    // Points at the live flag, so it is read anew at each contact.
    const bool* request;
};

// Both door handles share one button and one request, for cars and bikes alike; TakeOffer sorts
// out the side and the kind.
constexpr Offer kOffers[]{
    {tags::kLeftHandle, &GameManager::getInVehicle, &GameManager::driving},
    {tags::kRightHandle, &GameManager::getInVehicle, &GameManager::driving},
    {tags::kHelicHandle, &GameManager::getInHelic, &GameManager::helicFlying},
    {tags::kTankHandle, &GameManager::getInTank, &GameManager::tank},
    {tags::kBoatHandle, &GameManager::getInBoat, &GameManager::boat},
    {tags::kJetPack, &GameManager::getInJetPack, &GameManager::jetpack},
};

const Offer* OfferAt(const Collider& volume) {
    const auto found = std::ranges::find(kOffers, volume.Owner().Tag(), &Offer::tag);
    return found == std::end(kOffers) ? nullptr : found;
}

Ref<Object> ButtonOf(const Offer& offer) {
    return (*GameManager::instance).*offer.button;
}

void WithdrawRequests() {
    GameManager::driving = GameManager::helicFlying = GameManager::tank = GameManager::boat = false;
}

}  // namespace

Ref<DriveVehicle> DriveVehicle::OfPlayer() {
    return GameManager::instance->player->Get<DriveVehicle>();
}

bool DriveVehicle::CanGetIn() const {
    // OnTriggerStay has already tested the state, so on that path the harpoon is what this adds.
    return sm->curState == CharState::normal && !sm->states.harpooned;
}

// `active` means on foot. Splash and swimming are cleared either way, so that neither carries over
// into a ride or out of it.
void DriveVehicle::ComponentsStatus(bool active) {
    Hide(sm->waterSplash);
    sm->states.isSwiming = false;
    sm->SetOnFoot(active);
}

// For a player who is to be seated at once: no walk, no door, no fade. The request is switched on
// here as if the button had been pressed, because a ride lasts only as long as its request.
void DriveVehicle::FastIn(Vehicle vehicle, Object& vehObject) {
    ComponentsStatus(false);
    switch (vehicle) {
        case Vehicle::Car:
            GameManager::driving = true;
            BindCar(vehObject);
            HandControlsToCar();
            break;
        case Vehicle::Bike:
            GameManager::driving = true;
            BindBike(vehObject);
            HandControlsToBike();
            break;
        case Vehicle::Heli:
            // The fade starts out clear, as there is no boarding to cover.
            blackTime = 0;
            GameManager::helicFlying = true;
            BindHeli(vehObject);
            HandControlsToHeli();
            break;
        case Vehicle::Tank:
            blackTime = 0;
            GameManager::tank = true;
            BindTank(vehObject);
            HandControlsToTank();
            break;
        case Vehicle::Boat:
            blackTime = 0;
            GameManager::boat = true;
            BindBoat(vehObject);
            HandControlsToBoat();
            break;
    }
}

// Works from any stage and for any kind of vehicle, so it tests what is bound instead of asking
// which machine runs.
void DriveVehicle::FastOut() {
    GameManager& hub = *GameManager::instance;
    if (m_AIVehicle) {
        DropPoliceLight();
        m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
        OfferJob(false);
        MarkStation(false);
    }
    if (m_CarControl) {
        m_CarControl->canControl = false;
        m_CarControl->StopEngine();
    }
    views::OnFoot();
    // Puts away the HUD of every kind, so it need not know which one was up.
    for (const Ref<Object>& hud : {hub.Car_UI, hub.Heli_UI, hub.Tank_UI, hub.Boat_UI}) HideHud(hud);
    hub.canCheckObstcl = true;
    MarkGarages(false);

    if (const auto place = PlaceToLeaveAt()) Owner().SetPosition(*place);
    StandOnOwnFeet();
    // Last, because it clears the vehicle and car pointers that the steps above still use.
    ResetMachines();
}

// Marks every kind as dead, whichever he was in. m_AIVehicle is left set on purpose of Init, which
// needs it to pool the vehicle.
void DriveVehicle::DeathInCar() {
    playerCarStatus = PlayerCarStatus::Dead;
    playerBikeStatus = PlayerBikeStatus::Dead;
    playerHeliStatus = PlayerHeliStatus::Dead;
    playerTankStatus = PlayerTankStatus::Dead;
    playerBoatStatus = PlayerBoatStatus::Dead;
    StopMachines();
}

void DriveVehicle::Init() {
    StandOnOwnFeet();
    // Has to come before ResetMachines, which forgets the vehicle. He has been detached by then,
    // so he is not pooled along with it.
    if (const auto despawner =
            m_AIVehicle ? m_AIVehicle->Owner().Get<DestroyGameObject>() : nullptr)
        despawner->Pooling();
    ResetMachines();
}

void DriveVehicle::OnCreate() {
    // Both start from the saved total, so the first save comes 50 m after it, not at once.
    distanceTravelled = lastSaveDist = save::kMetresDriven.Get();
    lastPosition = Owner().Position();
    sm = Owner().Get<StatesManager>();
    m_Animator = sm->anim ? sm->anim : Owner().GetInChildren<Animator>();
}

void DriveVehicle::OnPhysicsStep() {
    if (gettingOnHeli) RaiseHeliKeys();
}

void DriveVehicle::OnFrame() {
    // Ahead of the machine, which must not reach for a door that has been blown away.
    if (gettingIntoOut && (!m_AIVehicle || m_AIVehicle->dead)) DieWithVehicle();
    // Tested after DieWithVehicle: if that has marked him dead, the machine and the distance
    // already rest in this frame.
    if (sm->states.isDead) return;
    RunMachine();
    if (gettingOnCar || gettingOnBike) CountDistance();
    if (gettingOnTank) PlaceTankAim();
}

void DriveVehicle::OnTriggerStay(Collider& other) {
    const Offer* offer = OfferAt(other);
    if (!offer || sm->curState != CharState::normal) return;
    Show(ButtonOf(*offer));
    // If boarding fails, the button stays and the request stands, so it is tried again at the next
    // contact.
    if (*offer->request && TakeOffer(other.Owner())) Hide(ButtonOf(*offer));
}

void DriveVehicle::OnTriggerExit(Collider& other) {
    if (const Offer* offer = OfferAt(other)) Hide(ButtonOf(*offer));
}

/// False if he is not free to, or the handle is on nothing that he can ride.
bool DriveVehicle::TakeOffer(Object& handle) {
    // Tried ahead of CanGetIn, so a harpoon does not keep him off a boat.
    if (handle.HasTag(tags::kBoatHandle)) return BindBoat(handle.Root());
    if (!CanGetIn()) return false;
    if (handle.HasTag(tags::kHelicHandle)) return BindHeli(handle.Root());
    if (handle.HasTag(tags::kTankHandle)) return BindTank(handle.Root());
    if (handle.HasTag(tags::kJetPack)) {
        // The model is told by the object's name: "Jet_2" gives 1, anything else 0. The pickup is
        // then destroyed, so it serves once.
        sm->JetSet(handle.Name() == "Jet_2" ? 1 : 0);
        handle.Destroy();
        return true;
    }
    isLeftDoor = handle.HasTag(tags::kLeftHandle);
    // A bike is tried only if the handle's root did not bind as a car.
    return BindCar(handle.Root()) || BindBike(handle.Root());
}

// At most one machine runs in a frame; if several flags were set, the first in this order would
// win.
void DriveVehicle::RunMachine() {
    if (gettingOnCar) {
        GetinCar();
    } else if (gettingOnBike) {
        GetinBike();
    } else if (gettingOnHeli) {
        GetInHeli();
    } else if (gettingOnTank) {
        GetInTank();
    } else if (gettingOnBoat) {
        GetInBoat();
    }
}

void DriveVehicle::CountDistance() {
    const Vec3 position = Owner().Position();
    // exchange hands back the old position while storing the new one, so each call adds just the
    // stretch since the last.
    distanceTravelled += Distance(std::exchange(lastPosition, position), position);
    if (distanceTravelled - lastSaveDist < kSaveEveryMetres) return;
    // Moves on by one step, not to the distance travelled, so the remainder counts towards the
    // next save. With 1000 saved and 1063 travelled it saves 1050 and keeps 13 m; a jump of
    // several steps is worked off over as many frames.
    lastSaveDist += kSaveEveryMetres;
    if (const Ref<SocialInstance> social = SocialInstance::Instance) {
        // The division gives a float and so picks the overload that cuts to a whole number: 1050 m
        // is 1.05 and is reported as 1.
        social->ReportScore(GameServiceIds::leaderboard_total_mileage, lastSaveDist / kMetresPerKm);
    }
    // Saved whether or not there is a game service to report to.
    save::kMetresDriven.Set(lastSaveDist);
}

void DriveVehicle::DieWithVehicle() {
    // Cleared first, or OnFrame would find the same dead vehicle and come here again in the next
    // frame.
    gettingIntoOut = false;
    sm->DeathInVehicle(Fraction::Enemy);
}

void DriveVehicle::StopMachines() {
    gettingOnCar = gettingOnBike = gettingOnHeli = gettingOnTank = gettingOnBoat = false;
    EndFade();
}

void DriveVehicle::ResetMachines() {
    // He may still be standing in the handle's volume, where a request left on would board him
    // again at once.
    WithdrawRequests();
    StopMachines();
    playerCarStatus = PlayerCarStatus::Idle;
    playerBikeStatus = PlayerBikeStatus::Idle;
    // Helicopter, tank and boat go back to their boarding stage and not to Idle, which for them
    // means seated.
    playerHeliStatus = PlayerHeliStatus::InHeli;
    playerTankStatus = PlayerTankStatus::inTank;
    playerBoatStatus = PlayerBoatStatus::inBoat;
    ForgetVehicle();
    ReleaseCraft();
    seating::Cut(*m_Animator);
}

void DriveVehicle::StandOnOwnFeet() {
    Owner().SetParent({});
    sm->SetUpright();
    ComponentsStatus(true);
}

/// The vehicle may be pooled and given to someone else, so nothing of this ride may outlast it.
void DriveVehicle::ForgetVehicle() {
    gettingOnCar = gettingOnBike = gettingIntoOut = waitOut = false;
    t = 0;
    m_AIVehicle = nullptr;
    m_CarControl = nullptr;
    pl = nullptr;
    Hide(migalkaBtn);
}

// Takes one step per call and is true only once he has arrived. It can also end the ride by giving
// up, and then returns false with the vehicle forgotten, so a caller must not touch the vehicle
// after false.
bool DriveVehicle::WalkToHandle() {
    gettingIntoOut = true;
    // Off for as long as he is boarding; GiveUpBoarding and FastOut switch it on again.
    GameManager::instance->canCheckObstcl = false;
    ComponentsStatus(false);
    const bool arrived = seating::StepTowards(Owner(), handleTrigger->WorldPose());
    m_Animator->SetFloat(sm->hashAnim.vertical, arrived ? 0 : kApproachGait);
    if (arrived) return true;
    t += Clock::Delta();
    // The time adds up over the whole walk and is set back by ForgetVehicle, so each ride has its
    // own three seconds.
    if (t > kLongestApproachSeconds) GiveUpBoarding();
    return false;
}

// Undoes what the walk has set up, so that he is on foot where he stands and can try again.
void DriveVehicle::GiveUpBoarding() {
    MarkStation(false);
    GameManager::instance->canCheckObstcl = true;
    StandOnOwnFeet();
    ResetMachines();
}

/// The vehicle is cleared away only once he has left it so far behind.
void DriveVehicle::KeepWithin(float metres) {
    if (const auto despawner = DestroyGameObject::EnableOn(m_AIVehicle->Owner()))
        despawner->dis = metres * metres;
}

void DriveVehicle::PullOccupantOut() {
    // Whoever sits there is the seat's first child; one without an AIManager is left alone.
    const Ref<AIManager> occupant = sitPoint->Child(0)->Get<AIManager>();
    if (!occupant) return;
    occupant->getOut = true;
    occupant->fear = false;
    // The player becomes the target of the one he pulls out.
    occupant->target = sm;
}

void DriveVehicle::MarkGarages(bool marked) {
    // During a repeat mission the marks are left as they are, whether this was to set or to clear
    // them.
    if (!RepeatMissionManager::IsMissionOn()) GameManager::instance->OnOffGarage(marked);
}

void DriveVehicle::MarkStation(bool marked) {
    if (const auto station = PoliceStationManager::instante) station->TargetUp(marked);
}

// Swaps the on-foot HUD for the vehicle's; HideHud is the reverse, and the two have to be paired
// for the on-foot HUD to come back.
void DriveVehicle::ShowHud(Ref<Object> hud) {
    Hide(GameManager::instance->TPS_UI);
    Show(hud);
}

void DriveVehicle::HideHud(Ref<Object> hud) {
    Show(GameManager::instance->TPS_UI);
    Hide(hud);
}

}  // namespace Corvane
