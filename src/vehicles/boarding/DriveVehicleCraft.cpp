// Helicopters, tanks and boats, which take him aboard without a walk.

#include "character/body/StatesManager.h"
#include "character/control/CameraHandler.h"
#include "character/control/ControlNames.h"
#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/Controls.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "population/partner/PartnerManager.h"
#include "vehicles/boarding/DriveVehicle.h"
#include "vehicles/boarding/Seating.h"
#include "vehicles/boat/BoatController.h"
#include "vehicles/camera/VehicleCamera.h"
#include "vehicles/camera/Views.h"
#include "vehicles/helicopter/HelicopterController.h"
#include "vehicles/tank/Tank.h"
#include "vehicles/tank/TankController.h"

namespace Corvane {
namespace {

// The screen goes from clear to black in half a second.
constexpr float kFadePerSecond = 2;
// How far beyond black the fade goes, which gives the camera time to settle.
constexpr float kBlackOnceSeated = 1.5f;
// The 0.3 beyond black lasts 0.15 seconds, during which he is already out but the picture is still
// hidden.
constexpr float kBlackOnceOut = 1.3f;
constexpr float kAimMetres = 100;

void HidePartner(bool hide) {
    if (const auto partner = PartnerManager::inst) partner->HidePartner(hide);
}

}  // namespace

// The helicopter is given a pointer back to this object as it is bound. With no
// HelicopterController nothing changes and the result is false.
bool DriveVehicle::BindHeli(Object& root) {
    const Ref<HelicopterController> heli = root.Get<HelicopterController>();
    if (!heli) return false;
    m_HelicControl = heli;
    heli->DriveVehicle = this;
    sitPoint = heli->sitPoint;
    gettingOnHeli = true;
    GameManager::instance->TakeHeliCont(heli);
    return true;
}

// InHeli is the darkening before he is seated, Idle is the whole time aboard, and OutHeli is the
// darkening on the way out.
void DriveVehicle::GetInHeli() {
    switch (playerHeliStatus) {
        case PlayerHeliStatus::InHeli:
            if (DarkenToBoard()) HandControlsToHeli();
            break;
        case PlayerHeliStatus::Idle:
            // Brighten comes first, so a wish to leave made during the fade waits until the
            // picture is back. It also keeps the fade running while he flies.
            if (Brighten() && !GameManager::helicFlying)
                playerHeliStatus = PlayerHeliStatus::OutHeli;
            break;
        case PlayerHeliStatus::OutHeli: DarkenToLeave(&DriveVehicle::LeaveHeli); break;
        case PlayerHeliStatus::Dead: break;
    }
}

void DriveVehicle::HandControlsToHeli() {
    GameManager& hub = *GameManager::instance;
    HelicopterController& heli = *m_HelicControl;
    GoAboard(hub.Heli_UI);
    heli.AddController();
    hub.canCheckObstcl = false;
    hub.vehicleCamera->Frame({heli.camDistance, heli.camHeight, heli.camAngle});
    views::Following(*sitPoint);
    playerHeliStatus = PlayerHeliStatus::Idle;
}

// The exit point is looked up here, before Disembark calls ReleaseCraft and m_HelicControl becomes
// null.
void DriveVehicle::LeaveHeli() {
    GameManager::instance->canCheckObstcl = true;
    Disembark(GameManager::instance->Heli_UI, *m_HelicControl->exitPoint);
}

void DriveVehicle::RaiseHeliKeys() {
    std::vector<PressedKeyCode> held;
    for (std::size_t i = 0; i < kKeyCodes.size(); ++i) {
        // The index of the name becomes the enum value, so kKeyCodes and PressedKeyCode must keep
        // the same order: "HBack" is at index 3, which is BackPressed. With nothing held an empty
        // list is still raised.
        if (Controls::Held(kKeyCodes[i])) held.push_back(static_cast<PressedKeyCode>(i));
    }
    KeyPressed.Raise(held);
}

bool DriveVehicle::BindTank(Object& root) {
    const Ref<Tank> tank = root.Get<Tank>();
    if (!tank) return false;
    m_tankControl = tank;
    // His own object needs a TankController here, as the result is used without a check.
    Owner().Get<TankController>()->TargetTank = tank;
    tank->DriveVehicle = this;
    sitPoint = tank->sitPoint;
    gettingOnTank = true;
    // Taken off the map while he is in it; LeaveTank puts it back.
    Minimap::Inst()->RemoveObject(root);
    return true;
}

// Goes through the same three stages as GetInHeli, and Idle again means that he is aboard.
void DriveVehicle::GetInTank() {
    switch (playerTankStatus) {
        case PlayerTankStatus::inTank:
            if (DarkenToBoard()) HandControlsToTank();
            break;
        case PlayerTankStatus::Idle:
            if (Brighten() && !GameManager::tank) playerTankStatus = PlayerTankStatus::OutTank;
            break;
        case PlayerTankStatus::OutTank: DarkenToLeave(&DriveVehicle::LeaveTank); break;
        case PlayerTankStatus::Dead: break;
    }
}

void DriveVehicle::HandControlsToTank() {
    GameManager& hub = *GameManager::instance;
    GoAboard(hub.Tank_UI);
    m_tankControl->audioSource->Play();
    views::Following(*m_tankControl->MainGun);
    hub.vehicleCamera->TankCamera();
    HidePartner(true);
    playerTankStatus = PlayerTankStatus::Idle;
}

void DriveVehicle::LeaveTank() {
    // Must come before Disembark, which clears m_tankControl.
    Minimap::Inst()->AddObject(m_tankControl->Owner(), icon::kTank);
    Disembark(GameManager::instance->Tank_UI, *m_tankControl->exitPoint);
    HidePartner(false);
}

// Moves the aiming mark over the point 100 metres along the gun's backward axis, which is the way
// the barrel counts as pointing here. ScreenToLocal gives that point relative to the mark, so it
// is added to the present position rather than replacing it. Holding the aim control swaps in
// another height.
void DriveVehicle::PlaceTankAim() const {
    if (!tankAim || !m_tankControl) return;
    const Object& gun = *m_tankControl->MainGun;
    const Vec3 onScreen = GameManager::instance->playerCamera->mainCamera->WorldToScreen(
        gun.Position() - gun.Forward() * kAimMetres);
    const float raised = Controls::Held(control::kAim) ? heightAimZoom : heightAim;
    tankAim->SetAnchoredPosition(tankAim->AnchoredPosition() +
                                 tankAim->ScreenToLocal(Vec2{onScreen}) + Vec2{0, raised});
}

bool DriveVehicle::BindBoat(Object& root) {
    const Ref<BoatController> boat = root.Get<BoatController>();
    if (!boat) return false;
    m_boatControl = boat;
    sitPoint = boat->sit;
    gettingOnBoat = true;
    return true;
}

// Boats have no fade: he is seated in one step, and he is put out and the machines are reset in
// one step too.
void DriveVehicle::GetInBoat() {
    switch (playerBoatStatus) {
        case PlayerBoatStatus::inBoat: HandControlsToBoat(); break;
        case PlayerBoatStatus::Idle:
            if (!GameManager::boat) playerBoatStatus = PlayerBoatStatus::OutBoat;
            break;
        case PlayerBoatStatus::OutBoat:
            Disembark(GameManager::instance->Boat_UI, *sitPoint);
            HidePartner(false);
            ResetMachines();
            break;
        case PlayerBoatStatus::Dead: break;
    }
}

void DriveVehicle::HandControlsToBoat() {
    GameManager& hub = *GameManager::instance;
    GoAboard(hub.Boat_UI);
    m_boatControl->StartBoat();
    views::Following(m_boatControl->Owner());
    hub.vehicleCamera->BoatCamera();
    HidePartner(true);
    playerBoatStatus = PlayerBoatStatus::Idle;
}

// The shared part of boarding. sitPoint must already be that of the new craft, and the car's Sit
// clip serves for helicopter, tank and boat alike.
void DriveVehicle::GoAboard(Ref<Object> hud) {
    ShowHud(hud);
    ComponentsStatus(false);
    seating::SitAtOnce(Owner(), *sitPoint);
    seating::Play(*m_Animator, seating::CarClip::Sit);
}

void DriveVehicle::Disembark(Ref<Object> hud, const Object& place) {
    views::OnFoot();
    HideHud(hud);
    // Runs before the pose of `place` is read. For a boat that place is its seat, and ResetBoat
    // first takes the pitch and roll out of the hull. The craft pointers are null from here on.
    ReleaseCraft();
    Owner().SetWorldPose(place.WorldPose());
    StandOnOwnFeet();
    seating::Cut(*m_Animator);
}

// Each pointer is emptied before its craft is told, so the one that is set gets released once and
// a second call finds nothing to release.
void DriveVehicle::ReleaseCraft() {
    if (const auto heli = std::exchange(m_HelicControl, nullptr)) heli->RemoveController();
    if (const auto tank = std::exchange(m_tankControl, nullptr)) tank->DriveVehicle = nullptr;
    if (const auto boat = std::exchange(m_boatControl, nullptr)) boat->ResetBoat();
    if (const auto controls = Owner().Get<TankController>()) controls->TargetTank = nullptr;
}

// For a car or a bike this is the handle he boarded by, not necessarily the driver's door. In a
// boat, or with nothing bound, there is no such place.
std::optional<Vec3> DriveVehicle::PlaceToLeaveAt() const {
    if ((gettingOnCar || gettingOnBike) && handleTrigger) return handleTrigger->Position();
    if (m_HelicControl) return m_HelicControl->exitPoint->Position();
    if (m_tankControl) return m_tankControl->exitPoint->Position();
    return std::nullopt;
}

/// True in the step in which the screen has gone black.
bool DriveVehicle::DarkenToBoard() {
    // Drawn before the test, so the panel is fully opaque in the step that returns true. The time
    // then jumps to 1.5, and Brighten needs a quarter of a second to bring it back to 1 before the
    // picture starts to show.
    ShowFade();
    const bool isBlack = blackTime >= 1;
    if (isBlack) blackTime = kBlackOnceSeated;
    blackTime += kFadePerSecond * Clock::Delta();
    return isBlack;
}

/// True once the picture is back.
bool DriveVehicle::Brighten() {
    // The time can end a little below zero. EndFade sets it to exactly 0, so the next darkening
    // starts from clear.
    if (blackTime <= 0) {
        EndFade();
        return true;
    }
    ShowFade();
    blackTime -= kFadePerSecond * Clock::Delta();
    return false;
}

/// Calls `leave` as the screen goes black, and ends the ride a moment later.
void DriveVehicle::DarkenToLeave(void (DriveVehicle::*leave)()) {
    ShowFade();
    blackTime += kFadePerSecond * Clock::Delta();
    // The check of curState keeps `leave` from running again in the steps between 1 and 1.3, after
    // he has left the car state. A second run would reach through a craft pointer that is already
    // null.
    if (blackTime >= 1 && sm->curState == CharState::car) (this->*leave)();
    if (blackTime >= kBlackOnceOut) ResetMachines();
}

// Values beyond 1 are drawn as plain black. Without a panel nothing is drawn, but blackTime still
// runs in the callers, so boarding and leaving work the same.
void DriveVehicle::ShowFade() const {
    if (!blackPanel) return;
    blackPanel->Owner().SetActive(true);
    blackPanel->SetColor(black.WithAlpha(Clamp01(blackTime)));
}

void DriveVehicle::EndFade() {
    if (blackPanel) blackPanel->Owner().SetActive(false);
    blackTime = 0;
}

}  // namespace Corvane
