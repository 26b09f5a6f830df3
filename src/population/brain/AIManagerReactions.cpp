// How each temperament answers an alarm.

#include "character/body/StatesManager.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "population/brain/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/traffic/AIVehicle.h"

namespace Corvane {
namespace {

/// In km/h.
constexpr float kPanicMaxSpeed = 50;

}  // namespace

void AIManager::Reaction(StatesManager& fighter, Ref<Object> deathPoint, bool shoot, bool getHit) {
    if (!fear && !dead) Start(ReactionIE(fighter, deathPoint, shoot, getHit));
}

void AIManager::Run() {
    if (attackAfterFlame) {
        ChangeAIState(AIStates::shoot);
        return;
    }
    // He flees by a plain direction, away from the player, and not along a path of the agent.
    navAgent->SetEnabled(false);
    states->states.isAiming = false;
    target = nullptr;
    Flee(pl->Owner().Position());
}

Sequence AIManager::ReactionIE(Ref<StatesManager> fighter, Ref<Object> deathPoint, bool shoot,
                               bool getHit) {
    const Ref<Object> source = deathPoint ? deathPoint : Ref<Object>{fighter->Owner()};
    // Copied before the wait, because the source may be gone after it.
    const Vec3 place = source->Position();
    // Distance excuses only a bystander: whoever was hit himself, and any officer, reacts from
    // anywhere.
    if (!getHit && !policeAI && SqrDistance(place, Owner().Position()) > sqrReactDis) co_return;
    states->anim->SetTrigger("Fear");
    // The random delay keeps a crowd from moving in step.
    co_await Seconds(Random().Float(0.25f, 0.35f));

    // Either of them may have died or vanished during the wait, so the test in `Reaction` is not
    // enough.
    if (dead || !fighter) co_return;
    if (shoot) {
        // A body that nobody sees may have been cleared away by now.
        ReactToShot(*fighter, source && source->IsActive() ? source->Position() : place);
    } else {
        ReactToBlow(*fighter);
    }
}

void AIManager::ReactToBlow(StatesManager& fighter) {
    switch (aiAgressive) {
        case AIAgressive::passive: Flee(fighter.Owner().Position()); break;
        case AIAgressive::puncher:
            fear = true;
            target = fighter;
            ChangeAIState(AIStates::fight);
            break;
        case AIAgressive::shooter: Attack(fighter); break;
    }
}

// Those on fire and the partner who follows are left alone. The seat is tested before the
// temperament, since nobody can run or fight from there. A puncher, who answers a blow with his
// fists, flees from a shot.
void AIManager::ReactToShot(StatesManager& fighter, Vec3 source) {
    if (aiState == AIStates::onFire || aiState == AIStates::follow) return;
    if (aiState == AIStates::inCar) {
        ReactInSeat(fighter);
    } else if (aiAgressive == AIAgressive::shooter) {
        Attack(fighter);
    } else {
        states->states.isAiming = false;
        states->PlayAudioShot(states->screamAudio);
        Flee(source);
    }
}

void AIManager::ReactInSeat(StatesManager& fighter) {
    if (!m_AIVehicle) return;
    m_AIVehicle->react = true;
    if (aiAgressive == AIAgressive::shooter) {
        // `ConsiderLeavingCar` and `ConsiderLeavingBike` pick this up. `fear` stays false until he
        // is out and attacks.
        outShooting = true;
        target = fighter;
        return;
    }
    // He drives off at first. With `react` set, `Stopping` times how long the vehicle stands, and
    // after 5 seconds sets `fearGetOut`, so that he runs for it on foot.
    m_AIVehicle->SpeedOff(kPanicMaxSpeed);
    fear = true;
}

void AIManager::Flee(Vec3 source) {
    states->inp.moveDirection = Normalize(Owner().Position() - source);
    // From here on `Reaction` ignores new alarms, so a second shot does not turn him round.
    fear = true;
    ChangeAIState(AIStates::run);
}

void AIManager::Attack(StatesManager& fighter) {
    // An officer who is drawn into a fight brings the first star. Once the player is wanted,
    // further officers add none here.
    if (policeAI && PoliceManager::inst->canStars && !PoliceManager::IsWanted())
        PoliceManager::inst->PlusStar(1);
    fear = true;
    target = fighter;
    ChangeAIState(AIStates::shoot);
}

}  // namespace Corvane
