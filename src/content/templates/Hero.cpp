#include "content/templates/Hero.h"

#include "character/body/GroundStay.h"
#include "character/rope/Harpoon.h"
#include "content/art/Palette.h"
#include "content/art/people/Looks.h"
#include "content/city/Places.h"
#include "content/sound/AudioService.h"
#include "content/sound/Sounds.h"
#include "content/templates/Character.h"
#include "content/templates/PlayerValues.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace content {
namespace {

using namespace Corvane;

constexpr LayerMask kFooting = MaskOf(layers::kDefault, layers::kProps, layers::kVehicles);

Harpoon& AddRopeHook(StatesManager& body) {
    Object& holder = body.Owner().AddChild("Rope hook");
    AddPlacedSource(holder, 40, Clip(Sound::RopePullLoop)).loop = true;
    auto& harpoon = holder.Add<Harpoon>();
    harpoon.rope = holder.Add<LineRenderer>();
    harpoon.rope->width = 0.03f;
    harpoon.rope->gradient = {{0, palette::kInk}};
    harpoon.hook = holder.AddChild("Hook");
    harpoon.hand = body.anim->GetBone(Bone::LeftHand);
    harpoon.mask = MaskOf(layers::kDefault, layers::kHumans, layers::kVehicles);
    harpoon.range = 110;
    harpoon.waitAnimTime = 0.3f;
    harpoon.hookSpeed = 120;
    harpoon.raduisActiveClimb = 3.2f;
    harpoon.humanForce = 40;
    harpoon.carForce = 20;
    harpoon.startHook = Clip(Sound::RopeThrow);
    return harpoon;
}

PlayerManager& AddProfile(StatesManager& body) {
    auto& profile = body.Owner().Add<PlayerManager>();
    profile.player = body;
    profile.smr = body.Owner().GetInChildren<SkinnedMeshRenderer>();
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

}  // namespace

InputHandler& AddHero(Scene& scene) {
    Object& hero = scene.Add("Hero", places::kHome.position, places::kHome.Rotation());
    hero.SetTag(tags::kPlayer);
    hero.SetLayer(layers::kPlayer);
    StatesManager& body = AddCharacter(hero, looks::Hero());
    body.fraction = Fraction::Friend;
    body.stats.rotateSpeed = 12;
    hero.Add<NavObstacle>();

    auto& ground = hero.Add<GroundStay>();
    ground.mask = kFooting;
    ground.maskJet = kFooting | MaskOf(layers::kWater);

    auto& input = hero.Add<InputHandler>();
    input.states = body;
    input.p_references = PlayerValues::Shared().references;
    input.harpoon = AddRopeHook(body);
    input.p_manager = AddProfile(body);
    input.p_manager->ih = input;
    return input;
}

}  // namespace content
