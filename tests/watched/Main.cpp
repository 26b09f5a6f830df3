// The game in a real window, played by whoever sends it keys, clicks and window changes, for the
// tests that resize, hide and unfocus it. It enters the city on the data folder that it is given,
// with a machine pistol in hand, and sets the hero down on an open street or, with "car", at the
// door of a sports car. Then it prints a line a frame of what a person sees: where the hero is,
// how the view faces, how hard he is told to go ahead, his rounds, the car's speed and throttle,
// the window's size and where the trigger and the stick are drawn.

#include <fmt/format.h>

#include <cstdio>
#include <string_view>

#include "character/body/StatesManager.h"
#include "character/control/CameraHandler.h"
#include "character/control/InputHandler.h"
#include "character/weapons/Weapon.h"
#include "content/city/Places.h"
#include "content/scenes/Scenes.h"
#include "game/flow/SceneIndex.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "platform/core/Calendar.h"
#include "platform/core/Screen.h"
#include "platform/host/Host.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/scene/System.h"
#include "platform/scene/World.h"
#include "population/traffic/AIVehicle.h"
#include "support/Hands.h"
#include "vehicles/damage/VehicleHit.h"
#include "vehicles/parts/HandleTags.h"

using namespace Corvane;

namespace {

constexpr content::Place kStreet = content::places::OnRoad(-165, 0, 90);
constexpr int kRounds = 5000;
constexpr int kSettlingFrames = 30;

enum class Start { OnFoot, AtCar };

void SetDown(Vec3 position, float yaw) {
    Object& spot = Object::Create("Spot");
    spot.SetWorldPose(content::Place{position, yaw}.ToPose());
    GameManager::instance->TeleportPlayer(Ref<Object>{spot});
    spot.DestroyNow();
    GameManager::instance->player->Get<StatesManager>()->rigid->SetVelocity(Vec3{0});
}

Object& NearestCar(Vec3 point) {
    const auto distance = [&](const Ref<VehicleHit>& vehicle) {
        return Distance(vehicle->Owner().Position(), point);
    };
    return (*std::ranges::min(FindAllByType<VehicleHit>(), {}, distance)).Owner();
}

Ref<Object> LeftHandle(Object& car) {
    for (const Ref<Collider>& collider : car.GetAllInChildren<Collider>()) {
        if (collider->Owner().HasTag(tags::kLeftHandle)) return collider->Owner();
    }
    return {};
}

/// The middle of the control, in window pixels from the top left; -1 while it is not on screen.
IVec2 WindowPointOf(std::string_view control) {
    const Ref<Object> found = FindOnScreen(control);
    if (!found) return IVec2{-1};
    const Vec2 point = Hands::CentreOf(*found);
    return {RoundToInt(point.x), RoundToInt(static_cast<float>(Screen::Size().y) - point.y)};
}

class Watcher final : public System {
public:
    Watcher() {
        RunAt(Stage::Sound, [this] { AfterFrame(); });
    }

    Start start = Start::OnFoot;

private:
    void AfterFrame() {
        const GameManager* hub = GameManager::instance.Get();
        if (!hub || !hub->player || !PlayerManager::inst || !PlayerManager::inst->player) return;
        if (++frame == kSettlingFrames) SetUp();
        if (frame > kSettlingFrames) Say();
    }

    void SetUp() {
        StatesManager& hero = *GameManager::instance->player->Get<StatesManager>();
        hero.EquipRuntimeWeapon(weapon_id::kScorp);
        if (start == Start::OnFoot) {
            SetDown(kStreet.position, kStreet.yaw);
            return;
        }
        Object& found = NearestCar(content::places::kParkedSportsCar.position);
        found.SetWorldPose(kStreet.ToPose());
        car = found;
        SetDown(LeftHandle(found)->Position(), kStreet.yaw);
    }

    void Say() const {
        const GameManager& hub = *GameManager::instance;
        const StatesManager& hero = *hub.player->Get<StatesManager>();
        const Vec3 position = hero.Owner().Position();
        const IVec2 fire = WindowPointOf("Fire");
        const IVec2 stick = WindowPointOf("Base");
        fmt::print(
            "frame={} size={}x{} x={:.3f} z={:.3f} yaw={:.3f} ahead={:.2f} rounds={} offer={:d} "
            "driving={:d} speed={:.2f} throttle={:.1f} fire={},{} stick={},{}\n",
            frame, Screen::Size().x, Screen::Size().y, position.x, position.z,
            hub.playerCamera->camObst->EulerAngles().y, hub.player->Get<InputHandler>()->Vertical(),
            hero.curWeapon->curAmmo + hero.curWeapon->curCarrying, hub.getInVehicle->IsActive(),
            hero.curState == CharState::car, car ? car->Get<AIVehicle>()->vehicleSpeed : 0.0f,
            GameManager::accelFwd, fire.x, fire.y, stick.x, stick.y);
        std::fflush(stdout);
    }

    int frame = 0;
    Ref<Object> car;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string_view start = argc == 3 ? argv[2] : "";
    if (start != "foot" && start != "car" && start != "touch") {
        fmt::print(stderr, "usage: corvane-watched DATA_FOLDER foot|car|touch\n");
        return 2;
    }
    platform::Host::Options options{.title = "Corvane",
                                    .identifier = "org.corvane.watched",
                                    .video = platform::Host::Video::Window,
                                    .size = {854, 480},
                                    .mouseIsFinger = start == "touch",
                                    .dataFolder = argv[1]};
    platform::Host host{options};

    // Straight into the city, with empty streets and the gun owned.
    save::kPrivacyAnswered.Set(true);
    save::kFirstPlay.Set(true);
    save::kLastGiftDate.Set(platform::Calendar::LongText(platform::Calendar::Today()));
    save::kTrafficPeople.Set(0);
    save::kTrafficVehicles.Set(0);
    save::WeaponOwned(weapon_id::kScorp).Set(true);
    save::Ammo(weapon_id::kScorp).Set(kRounds);

    platform::World::Use<Watcher>().start = start == "car" ? Start::AtCar : Start::OnFoot;
    content::StartGame(scene_index::kCity);
    host.Play();
    return 0;
}
