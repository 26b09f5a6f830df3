/*
 * Keeps the state that the city's parts share, and switches the player, the HUD and the start
 * points between modes. OnCreate publishes the instance and resets the static controls. GetInOut
 * turns button numbers into boarding requests through one table, while OnFrame counts down its
 * pause and refreshes the helicopter's height. The gauges take two steps: TakeTargetVehicle picks
 * the vehicle, then TachometerTick shows it.
 */
#include "game/hub/GameManager.h"

#include <array>

#include "character/control/CameraHandler.h"
#include "game/Show.h"
#include "game/map/Minimap.h"
#include "game/menus/Highlight.h"
#include "game/menus/settings/Settings.h"
#include "missions/starts/Mission.h"
#include "missions/starts/MissionTimer.h"
#include "platform/render/Environment.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenButton.h"
#include "platform/ui/ScreenStick.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/wheels/CarCamera.h"
#include "population/police/PoliceManager.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/helicopter/HelicopterController.h"

namespace Corvane {
namespace {

constexpr float kHelpDelaySeconds = 2;

struct Boarding {
    bool* request;
    float debounceSeconds;
};

// The order is the button numbering: entry n answers to the values 2n and 2n + 1, so a new kind
// goes at the end.
constexpr std::array<Boarding, 5> kBoardings{{
    {&GameManager::driving, 3},
    {&GameManager::helicFlying, 1},
    {&GameManager::tank, 1},
    {&GameManager::boat, 1},
    {&GameManager::jetpack, 1},
}};

}  // namespace

void GameManager::GetInOut(int value) {
    // Value 3 gives entry 1 and false: leave the helicopter, then pause for a second. Value 10
    // gives entry 5 and is dropped. Negatives need their own test, since -1 / 2 is 0.
    if (value < 0 || value / 2 >= std::ssize(kBoardings) || drivingTimer != 0) return;
    const Boarding& boarding = kBoardings[value / 2];
    *boarding.request = value % 2 == 0;
    drivingTimer = boarding.debounceSeconds;
}

void GameManager::QuarnCam(bool state, Ref<Object> pl) {
    cam->SetOn(state);
    Minimap::isQuarn = state;
    // Switching off leaves the last target in place.
    if (state) cam->target = pl;
}

void GameManager::Fog(bool yes) {
    Environment::Current().fog = yes || Random().Value() <= fogChance;
}

void GameManager::TeleportPlayer(std::string_view point) {
    if (const Ref<Object> place = FindByName(point)) {
        TeleportPlayer(place);
    } else {
        Log::Error("Cannot teleport the player: there is no place named {}", point);
    }
}

void GameManager::TeleportPlayer(int point) {
    if (point >= 0 && point < std::ssize(savePoints)) {
        TeleportPlayer(savePoints[point]);
    } else {
        Log::Error("Cannot teleport the player: there is no save point {}", point);
    }
}

void GameManager::TeleportPlayer(Ref<Object> point) {
    if (!point) {
        Log::Error("Cannot teleport the player: the place is missing");
        return;
    }
    const Pose pose = point->WorldPose();
    MovePlayer(pose);
    // MovePlayer has only turned the camera; placing it here spares it the way to the new spot.
    playerCamera->Owner().SetPosition(pose.position);
}

void GameManager::MovePlayer(const Pose& pose) {
    player->SetWorldPose(pose);
    playerCamera->Owner().SetRotation(pose.rotation);
    playerCamera->LookAngle(ToEuler(pose.rotation).y);
}

void GameManager::OffGUI() {
    for (const Ref<Object>& piece : {TPS_UI, Car_UI, Heli_UI, Tank_UI, Boat_UI, BorderMap,
                                     HealthBar, Stars, getInTank, getInVehicle, getInHelic}) {
        Hide(piece);
    }
}

void GameManager::ReInit() {
    for (const Ref<Object>& piece : {TPS_UI, BorderMap, HealthBar, Stars}) Show(piece);
    for (const Ref<ScreenStick>& stick : {jsk, jskFire}) {
        // Either stick may be unset; the entries of btnsForRe may not.
        if (stick) stick->Release();
    }
    for (const Ref<ScreenButton>& button : btnsForRe) button->Release();
}

void GameManager::OffSaves() {
    for (const Ref<Object>& savePoint : saves) {
        // Needs a Minimap, whereas OffMissions and OffPoints can do without one.
        Minimap::Inst()->RemoveObject(savePoint);
        Hide(savePoint);
    }
}

void GameManager::OnMissions(RepeatMissions mission, int id) {
    for (const Ref<MissionTimer>& start : missions) {
        if (start->Owner().IsActive()) start->OnMission(mission, id);
    }
}

void GameManager::OffMissions() {
    for (const Ref<MissionTimer>& start : missions) {
        // The icon is the start point's own, which `OnMission` added.
        if (const Ref<Minimap> minimap = Minimap::Inst()) minimap->RemoveObject(start->Owner());
        if (const Ref<Mission> trigger = start->Trigger()) trigger->InitTrig();
        Hide(start->mission);
        start->Vision(true);
        Hide(start->canvas);
    }
}

void GameManager::OffPoints() {
    for (const Ref<Object>& point : points) {
        if (const Ref<Minimap> minimap = Minimap::Inst()) minimap->RemoveObject(point);
        if (const Ref<Mission> trigger = point->Get<Mission>()) trigger->InitTrig();
        Hide(point);
    }
}

void GameManager::OnOffGarage(bool on) {
    for (const Ref<Object>& garage : garages) {
        if (on) {
            Minimap::Inst()->AddObject(garage, icon::kCar);
        } else {
            Minimap::Inst()->RemoveObject(garage);
        }
    }
}

void GameManager::CurrentIcon(bool tips, Ref<Object> tr) {
    if (const Ref<UiRect> frame = tips ? tipsTarget : itemsTarget) Highlight(*frame, tr);
}

void GameManager::TakeTargetVehicle() {
    // Null when the camera has no target or the target carries no AIVehicle.
    AIVehicleComponent = FollowedVehicle();
}

void GameManager::TachometerTick() {
    // Requires a vehicle from TakeTargetVehicle, and the needle and both texts. gearst is the
    // vehicle's own gear, even where the label comes from its CarController.
    gearst = AIVehicleComponent->currentGear;
    thisAngle = ShowGauges(*AIVehicleComponent, *tachometerNeedle, *speedText, *gearText);
}

void GameManager::StartHelpPanel() {
    // The sequence does the waiting, so the caller goes on at once.
    Start(HelpPanel());
}

void GameManager::OnCreate() {
    instance = this;
    // Statics keep their values across a scene load; an old request would otherwise still stand in
    // the new city.
    ClearControls();
    player = FindByTag(tags::kPlayer);
    if (const auto settings = Owner().Get<Settings>()) settings->Init();
    if (const auto police = Owner().Get<PoliceManager>()) police->Init();
    Fog(false);
}

void GameManager::OnFrame() {
    // Ends exactly on 0, which the test in GetInOut relies on.
    drivingTimer = MoveTowards(drivingTimer, 0, Clock::Delta());
    if (Heli_UI && Heli_UI->IsActive() && heliCont) HeliHeightTick();
}

void GameManager::OnDestroy() {
    // A successor may already have been created; its instance and its fog must then survive.
    if (instance != this) return;
    instance = nullptr;
    // The environment outlasts the scene, and the fog is the city's own.
    Environment::Current().fog = false;
}

void GameManager::ClearControls() {
    accelFwd = accelBack = steerAmount = 0;
    shift = brake = false;
    // Goes through the table, so a kind added there is cleared as well.
    for (const Boarding& boarding : kBoardings) *boarding.request = false;
    Minimap::isQuarn = false;
}

void GameManager::HeliHeightTick() {
    // At a height of 57.9 and a datum of 7 the slider gets 50.9 and the text 50, as the cast drops
    // the fraction.
    const float height = heliCont->Owner().Position().y - heightDatum;
    heightSlider->SetValue(height);
    heightText->SetText(std::to_string(static_cast<int>(height)));
}

Sequence GameManager::HelpPanel() {
    co_await Seconds(kHelpDelaySeconds);
    Show(helpPanel);
}

}  // namespace Corvane
