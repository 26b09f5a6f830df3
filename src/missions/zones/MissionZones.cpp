/*
 * Turns the player's contact with trigger volumes, and the loss or use of mission objects, into
 * mission results: a death, a count or a removed icon. Most volumes act at once on entry. The
 * borders instead only raise flags, which `BorderManager` polls each frame to run one shared
 * countdown. Collider tags tell the player on foot from a vehicle, and a vehicle's status tells
 * who has it.
 */
#include "missions/zones/MissionZones.h"

#include <fmt/format.h>

#include <cmath>

#include "character/body/StatesManager.h"
#include "game/audio/AudioManager.h"
#include "game/map/Minimap.h"
#include "game/profile/PlayerManager.h"
#include "missions/actors/MissionActors.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Text.h"
#include "population/brain/AIManager.h"
#include "population/spawning/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"

namespace Corvane {
namespace {

constexpr float kDeathZoneDamage = 999;
constexpr float kWreckDamage = 99999;
constexpr float kAboveGround = 0.5f;
constexpr float kLongestDrop = 1000;

bool IsPlayerOnFoot(const Collider& collider) {
    return collider.Owner().HasTag(tags::kPlayer);
}

// The tag is read from the collider's own object but the component from the root, so an untagged
// part of a car yields nothing.
Ref<AIVehicle> VehicleOf(const Collider& collider) {
    if (!collider.Owner().HasTag(tags::kVehicle)) return nullptr;
    return collider.Owner().Root().Get<AIVehicle>();
}

bool IsPlayerOrHisVehicle(const Collider& collider) {
    const Ref<AIVehicle> vehicle = VehicleOf(collider);
    return IsPlayerOnFoot(collider) || (vehicle && vehicle->vehicleStatus == VehicleStatus::Player);
}

void RemoveIcon(Object& object) {
    if (const Ref<Minimap> minimap = Minimap::Inst()) minimap->RemoveObject(object);
}

/// An arena car counts for the arena and goes back to its pool.
void TakeBackArenaCar(Object& car) {
    if (const Ref<ArenaCar> arena = car.Get<ArenaCar>()) arena->ArenaSpawn();
    if (const Ref<DestroyGameObject> despawner = car.Get<DestroyGameObject>()) {
        despawner->Pooling();
    }
}

// The seconds are printed without decimals, so 10 gives "10..." on the second line.
std::string CountdownText(const std::string& message, float seconds) {
    return fmt::format("{}\n{:.0f}...", message, seconds);
}

}  // namespace

void HeliBattleBorder::OnTriggerEnter(Collider& other) {
    if (IsPlayerOrHisVehicle(other)) trigger = true;
}

void HeliBattleBorder::OnTriggerExit(Collider& other) {
    if (!IsPlayerOrHisVehicle(other)) return;
    // Only a way back into the play area clears the border.
    const Object& frame = Owner().Parent() ? *Owner().Parent() : Owner();
    // The border's position is local to its parent, so the player's must be brought into the same
    // frame before the two are compared. For an `xLeft` border at x = -50, leaving at -48 clears
    // the flag, while leaving at -52 keeps it and the countdown goes on.
    const Vec3 place =
        Owner().Parent() ? frame.ToLocalPoint(other.Owner().Position()) : other.Owner().Position();
    const Vec3 border = Owner().LocalPosition();
    switch (side) {
        case Side::xLeft:
            if (place.x > border.x) trigger = false;
            break;
        case Side::xRight:
            if (place.x < border.x) trigger = false;
            break;
        case Side::zDown:
            if (place.z > border.z) trigger = false;
            break;
        case Side::zUp:
            if (place.z < border.z) trigger = false;
            break;
    }
}

void BorderManager::OnEnable() {
    if (borders.empty()) borders = Owner().GetAllInChildren<HeliBattleBorder>(Inactive::Include);
}

void BorderManager::OnFrame() {
    PlayerManager& profile = *PlayerManager::inst;
    // One crossed border is enough, and moving from one into another does not restart the time.
    const auto crossed = std::ranges::find_if(
        borders, [](const Ref<HeliBattleBorder>& border) { return border && border->trigger; });
    if (crossed == borders.end()) {
        // `breakMes` marks that the warning came from here, so the message is stopped once and not
        // on each frame spent inside.
        if (breakMes) {
            profile.StopMes(0);
            breakMes = false;
        }
        // The next crossing starts again from the full `timeBeforeGO`.
        gameOver = false;
        return;
    }
    if (!gameOver) {
        gameOver = true;
        // This frame only starts the countdown; time is first taken off on the next one.
        timer = timeBeforeGO;
        profile.TextMessage(timeBeforeGO, CountdownText(massage, timeBeforeGO), true);
        breakMes = true;
        return;
    }
    timer -= Clock::Delta();
    // The label is looked up while the message exists and then kept, so later frames only rewrite
    // its text.
    if (!text && profile.message) text = profile.message->GetInChildren<Text>(Inactive::Include);
    if (text) text->SetText(CountdownText(massage, std::round(timer)));
    if (timer <= 0) {
        profile.Death(false);
        // Only this component goes. Without that, the timer would stay below 0 and ask for a death
        // on each further frame.
        Destroy();
    }
}

void DeathZone::OnTriggerEnter(Collider& other) {
    Object& root = other.Owner().Root();
    // A character is tested first, so a root with both components takes the blast as a character.
    if (const Ref<StatesManager> body = root.Get<StatesManager>()) {
        body->ExplosionHit(kDeathZoneDamage, Fraction::Enemy, StatesManager::ExplosFrom::Ground,
                           false);
    } else if (const Ref<AIVehicle> vehicle = root.Get<AIVehicle>()) {
        // Only an arena car still driven by the AI is taken back; in any other state it is wrecked
        // like other cars.
        if (vehicle->vehicleStatus == VehicleStatus::AI && root.Get<ArenaCar>()) {
            TakeBackArenaCar(root);
        } else {
            vehicle->HitVehicle(kWreckDamage, nullptr, Fraction::Enemy);
        }
    }
}

void GameOverZone::OnTriggerEnter(Collider& other) {
    const Ref<AIVehicle> vehicle = VehicleOf(other);
    // Any status but `AI` counts as the player's here, which is wider than the `Player` test used
    // for the borders.
    if (IsPlayerOnFoot(other) || (vehicle && vehicle->vehicleStatus != VehicleStatus::AI)) {
        PlayerManager::inst->Death(true);
        Destroy();
    } else if (vehicle) {
        TakeBackArenaCar(vehicle->Owner());
    }
}

void DiamondMission::OnTriggerEnter(Collider& other) {
    if (!IsPlayerOnFoot(other)) return;
    if (clip) {
        AudioManager::inst->ActionSound(clip, 1);
        Owner().Destroy();
    }
    // A pickup with a clip reaches this line too, so it is counted as well as removed.
    if (RepeatMissionManager::inst) ++RepeatMissionManager::inst->counter;
}

void DiamondMission::OnDestroy() {
    RemoveIcon(Owner());
}

void CarSafe::OnStart() {
    remove = false;
    aiv = Owner().Get<AIVehicle>();
}

void CarSafe::OnFrame() {
    // The icon has done its work once the player takes the car. `remove` keeps this from running
    // again, and the icon does not return when he gets out.
    if (remove || !aiv || aiv->vehicleStatus != VehicleStatus::Player) return;
    RemoveIcon(Owner());
    remove = true;
}

void CarSafe::OnDestroy() {
    RemoveIcon(Owner());
    PlayerManager* profile = PlayerManager::inst.Get();
    if (!RepeatMissionManager::LossFailsMission() || !profile || !profile->player) return;
    // A player object without a parent is taken to be on foot. While it hangs under another
    // object, losing the car does not kill him.
    if (!profile->player->Owner().Parent()) profile->Death(false);
}

void Check::OnFrame() {
    const Vec3 place = Owner().Position();
    const auto ground = Physics::Raycast(place, -kUp, kLongestDrop, kAllLayers);
    // Ground at a height of 12 puts the marker at 12.5, and the next ray starts from there, so the
    // marker follows ground that moves. With nothing hit within the 1000 below, it stays where it
    // is.
    if (ground) Owner().SetPosition({place.x, ground->point.y + kAboveGround, place.z});
}

void IKExample::OnStart() {
    Object& person = Object::Spawn(pref, Owner().Position(), Owner().Rotation());
    if (const Ref<AIManager> brain = person.Get<AIManager>()) {
        brain->InitMission(false, nullptr, 0, false, true, true);
    }
}

}  // namespace Corvane
