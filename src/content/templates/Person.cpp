#include "content/templates/Person.h"

#include "character/melee/PunchHit.h"
#include "game/world/ChangeParent.h"
#include "platform/physics/CapsuleCollider.h"

namespace content {
namespace {

/// One volume for both fists, so that a swing lands once. It reaches as far as a fighter stands.
void AddFists(Object& root) {
    Object& fists = root.AddChild("Fists", {0, 1.3f, 0.95f});
    fists.SetLayer(layers::kZones);
    auto& reach = fists.Add<CapsuleCollider>(0.45f, 1.0f);
    reach.SetTrigger(true);
    reach.SetEnabled(false);
    fists.Add<Corvane::PunchHit>();
}

}  // namespace

Corvane::StatesManager& AddPerson(Object& root, const PersonLook& look) {
    root.SetTag(tags::kHuman);
    root.SetLayer(layers::kHumans);
    Corvane::StatesManager& body = AddCharacter(root, look);
    body.isAI = true;
    body.fraction = Corvane::Fraction::Enemy;
    root.AddChild("Held things").Add<ChangeParent>();
    AddFists(root);
    return body;
}

}  // namespace content
