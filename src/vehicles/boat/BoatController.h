#pragma once

#include "game/Prelude.h"
#include "platform/core/Curve.h"

namespace Corvane {

/// `Up` and `Down` are the second in which the bow rises or settles.
enum class BoatState { Idle, Up, Run, Down, Stop };

/// Sails the player's boat. It is placed on the water frame by frame, with no forces: its body is
/// there only to notice what it runs into.
class BoatController : public Component {
public:
    float waterLevel = 0;
    float maxSteer = 0;       ///< Degrees ahead of its heading that it turns towards.
    float angleUp = 0;        ///< Degrees by which the bow rises.
    float maxDeltaSpeed = 0;  ///< In metres a second.
    // All three run from 0 to 1.
    Curve idleWiggleUpCurve;  ///< How far a rock has got.
    Curve idleLift;           ///< Metres above the water, at rest.
    Curve forwardLiftCurve;   ///< A fifth of the height of its leaps at top speed.
    Ref<Object> sit;
    Ref<ParticleSystem> spray;

    // Rounds of the three curves in a second.
    float wiggleSpeed = 0.6f;
    float idleLiftSpeed = 0.2f;
    float liftSpeed = 0.6f;
    // How fast the rudder goes over, how fast it comes back, and how fast the hull follows it.
    float speedSteer = 1;
    float speedRotStop = 1;
    float speedRotate = 1;

    BoatState state = BoatState::Idle;
    /// Its speed once under way: 1 at rest, and negative astern.
    float deltaSpeed = 1;
    bool canControl = false;

    void StartBoat();
    /// Leaves it level, and fixed where it is.
    void ResetBoat();
    /// Angles from 0 to 360 as angles from -180 to 180.
    static Vec3 Swap(Vec3 angles);

    void OnCreate() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override { Bounce(contact); }
    /// On a beach one contact lasts for as long as the boat is driven on, right through the land.
    void OnContactStay(const Contact& contact) override { Bounce(contact); }
    void OnContactExit(const Contact& contact) override;

private:
    void RideTheWater();
    void InitParam(BoatState next);
    void Bob();
    void Leap();
    void UpDown(bool up);
    void WiggleInit();
    void WiggleRun();
    void BeginRock(float pitch, float lowestRoll, float highestRoll, float awayFromLevel);
    void WiggleRot();
    void AdvanceLift(float speed);
    void SetHeight(float height);
    Quat OnPresentHeading(Quat rotation) const;

    void Steer();
    void Throttle();
    void Travel();
    void Bounce(const Contact& contact);

    Ref<Body> rb;
    Ref<SoundSource> source;
    float steer = 0;

    // The rock or transition under way, which runs from the offsets as `t1` goes from 0 to 1.
    Vec3 offsetPos{0};
    Quat offsetRot = kNoRotation;
    Quat wiggleQuat = kNoRotation;
    float t1 = 0;
    float t2 = 0;         ///< The place on the lift curves.
    bool change = false;  ///< Rocks dip and rise by turns.

    Vec3 lastPos{0};
    Vec3 speedVector{0};  ///< The way it is driven.
    Vec3 velocity{0};     ///< The way it slides, which lags behind.
    // Ahead or astern is engaged, and the other is locked out until it has slowed.
    bool swapVelocityW = false;
    bool swapVelocityS = false;
    bool col = false;  ///< It hit something in this frame.
};

}  // namespace Corvane
