// The taxi's passenger, who is the only one to get into a vehicle by himself.

#include "character/body/StatesManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "population/brain/AIManager.h"
#include "vehicles/boarding/Seating.h"
#include "vehicles/cars/CarController.h"

namespace Corvane {
namespace {

constexpr int kPassengerSeat = 2;
// Compared with a squared length, so a change to 2 m would need a 4 here.
constexpr float kAtTheDoorSquared = 1;

/// The values of "PasStatus".
enum class TaxiClip { OpenDoor, ClimbIn, PullShut, Sit, ClimbOut, PushShut };
constexpr const char* kPasTaxi = "PasTaxi";

// The clip's position in the enum is what the animator gets, from 0 for OpenDoor to 5 for
// PushShut, so the order of TaxiClip must match the animator's.
void Play(Animator& animator, TaxiClip clip) {
    animator.SetFloat("PasStatus", static_cast<float>(clip));
    animator.SetBool(kPasTaxi, true);
    animator.Play("Passenger", seating::kLayer);
}

}  // namespace

// Looks the parts up from the root, so `other` may be any object within the taxi. Setting `onTaxi`
// makes RunState hand its frames to GetInTaxi.
void AIManager::TaxiComponent(Object& other) {
    carComponents = other.Root().Get<CarComponents>();
    m_carControl = other.Root().Get<CarController>();
    BindSeat(kPassengerSeat);
    onTaxi = true;
}

// Advances the ride by one step at most in a frame. Each step polls its movement until that
// reports completion, then `goOn` starts the next clip and moves `taxiStat` on. `progress` is read
// before the switch, so it belongs to the clip that was playing when the frame began.
void AIManager::GetInTaxi() {
    Animator& animator = *states->anim;
    const float progress = seating::Progress(animator);
    const auto goOn = [&](TaxiClip clip, AITaxi step) {
        Play(animator, clip);
        taxiStat = step;
    };
    switch (taxiStat) {
        case AITaxi::ToCar: WalkToTaxi(); break;
        case AITaxi::Idle:
            if (!seating::StepTowards(Owner(), handle->WorldPose())) break;
            carComponents->openDoor->Play();
            goOn(TaxiClip::OpenDoor, AITaxi::OpenDoor);
            break;
        case AITaxi::OpenDoor:
            if (seating::OpenFromOutside(SeatDoor(), progress))
                goOn(TaxiClip::ClimbIn, AITaxi::inCar);
            break;
        case AITaxi::inCar:
            if (!seating::ClimbIn(Owner(), *sitPoint, progress)) break;
            // The car gets its control back as soon as he is inside, while the door has yet to be
            // pulled shut.
            m_carControl->canControl = true;
            goOn(TaxiClip::PullShut, AITaxi::RollDoor);
            break;
        case AITaxi::RollDoor:
            if (!seating::ShutFromInside(SeatDoor(), progress)) break;
            carComponents->closeDoor->Play();
            goOn(TaxiClip::Sit, AITaxi::Sit);
            break;
        case AITaxi::Sit:
            // A request to get out that comes early waits until the sitting clip has played
            // through.
            if (progress < 1 || !getOut) break;
            carComponents->openDoor->Play();
            goOn(TaxiClip::ClimbOut, AITaxi::OutCar);
            break;
        case AITaxi::OutCar:
            if (seating::ClimbOut(Owner(), SeatDoor(), progress))
                goOn(TaxiClip::PushShut, AITaxi::CloseDoor);
            break;
        case AITaxi::CloseDoor:
            if (seating::ShutFromOutside(SeatDoor(), animator, kPasTaxi)) FinishTaxiRide();
            break;
        case AITaxi::Dead: break;
    }
}

void AIManager::WalkToTaxi() {
    states->AITick(delta);
    fear = true;
    // Without a door to walk to he gives up the ride. Entering `walkAway` also clears the fear set
    // just above.
    if (!handle) {
        onTaxi = false;
        ChangeAIState(AIStates::walkAway);
        return;
    }
    const Vec3 toDoor = handle->Position() - Owner().Position();
    states->inp.moveAmount = 1;
    states->inp.moveDirection = states->inp.rotateDirection = Normalize(toDoor);
    if (SqrLength(toDoor) >= kAtTheDoorSquared) return;
    // As a child of the seat he moves along with the car from here on.
    Owner().SetParent(sitPoint);
    ComponentsStatus(false);
    taxiStat = AITaxi::Idle;
}

void AIManager::FinishTaxiRide() {
    SeatDoor().open = false;
    carComponents->closeDoor->Play();
    m_carControl->canControl = true;
    StepOntoStreet();
    // Puts the sequence back to its first step, so that another ride would begin with the walk to
    // the door.
    taxiStat = AITaxi::ToCar;
    ChangeAIState(AIStates::walkAway);
}

}  // namespace Corvane
