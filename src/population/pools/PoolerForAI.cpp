/*
 * Lends out characters and vehicles from one list of waiting copies for each kind. `OnCreate`
 * fills the lists, `TakeFromPool` removes a random copy and `ReturnInPool` puts it back. `KindOf`
 * ties a kind to its recipes, amount and list; it hands out references, so changes reach the
 * pooler's own lists. A copy at rest is inactive and a child of this object.
 */
#include "population/pools/PoolerForAI.h"

#include "character/body/StatesManager.h"

Ref<Object> PoolerForAI::TakeFromPool(PoolObjs obj, Vec3 position, Quat rotation) {
    const std::optional<Kind> kind = KindOf(obj);
    // Copies destroyed while waiting have become empty references. They go first, so that the
    // tests and the draw below see live copies only.
    if (kind) std::erase(kind->waiting, Ref<Object>{});
    if (!kind || (kind->waiting.empty() && kind->recipes.empty())) {
        Log::Error("The pool of kind {} has nothing to copy", static_cast<int>(obj));
        return {};
    }

    std::vector<Ref<Object>>& waiting = kind->waiting;
    if (waiting.empty()) {
        // The new copy joins the list at rest, so the draw below treats it like the others.
        PutAway(*waiting.emplace_back(MakeCopy(Random().Pick(kind->recipes), kind->made)));
    }
    // The upper bound has to be exclusive: with three waiting, the offsets are 0 to 2.
    const auto drawn = waiting.begin() + Random().Int(0, static_cast<int>(waiting.size()));
    const Ref<Object> copy = *drawn;
    waiting.erase(drawn);

    copy->SetActive(true);
    copy->SetParent(nullptr);
    copy->SetWorldPose({position, rotation});
    return copy;
}

void PoolerForAI::ReturnInPool(PoolObjs obj, Ref<Object> go) {
    // Both signs are needed: a copy that was merely switched off out in the city still has to be
    // taken back.
    const bool alreadyBack = go->Parent() == &Owner() && !go->IsActiveSelf();
    if (alreadyBack) return;
    PutAway(*go);
    const std::optional<Kind> kind = KindOf(obj);
    // A kind without a pool gets its object put away but listed nowhere. The search keeps a copy
    // from being listed, and so lent, twice.
    if (kind && std::find(kind->waiting.begin(), kind->waiting.end(), go) == kind->waiting.end()) {
        kind->waiting.push_back(go);
    }
}

void PoolerForAI::OnCreate() {
    instance = this;
    // Each kind named here needs a case in `KindOf` that returns a value, as the result is used
    // unchecked. A new pooled kind has to be added in both places.
    for (const PoolObjs obj : {PoolObjs::humans, PoolObjs::vehicles, PoolObjs::polices,
                               PoolObjs::swats, PoolObjs::soldiers, PoolObjs::polVeh,
                               PoolObjs::swatVeh, PoolObjs::soldVeh, PoolObjs::bandits}) {
        Fill(*KindOf(obj));
    }
}

std::optional<PoolerForAI::Kind> PoolerForAI::KindOf(PoolObjs obj) {
    switch (obj) {
        case PoolObjs::humans: return Kind{citizens, amountH, poolCitizens, Made::Character};
        case PoolObjs::polices: return Kind{polices, amountPol, poolPolices, Made::Character};
        case PoolObjs::swats: return Kind{swats, amountSWAT, poolSWATs, Made::Character};
        case PoolObjs::soldiers: return Kind{soldiers, amountSold, poolSoldiers, Made::Character};
        case PoolObjs::bandits: return Kind{bandits, amountBand, poolBandits, Made::Character};
        case PoolObjs::vehicles: return Kind{vehicles, amountV, poolVehicles, Made::Vehicle};
        case PoolObjs::polVeh: return Kind{polVeh, amountPolVeh, poolPolVehicles, Made::Vehicle};
        case PoolObjs::swatVeh:
            return Kind{swatVeh, amountSWATVeh, poolSWATVehicles, Made::Vehicle};
        case PoolObjs::soldVeh:
            return Kind{soldVeh, amountSoldVeh, poolSoldVehicles, Made::Vehicle};
        case PoolObjs::arena: break;
    }
    return std::nullopt;
}

void PoolerForAI::Fill(const Kind& kind) {
    for (const Recipe& recipe : kind.recipes) {
        // The amount is per recipe: three recipes with an amount of 4 make 12 copies.
        for (int i = 0; i < kind.amount; ++i) {
            Object& copy = MakeCopy(recipe, kind.made);
            // Done while the copy is still as spawned, before it is put away.
            if (const auto character = copy.Get<Corvane::StatesManager>()) character->Init();
            PutAway(copy);
            kind.waiting.push_back(copy);
        }
    }
}

Object& PoolerForAI::MakeCopy(const Recipe& recipe, Made made) const {
    if (made == Made::Vehicle) return Object::Spawn(recipe);
    return Object::Spawn(recipe, navmeshPoint->Position());
}

// Sets the two signs by which `ReturnInPool` knows a copy that is already back.
void PoolerForAI::PutAway(Object& copy) {
    copy.SetActive(false);
    copy.SetParent(Owner());
}
