#pragma once

#include <optional>

#include "game/Prelude.h"
#include "platform/audio/SoundClip.h"
#include "platform/physics/Physics.h"

namespace Corvane {

class StatesManager;

/// The player's rope hook. It pulls him to scenery, and people and vehicles to him.
class Harpoon : public Component {
public:
    enum class HookObject { Default, Car, Human, Nope };

    float range = 0;  ///< Metres from the camera.
    Ref<LineRenderer> rope;
    Ref<Object> hook;
    Ref<Object> hand;
    LayerMask mask = 0;
    float waitAnimTime = 1;  ///< The wind-up, in seconds.
    // In metres a second: out, back from a miss, and back from a catch.
    float hookSpeed = 60;
    float speedBack = 120;
    float speedBackWithObj = 60;
    SoundClipPtr startHook;
    float carForce = 0;
    float humanForce = 0;
    /// A wall within so many metres is grabbed without a throw.
    float raduisActiveClimb = 0;

    /// The rope button.
    void Hooked();
    /// Makes the hook idle, whatever it was doing, and frees the player's hands.
    void DisableHook();
    /// Starts climbing the wall with this normal, through this point.
    void Climb(Vec3 direction, Vec3 position);

    void OnCreate() override;
    void OnFrame() override;

private:
    void Aim();
    Sequence IEHookedDefault();
    void Throw();
    void MoveHookTowards(Vec3 goal, float speed);
    void ActOnCatch();
    void PullPlayer();
    void BeginFlight();
    void EndFlight(Vec3 normal, Vec3 point);
    void ReelIn();

    Ref<SoundSource> source;
    Ref<StatesManager> state;
    SequenceHandle windUp;
    std::optional<RayHit> hit;
    HookObject hookObj = HookObject::Nope;
    Vec3 targetPos;
    Vec3 curPos;
    bool inWay = false;   ///< Flying out.
    bool hitted = false;  ///< It will catch, or has caught, something.
    bool climbNearest = false;
};

}  // namespace Corvane
