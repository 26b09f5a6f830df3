#include "content/city/life/Gangs.h"

#include "character/body/StatesManager.h"
#include "content/art/people/Looks.h"
#include "content/city/Places.h"
#include "content/city/life/Hangout.h"
#include "content/templates/People.h"
#include "content/weapons/Catalogue.h"
#include "missions/actors/MissionEnemy.h"
#include "population/gangs/BandManager.h"
#include "population/gangs/BandObject.h"

namespace content {
namespace {

using namespace Corvane;
using enum BandWeapons;

constexpr int kCopiesOfEachLook = 3;
constexpr float kViewDegrees = 150;
constexpr float kVisionMetres = 18;
constexpr float kShootMetres = 13;
/// With the player's own guns, three of them would kill him before he could turn round.
constexpr float kDamageShare = 0.35f;
// Apart, so that a player on the edge does not make them come and go.
constexpr float kAppearMetres = 90;
constexpr float kVanishMetres = 105;

struct Gang {
    int members;
    int minHealth;
    int maxHealth;
    std::vector<BandWeapons> weapons;
    int moneyEach;
    bool goneForGood = false;
};

/// In the order of `places::kGangSpots`: the docks, the old town, midtown and the park.
const Gang kGangs[]{
    {5, 80, 110, {Pistol, AK47}, 300, true},
    {3, 60, 90, {Pistol, Pistol, AK47}, 120},
    {3, 50, 80, {Pistol}, 70},
    {3, 40, 60, {Pistol}, 50},
};
static_assert(std::size(kGangs) == std::size(places::kGangSpots));

/// Round the fire. Nobody looks to the back, so that is the way to creep up.
constexpr Place kPosts[]{
    {{0.3f, 0, 3.2f}, 0},    {{-1.7f, 0, -0.3f}, 70}, {{1.6f, 0, -0.6f}, 300},
    {{-4.2f, 0, 1.8f}, 310}, {{4.3f, 0, 1.6f}, 50},
};

Recipe Member(const PersonLook& look) {
    return {"Gang member", [look, arms = WeakenedCatalogue(kDamageShare)](Object& root) {
                AIManager& brain = AddBrainedPerson(root, look);
                brain.aiAgressive = AIAgressive::shooter;
                brain.attackAfterFlame = true;
                brain.shootDistanceNormal = kShootMetres;
                root.Get<StatesManager>()->r_manager = arms;
                auto& eyes = root.Add<MissionEnemy>();
                eyes.FOV = false;
                eyes.viewAngle = kViewDegrees;
                eyes.delayFOV = 0.5f;
                eyes.seeForAll = true;
            }};
}

void AddSpot(Object& gangs, const Place& place, const Gang& gang) {
    Object& spot = gangs.AddChild("Gang spot", place.position, place.Rotation());
    for (const Place& post : std::span{kPosts}.first(gang.members))
        spot.AddChild("Post", post.position, post.Rotation());
    auto& band = spot.Add<BandObject>();
    band.RefreshPosition();
    band.minHP = gang.minHealth;
    band.maxHP = gang.maxHealth;
    band.weapons = gang.weapons;
    band.money = gang.moneyEach;
    band.visionRadius = kVisionMetres;
    band.activateDistance = kAppearMetres;
    band.deactivateDistance = kVanishMetres;
    band.onlyOneSpawnInGame = gang.goneForGood;
}

}  // namespace

void PlaceGangs(Scene& scene, PoolerForAI& pools) {
    for (const PersonLook& look : looks::GangMembers()) pools.bandits.push_back(Member(look));
    pools.amountBand = kCopiesOfEachLook;

    Object& gangs = scene.Add("Gangs");
    for (std::size_t i = 0; i < std::size(kGangs); ++i) {
        AddSpot(gangs, places::kGangSpots[i], kGangs[i]);
        scene.Add(Hangout()).SetWorldPose(places::kGangSpots[i].ToPose());
    }
    gangs.Add<BandManager>().RefreshBandList();
}

}  // namespace content
