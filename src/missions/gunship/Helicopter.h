#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/audio/SoundClip.h"

namespace Corvane {

/// The enemy gunship of the helicopter battle. It flies in along one route, then hovers over the
/// battle, hops between the points of a second route to keep away from the player, and attacks in
/// rounds: a burst from its guns, or a rocket at a spot that it marks near him. At half health it
/// bursts into flames; at none it falls, spinning, and its crash is the mission's goal.
class Helicopter : public Component {
public:
    /// A route, flown in order.
    struct HeliWay {
        std::vector<Ref<Object>> points;
        /// While it is flown the nose dips; otherwise the nose comes back level.
        bool nose = false;
    };

    HeliWay currentWay;
    /// The part of the body that dips.
    Ref<Object> nose;
    Ref<Object> player;
    /// Hits count once the approach is over.
    bool canHit = false;
    float speedMove = 12;  ///< Metres a second.
    /// How fast the nose, the body and the guns turn.
    float speedRotNose = 1;
    /// Seconds of one smooth turn towards a point.
    float LerpTime = 2;
    float hp = 300;
    bool death = false;
    /// The player closer than this sends it elsewhere.
    float radiusReact = 20;
    /// The scale of the rocket's target marker.
    float radiusExpl = 6;
    /// Each has a `Minigun`, and is active only during a burst. The second may be missing.
    Ref<Object> gun1;
    Ref<Object> gun2;
    Recipe explosionPreview;
    /// With a `Rocket`.
    Recipe rocketPrefab;
    Ref<SoundSource> source;
    SoundClipPtr rocketClip;
    SoundClipPtr explClip;
    /// At least two smoke trails, shown at half health.
    std::vector<Ref<Object>> smokes;
    /// At least three bursts of flame on the body.
    std::vector<Ref<ParticleSystem>> expls;
    /// Left behind where the wreck lands.
    Ref<Object> finalExplosion;
    /// The approach, then the battle route. The mission fills them in.
    std::vector<HeliWay> ways;
    int currentPoint = 0;
    /// The hover's direction and the seconds left before it turns.
    bool up = true;
    float high = 0;
    bool rotate = false;
    /// It is to move to another point even though the player is far.
    bool changePosition = false;
    Ref<Object> _explosion;
    float _hp = 0;
    Ref<Image> hpBar;
    /// 0 for the mission's own gunship, which has the health bar.
    int ID = 0;
    SequenceHandle rotateIE;
    SequenceHandle shooting;
    bool halfHP = false;

    /// Damage: all of it for bullets, a tenth for explosions.
    void OnHit(float hit);
    /// Makes `way` current, when there is one, and flies in along it.
    void Move(const HeliWay* way);
    /// Ends the round of attack and the guns' sound. `d` 1 also takes the rocket's marker away.
    void StopAttack(int d);
    void DestroyExplosionPrefab();

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;
    void OnDestroy() override;

private:
    void SmoothRotate(Vec3 point);
    Sequence Rotating(Vec3 point);
    Sequence SmoothStop();
    Sequence MoveIE();
    Sequence AroundPlayer();
    Sequence Shooting();
    Sequence GunBurst();
    Sequence RocketAttack();
    Sequence HalfExplosions();
    Sequence FinalExplosions();
    Sequence Fall();
    /// One physics step of the nose dipping towards its full tilt.
    void DipNose();
    /// Where it goes when the player comes close: empty when the route has no point.
    Ref<Object> FarPoint() const;
    void Explode(int which, float volume);

    bool crashed = false;
};

}  // namespace Corvane
