// The set-up of a brain, and its ties to the player.

#include "population/brain/AIManager.h"

#include "character/body/StatesManager.h"
#include "game/hub/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "population/police/PoliceManager.h"
#include "population/spawning/DestroyGameObject.h"
#include "vehicles/boarding/DriveVehicle.h"

namespace Corvane {
namespace {

// Of every twenty people. The last one carries a pistol.
constexpr int kTemperamentRolls = 20;
constexpr int kPassiveRolls = 14;
constexpr int kPuncherRolls = 5;

/// Seeded by the dancer and the clock, but apart from the generator of the rules: reseeding that
/// would set every later draw of the game by when a dancer began.
float DancersDraw(const Object& dancer, float seconds) {
    // The clock is cut to whole seconds, so a dancer gets the same draw at 12.1 and at 12.9.
    return RandomGenerator{static_cast<std::uint64_t>(dancer.Id() + static_cast<int>(seconds))}
        .Value();
}

}  // namespace

void AIManager::Init(Ref<Object> car) {
    // The Init methods for the various parts share this order: ResetParam first, since it clears
    // what the lines after it set, and the init flag last, when the set-up is complete.
    ResetParam();
    dgo->SetEnabled(true);
    if (randomAI) RollTemperament();
    ChangeAIState(AIStates::walk);
    SeatOrSetWalking(car);
    init = true;
}

void AIManager::InitPolice(Ref<Object> car, int hashPolice, int sit) {
    ResetParam();
    dgo->SetEnabled(true);
    this->hashPolice = hashPolice;
    // ResetParam has just emptied target, and it also looks up pl on first use, so this cannot
    // move above it.
    target = pl;
    hashWeapon = PoliceManager::inst->hashWeapon;
    attackAfterFlame = fear = true;
    if (car) {
        CreateSit(*car, sit);
    } else {
        // An officer on foot starts in the shoot state. One with a car is seated instead, and no
        // state is chosen for him here.
        ChangeAIState(AIStates::shoot);
    }
    JoinSightPoll();
    init = true;
}

void AIManager::InitMission(bool agent, Ref<Object> car, int sit, bool changeState, bool fear,
                            bool drop) {
    ResetParam();
    dgo->SetEnabled(false);
    notDrop = !drop;
    // Writes the field directly, so nothing that ChangeAIState does takes place here. Without
    // changeState the brain keeps the state of its last part.
    if (changeState) aiState = AIStates::mission;
    mission = true;
    // The parameter hides the field of the same name, hence the this.
    this->fear = fear;
    if (car) {
        CreateSit(*car, sit);
    } else {
        // The agent argument counts for someone on foot alone; with a car it is ignored.
        navAgent->SetEnabled(agent);
    }
    if (policeAI) {
        hashPolice = 1;
        JoinSightPoll();
    }
    init = true;
}

void AIManager::InitTaxi() {
    ResetParam();
    dgo->SetEnabled(false);
    aiAgressive = AIAgressive::passive;
    taxiStat = AITaxi::ToCar;
    ChangeAIState(AIStates::taxi);
    // Follows the change of state, so the agent ends up off whatever ChangeAIState did with it.
    navAgent->SetEnabled(false);
    init = true;
}

void AIManager::InitDance(bool man) {
    ResetParam();
    aiAgressive = AIAgressive::passive;
    ChangeAIState(AIStates::stay);
    // Halves the choice between two dances for each sex. The draw for Play uses another clock, so
    // that it need not go along with the choice of dance.
    const bool first = DancersDraw(Owner(), Clock::RealNow()) <= 0.5f;
    const char* dance = man ? (first ? "CDance" : "DDance") : (first ? "ADance" : "BDance");
    states->anim->Play(dance, 0, DancersDraw(Owner(), Clock::SinceSceneLoad()));
    init = true;
}

void AIManager::InitPartner(Ref<Object> car) {
    ResetParam();
    dgo->SetEnabled(false);
    ChangeAIState(AIStates::stay);
    SeatOrSetWalking(car);
    init = true;
}

void AIManager::InitBandit(int hp, int m, int weap) {
    ResetParam();
    dgo->SetEnabled(false);
    states->InitHP(hp);
    // ResetParam leaves money at -1, so the amount has to be set after it.
    money = m;
    ChangeAIState(AIStates::stay);
    hashWeapon = weap;
    init = true;
}

// A friend listens for the player's targets, anyone else for his shots. It needs pl, which
// ResetParam fetches before it calls this. A player without DriveVehicle simply has no inOutEvent
// to join.
void AIManager::InitDelegate() {
    if (IsFriend()) {
        pl->targetEvent.Add(*this, &AIManager::ReactionFriend);
    } else {
        pl->shootEvent.Add(*this, &AIManager::Reaction);
    }
    pl->deathEvent.Add(*this, &AIManager::TargetDeath);
    if (const auto boarding = pl->Owner().Get<DriveVehicle>())
        boarding->inOutEvent.Add(*this, &AIManager::TargetInOutCar);
}

void AIManager::OnCreate() {
    navAgent = Owner().Get<NavAgent>();
    states = Owner().Get<StatesManager>();
    dgo = Owner().Get<DestroyGameObject>();
}

void AIManager::OnDisable() {
    // StopListening goes through pl without a test of its own, so the test is made here.
    if (!dead && pl) StopListening();
}

bool AIManager::IsFriend() const {
    return states->fraction == Fraction::Friend;
}

Vec3 AIManager::AwayFrom(const Object& source) const {
    // Gives a direction of length one that keeps the difference in height, as no axis is dropped.
    return Normalize(Owner().Position() - source.Position());
}

/// Nothing of the body's last life may show in the next, whichever part it is given.
void AIManager::ResetParam() {
    init = false;
    if (!pl) pl = GameManager::instance->player->Get<StatesManager>();
    states->Init();
    states->curState = CharState::normal;
    states->states.isCrouching = states->states.inWater = false;
    navAgent->SetStopped(false);

    // Squared once, for comparison with squared lengths, which need no root: 10 metres become 100.
    sqrReactDis = reactionDistance * reactionDistance;
    // JoinSightPoll replaces this for the police, and so has to come after ResetParam.
    shootDis = shootDistanceNormal;
    target = nullptr;
    money = -1;
    dead = fear = mission = notDrop = polFlash = waitSit = vision = obst = false;

    m_AIVehicle = nullptr;
    gettingOnCar = gettingOnBike = onTaxi = gettingIntoOut = false;
    getOut = fearGetOut = outShooting = shortDistance = false;
    ts = 0;
    // Comes last, when pl is known. StopListening is its counterpart, which OnDisable calls for a
    // brain that is not dead.
    InitDelegate();
}

void AIManager::RollTemperament() {
    // The upper bound is not drawn: 0 to 13 is passive, 14 to 18 a puncher and 19 a shooter, which
    // makes 70, 25 and 5 in a hundred.
    const int roll = Random().Int(0, kTemperamentRolls);
    if (roll < kPassiveRolls) {
        aiAgressive = AIAgressive::passive;
    } else if (roll < kPassiveRolls + kPuncherRolls) {
        aiAgressive = AIAgressive::puncher;
        hashWeapon = weapon_id::kFists;
    } else {
        aiAgressive = AIAgressive::shooter;
        hashWeapon = weapon_id::kPistol;
    }
}

void AIManager::SeatOrSetWalking(Ref<Object> car) {
    // Off first in either case: an agent finds its place on the mesh as it is switched on.
    navAgent->SetEnabled(false);
    if (car) {
        CreateSit(*car, 0);
    } else {
        navAgent->SetEnabled(true);
    }
}

void AIManager::JoinSightPoll() {
    PoliceManager& police = *PoliceManager::inst;
    // Read once on joining, so a later change of plusShootDis does not reach this brain until it
    // joins again. A normal distance of 20 and a plus of 5 give 25 in both fields.
    shootDis = policeShootDis = shootDistanceNormal + static_cast<float>(police.plusShootDis);
    police.inSightEvent.Add(*this, &AIManager::InSight);
}

void AIManager::LeaveSightPoll() {
    // The manager may be gone before the brain, so it is tested; the icon is dropped either way.
    if (const auto police = PoliceManager::inst) police->inSightEvent.RemoveAll(*this);
    DropRadiusIcon();
}

void AIManager::StopListening() {
    if (policeAI) LeaveSightPoll();
    // InitDelegate joined one of these two, depending on the fraction. Clearing both works even if
    // the fraction has changed since.
    pl->shootEvent.RemoveAll(*this);
    pl->targetEvent.RemoveAll(*this);
    pl->deathEvent.RemoveAll(*this);
    if (const auto boarding = pl->Owner().Get<DriveVehicle>())
        boarding->inOutEvent.RemoveAll(*this);
}

}  // namespace Corvane
