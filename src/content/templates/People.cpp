#include "content/templates/People.h"

#include "content/art/people/Looks.h"
#include "content/templates/Person.h"
#include "content/weapons/Catalogue.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "population/spawning/DestroyGameObject.h"

namespace content {
namespace {

using namespace Corvane;

/// A metre of road counts for so many of pavement, which keeps walkers off it but for crossing.
constexpr float kRoadCost = 4;
constexpr float kShootMetres = 12;
constexpr float kClearMetres = 60;
/// Short of where the spawner puts walkers back, so that one is moved again until he is in view or
/// near. That gathers the few whom the cap allows where the player looks.
constexpr float kCitizenClearMetres = 40;
/// Someone who has walked off is out of sight from here on, and so can be brought back.
constexpr float kStreetRange = 75;
constexpr int kCitizenHealth = 50;
/// Their aim follows the player exactly: with his own guns one officer would kill him in 4 s.
constexpr float kGunDamageShare = 0.25f;

/// Starts the dance once the city stands, as nobody takes a dancer from a pool.
class StartsDancing final : public Component {
public:
    bool man = false;

    void OnStart() override { Owner().Get<AIManager>()->InitDance(man); }
};

/// Someone whose death is a crime.
AIManager& AddPasserBy(Object& root, const PersonLook& look, int health) {
    AIManager& brain = AddBrainedPerson(root, look);
    brain.policeReaction = true;
    StatesManager& body = *root.Get<StatesManager>();
    body.maxHealth = health;
    body.r_manager = WeakenedCatalogue(kGunDamageShare);
    root.Get<DestroyGameObject>()->myBody->drawRange.to = kStreetRange;
    return brain;
}

void BuildCitizen(Object& root, const PersonLook& look) {
    AddPasserBy(root, look, kCitizenHealth).randomAI = true;
    root.Get<DestroyGameObject>()->clearDistance = kCitizenClearMetres;
}

Recipe Officer(const char* name, const PersonLook& look, int health) {
    return {name, [=](Object& root) {
                AIManager& brain = AddPasserBy(root, look, health);
                brain.policeAI = true;
                brain.aiAgressive = AIAgressive::shooter;
            }};
}

}  // namespace

AIManager& AddBrainedPerson(Object& root, const PersonLook& look) {
    const StatesManager& body = AddPerson(root, look);

    auto& agent = root.Add<NavAgent>();
    agent.areaCosts[static_cast<int>(NavArea::Road)] = kRoadCost;
    agent.SetEnabled(false);

    auto& despawner = root.Add<DestroyGameObject>();
    despawner.human = true;
    despawner.clearDistance = kClearMetres;
    despawner.myBody = body.activeModel->GetInChildren<SkinnedMeshRenderer>();
    despawner.SetEnabled(false);

    auto& brain = root.Add<AIManager>();
    brain.shootDistanceNormal = kShootMetres;
    return brain;
}

namespace people {

std::vector<Recipe> Citizens() {
    std::vector<Recipe> recipes;
    for (const auto group : {looks::Men(), looks::Women()}) {
        for (const PersonLook& look : group) {
            recipes.emplace_back("Citizen", [look](Object& root) { BuildCitizen(root, look); });
        }
    }
    return recipes;
}

Recipe Dancer(const PersonLook& look, bool man) {
    return {"Dancer", [look, man](Object& root) {
                // A dead one is cleared away into the citizens' pool, and comes back as one.
                BuildCitizen(root, look);
                root.Add<StartsDancing>().man = man;
            }};
}

Recipe PoliceOfficer() {
    return Officer("Police officer", looks::PoliceOfficer(), 70);
}

Recipe SwatOfficer() {
    return Officer("SWAT officer", looks::SwatOfficer(), 100);
}

Recipe Soldier() {
    return Officer("Soldier", looks::Soldier(), 130);
}

}  // namespace people
}  // namespace content
