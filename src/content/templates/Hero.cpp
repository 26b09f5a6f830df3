/*
 * Assembles the object that the player controls. `AddHero` starts from the common character,
 * overrides its side and speeds, and adds footing, input, profile, gear and the vehicle components
 * to the same object. Input handler and profile refer to each other, and both refer to the body.
 * The order matters: the skeleton has to exist before gear is given its bones, and the profile
 * before `AddGear` fills in its laser and jetpacks.
 */
#include "content/templates/Hero.h"

#include "character/body/GroundStay.h"
#include "character/rope/Harpoon.h"
#include "character/special/LaserColor.h"
#include "content/art/people/Looks.h"
#include "content/city/Places.h"
#include "content/gear/EyeLaser.h"
#include "content/gear/Jetpacks.h"
#include "content/gear/RopeHook.h"
#include "content/sound/Sounds.h"
#include "content/templates/Character.h"
#include "content/templates/PlayerValues.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "vehicles/boarding/DriveVehicle.h"
#include "vehicles/tank/TankController.h"

namespace content {
namespace {

using namespace Corvane;

constexpr LayerMask kFooting = MaskOf(layers::kDefault, layers::kProps, layers::kVehicles);

// Needs the finished humanoid, as it finds the skinned renderer by searching the body's children.
PlayerManager& AddProfile(StatesManager& body) {
    auto& profile = body.Owner().Add<PlayerManager>();
    profile.player = body;
    profile.smr = body.Owner().GetInChildren<SkinnedMeshRenderer>();
    // The place in `skines` is the outfit's number, so they are pushed in order from 0. Each
    // texture is painted by now at the latest, not at the first change of clothes.
    for (int outfit = 0; outfit < looks::kHeroOutfitCount; ++outfit) {
        profile.skines.push_back(PersonMaterial(looks::Hero(outfit)));
    }
    profile.hideMeshes = {profile.smr->Owner()};
    profile.clipMessage = Clip(Sound::Message);
    profile.clipWin = Clip(Sound::Win);
    profile.clipLose = Clip(Sound::Lose);
    profile.clipMoney = Clip(Sound::Money);
    return profile;
}

void AddGear(StatesManager& body, PlayerManager& profile) {
    profile.laser = AddEyeLaser(*body.anim->GetBone(Bone::Head));
    AddJetpacks(body.Owner(), *body.anim->GetBone(Bone::Chest));
    // Here too the place in the list is the id.
    for (int id = 0; id < kJetpackCount; ++id) profile.jetpacks.push_back(JetpackPickup(id));
}

}  // namespace

InputHandler& AddHero(Scene& scene) {
    Object& hero = scene.Add("Hero", places::kHome.position, places::kHome.Rotation());
    hero.SetTag(tags::kPlayer);
    hero.SetLayer(layers::kPlayer);
    StatesManager& body = AddCharacter(hero, looks::Hero());
    body.fraction = Fraction::Friend;
    body.stats.rotateSpeed = 12;
    body.stats.flyingSpeed = 28;
    body.stats.climbSpeed = 3.2f;
    body.stats.jetSpeed = 9;
    hero.Add<NavObstacle>();

    auto& ground = hero.Add<GroundStay>();
    ground.mask = kFooting;
    // Built from `kFooting`, so a layer added there counts for both masks, while water counts for
    // this one only.
    ground.maskJet = kFooting | MaskOf(layers::kWater);

    auto& input = hero.Add<InputHandler>();
    input.states = body;
    input.p_references = PlayerValues::Shared().references;
    input.harpoon = AddRopeHook(hero, *body.anim->GetBone(Bone::LeftHand));
    input.p_manager = AddProfile(body);
    // The link back is made here because `AddProfile` knows only the body.
    input.p_manager->ih = input;
    AddGear(body, *input.p_manager);
    // Added to the scene and not under the hero, so it stays put when he walks away.
    input.p_manager->jetPos =
        scene.Add("Jetpack stand", places::kHomeJetpack.position, places::kHomeJetpack.Rotation());
    hero.Add<DriveVehicle>();
    hero.Add<TankController>();
    return input;
}

}  // namespace content
