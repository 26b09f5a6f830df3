/*
 * Flies and fights through sequences that run side by side and share fields. MoveIE carries the
 * approach, then starts Shooting and AroundPlayer, which go on until `death`. RocketAttack and
 * HalfExplosions ask for a move by setting `changePosition`; AroundPlayer answers by stopping the
 * attack, flying to another point and starting a new Shooting. OnHit ends the fight and starts the
 * fall, and the first contact after that removes the wreck. OnPhysicsStep adds the hover and
 * levels the nose independently of the sequences.
 */
#include "missions/gunship/Helicopter.h"

#include "game/Show.h"
#include "game/map/Minimap.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace Corvane {
namespace {

constexpr float kStep = Clock::kStepSeconds;
constexpr float kNoseDipDegrees = 20;
constexpr float kBobMetresPerSecond = 1;
// Bounds, in seconds, of the random time between two turns of the hover.
constexpr float kShortestBob = 0.5f;
constexpr float kLongestBob = 1;
/// A point of the approach this close counts as reached: about 14 m.
constexpr float kReachedSqrMetres = 200;
/// A point of the battle route this close counts as reached.
constexpr float kArrivedSqrMetres = 100;
constexpr float kStopSeconds = 2;
constexpr float kStopMetres = 10;
constexpr float kFirstRoundSeconds = 1;
/// How much further than `radiusReact` a new point must be from the player, in squared terms.
constexpr float kFarShare = 1.4f;
// The pause before each attack, counted from the end of the one before.
constexpr float kRoundSeconds = 2;
constexpr float kSpinUpSeconds = 1.5f;
constexpr float kBurstSeconds = 2.8f;
constexpr float kAimAbovePlayer = 0.6f;
// How long the marker stands before the rocket is launched at it.
constexpr float kMarkedSeconds = 2;
constexpr float kAfterRocketSeconds = 1;
constexpr float kSpinDegreesPerSecond = 100;
constexpr float kWreckSeconds = 5;
constexpr float kCrashSeconds = 0.2f;
constexpr std::string_view kHealthFill = "生命值";
/// What the rocket's aim ray can stop at: not zones, walls that shots pass, or its own kind.
constexpr LayerMask kMarkable = MaskOf(layers::kDefault) | MaskOf(layers::kProps) |
                                MaskOf(layers::kHumans) | MaskOf(layers::kPlayer) |
                                MaskOf(layers::kLooseBodies) | MaskOf(layers::kPlayerRagdoll);

Quat NoseDown() {
    return Euler(kNoseDipDegrees, 0, 0);
}

RepeatMissionManager* Runner() {
    return RepeatMissionManager::inst.Get();
}

}  // namespace

void Helicopter::OnStart() {
    _hp = hp;
    high = Random().Float(kShortestBob, kLongestBob);
    up = true;
    player = FindByTag(tags::kPlayer);
    source = Owner().Get<SoundSource>();
    // Without a route, MoveIE still runs: `currentWay` stays as it is, and if it has no points the
    // battle begins after the stop.
    Move(ways.empty() ? nullptr : &ways[0]);
}

void Helicopter::OnPhysicsStep() {
    if (death) return;
    // Levelling is skipped while the route's `nose` is set, as it would pull against DipNose in
    // the same step.
    if (!currentWay.nose)
        nose->SetLocalRotation(Slerp(nose->LocalRotation(), kNoRotation, kStep * speedRotNose));
    Owner().Move(kUp * ((up ? 1 : -1) * kBobMetresPerSecond * kStep));
    high -= kStep;
    if (high < 0) {
        up = !up;
        high = Random().Float(kShortestBob, kLongestBob);
    }
}

void Helicopter::DipNose() {
    nose->SetLocalRotation(Slerp(nose->LocalRotation(), NoseDown(), kStep * speedRotNose));
}

// One turn at a time: a call during a turn is dropped, and the running one keeps its own point.
// Callers may therefore ask at each step.
void Helicopter::SmoothRotate(Vec3 point) {
    if (rotate) return;
    rotate = true;
    rotateIE = Start(Rotating(point));
}

Sequence Helicopter::Rotating(Vec3 point) {
    const Quat from = Owner().Rotation();
    float elapsed = 0;
    while (elapsed < LerpTime) {
        // The facing is worked out anew at each step because the gunship flies on while it turns.
        // The start stays fixed, so with a LerpTime of 2 it is halfway after 1 s.
        const Quat facing = LookRotation(point - Owner().Position());
        Owner().SetRotation(Slerp(from, facing, elapsed / LerpTime));
        co_await NextPhysicsStep();
        elapsed += kStep;
    }
    rotate = false;
}

Sequence Helicopter::SmoothStop() {
    co_await NextFrame();
    const Vec3 target = Owner().Position() + Owner().Forward() * kStopMetres;
    // A wreck is left to fall: moving it would hold it up.
    for (float elapsed = 0; elapsed < kStopSeconds && !death; elapsed += kStep) {
        // The speed falls evenly to zero. At 12 m/s over 2 s that would cover about 12 m, so the
        // target 10 m ahead is what ends the glide.
        const float speed = (1 - elapsed / kStopSeconds) * kStep * speedMove;
        Owner().SetPosition(MoveTowards(Owner().Position(), target, speed));
        co_await NextPhysicsStep();
    }
}

void Helicopter::Move(const HeliWay* way) {
    if (way) currentWay = *way;
    Start(MoveIE());
}

Sequence Helicopter::MoveIE() {
    while (currentPoint < std::ssize(currentWay.points)) {
        const Vec3 point = currentWay.points[currentPoint]->Position();
        const bool reached = SqrDistance(point, Owner().Position()) < kReachedSqrMetres;
        DipNose();
        SmoothRotate(point);
        // Flight is always along the present heading, so the path curves while SmoothRotate brings
        // the nose round to the point.
        Owner().Move(Owner().Forward() * (kStep * speedMove));
        if (reached) ++currentPoint;
        co_await NextPhysicsStep();
    }
    Start(SmoothStop());
    co_await Seconds(kFirstRoundSeconds);

    // With a single route, the approach's points serve for the battle too. `currentPoint` needs no
    // reset, as FarPoint chooses by distance and not by index.
    if (ways.size() > 1) currentWay = ways[1];
    shooting = Start(Shooting());
    Start(AroundPlayer());
    if (ID == 0 && Runner() && Runner()->heliBar) {
        const Ref<Object> fill = Runner()->heliBar->FindChild(kHealthFill);
        if (fill) hpBar = fill->Get<Image>();
        if (hpBar) hpBar->SetFillAmount(1);
        Runner()->heliBar->SetActive(true);
    }
    // Set last: hits before this are ignored, so the bar starts full with `_hp` still untouched.
    canHit = true;
}

Ref<Object> Helicopter::FarPoint() const {
    const Vec3 target = player->Position();
    // With a radiusReact of 20 this is 1.4 * 400 = 560, or about 23.7 m. A point beyond it lies
    // outside the radius that would send the gunship off again, as long as the player stays put.
    const float farEnough = kFarShare * radiusReact * radiusReact;
    std::vector<Ref<Object>> far;
    Ref<Object> farthest;
    float farthestSqr = -1;
    for (const Ref<Object>& point : currentWay.points) {
        const float sqr = SqrDistance(point->Position(), target);
        if (sqr > farEnough) far.push_back(point);
        if (sqr > farthestSqr) {
            farthestSqr = sqr;
            farthest = point;
        }
    }
    // A route with no point far enough still has a farthest one.
    if (far.empty()) return farthest;
    return Random().Pick(far);
}

Sequence Helicopter::AroundPlayer() {
    while (!death) {
        const Quat facing = LookRotation(player->Position() - Owner().Position());
        Owner().SetRotation(Slerp(Owner().Rotation(), facing, kStep * speedRotNose));
        const bool close =
            SqrDistance(player->Position(), Owner().Position()) < radiusReact * radiusReact;
        // Far from the player and with no move asked for, it only keeps turning to face him.
        if (!close && !changePosition) {
            co_await NextPhysicsStep();
            continue;
        }
        // When the player came close, the rocket's marker goes too. After a requested move it
        // stays, since a rocket may still be on its way to it.
        StopAttack(close && !changePosition ? 1 : 0);
        changePosition = false;

        const Ref<Object> next = FarPoint();
        if (next) {
            const Vec3 point = next->Position();
            SmoothRotate(point);
            // Keeps OnPhysicsStep from levelling the nose during the flight; cleared again on
            // arrival.
            currentWay.nose = true;
            while (!death && SqrDistance(point, Owner().Position()) > kArrivedSqrMetres) {
                DipNose();
                Owner().Move(Owner().Forward() * (kStep * speedMove));
                co_await NextPhysicsStep();
            }
        }
        Start(SmoothStop());
        // The new round starts with a full pause and a burst. If death cut the flight short, this
        // sequence and SmoothStop both see `death` and end without acting.
        shooting = Start(Shooting());
        currentWay.nose = false;
        co_await NextPhysicsStep();
    }
}

Sequence Helicopter::Shooting() {
    float countdown = kRoundSeconds;
    bool burst = true;
    while (!death) {
        countdown -= Clock::Delta();
        if (countdown <= 0) {
            if (burst) {
                co_await GunBurst();
                // A burst may be followed by either attack, but a rocket is always followed by a
                // burst.
                burst = Random().Int(0, 3) == 0;
            } else {
                co_await RocketAttack();
                burst = true;
            }
            countdown = kRoundSeconds;
        }
        co_await NextFrame();
    }
}

Sequence Helicopter::GunBurst() {
    source->Play();
    co_await Seconds(kSpinUpSeconds);
    std::vector<Ref<Object>> guns{gun1};
    if (gun2) guns.push_back(gun2);
    for (const Ref<Object>& gun : guns) gun->SetActive(true);
    for (float elapsed = 0; elapsed < kBurstSeconds; elapsed += kStep) {
        const Vec3 aim = player->Position() + kUp * kAimAbovePlayer;
        for (const Ref<Object>& gun : guns) {
            const Quat facing = LookRotation(aim - gun->Position());
            // The guns close only part of the angle at each step, so their aim trails a player who
            // keeps moving.
            gun->SetRotation(Slerp(gun->Rotation(), facing, kStep * speedRotNose * 2));
        }
        co_await NextPhysicsStep();
    }
    for (const Ref<Object>& gun : guns) {
        gun->SetLocalRotation(kNoRotation);
        gun->SetActive(false);
    }
}

Sequence Helicopter::RocketAttack() {
    const Vec3 from = Owner().Position();
    // The ray marks the first thing in its way, so cover between the two takes the rocket in the
    // player's place.
    const auto hit =
        Physics::Raycast(from, player->Position() - from, Physics::kUnlimited, kMarkable);
    const Vec3 mark = hit ? hit->point : Vec3{0};
    if (explosionPreview) {
        _explosion = Object::Spawn(explosionPreview, mark);
        _explosion->SetLocalScale(Vec3{radiusExpl});
        _explosion->SetActive(true);
    }
    co_await Seconds(kMarkedSeconds);
    source->PlayOnce(rocketClip);
    const Ref<Object> gun = gun2 && Random().Chance(0.5f) ? gun2 : gun1;
    // The marker may have gone meanwhile, with the half-health blasts; the spot has not.
    const Vec3 target = _explosion ? _explosion->Position() : mark;
    Object::Spawn(rocketPrefab, gun->Position(), LookRotation(target - gun->Position()));
    co_await Seconds(kAfterRocketSeconds);
    // AroundPlayer picks this up on its next step, and the gunship moves although the player is
    // far.
    if (Random().Chance(1.0f / 3)) changePosition = true;
}

void Helicopter::StopAttack(int d) {
    shooting.Stop();
    if (source) source->Stop();
    if (d == 1) DestroyExplosionPrefab();
    // A burst that is cut short does not reach its own lines that switch the guns off, so it is
    // done here.
    gun1->SetActive(false);
    if (gun2) gun2->SetActive(false);
}

void Helicopter::DestroyExplosionPrefab() {
    if (_explosion) _explosion->Destroy();
    _explosion = nullptr;
}

void Helicopter::Explode(int which, float volume) {
    if (which < std::ssize(expls) && expls[which]) expls[which]->Play();
    source->PlayOnce(explClip, volume);
}

void Helicopter::OnHit(float hit) {
    if (death || !canHit) return;
    _hp -= hit;
    if (hpBar) hpBar->SetFillAmount(_hp / hp);
    // The exchange lets the half-health blasts start only once. With 300 hp they come at 150 or
    // less, and a single hit from above half to nothing starts them together with the final ones.
    if (_hp <= hp * 0.5f && !std::exchange(halfHP, true)) Start(HalfExplosions());
    if (_hp > 0) return;
    RepeatMissionManager* runner = Runner();
    if (ID == 0 && runner && runner->heliBar) runner->heliBar->SetActive(false);
    if (runner) runner->counter += 1;
    // The battle sequences and the hover test this flag and end by themselves. Rotating does not,
    // so it is stopped by its handle; otherwise it would go on setting the rotation during the
    // fall.
    death = true;
    rotateIE.Stop();
    StopAttack(1);
    Start(FinalExplosions());
    Start(Fall());
}

Sequence Helicopter::HalfExplosions() {
    Explode(0, 0.9f);
    co_await Seconds(0.5f);
    Explode(1, 0.9f);
    co_await Seconds(0.1f);
    Explode(2, 0.8f);
    co_await Seconds(0.5f);
    changePosition = true;
    DestroyExplosionPrefab();
    for (int i = 0; i < std::min(2, static_cast<int>(smokes.size())); ++i) Show(smokes[i]);
}

// Has no exit of its own: the bursts repeat throughout the fall.
Sequence Helicopter::FinalExplosions() {
    while (true) {
        Explode(0, 0.9f);
        co_await Seconds(0.4f);
        Explode(1, 0.9f);
        co_await Seconds(0.1f);
        Explode(2, 0.8f);
        co_await Seconds(0.3f);
    }
}

Sequence Helicopter::Fall() {
    const Ref<Body> body = Owner().Get<Body>();
    while (true) {
        DipNose();
        if (body) {
            // A kinematic body ignores gravity, so both settings are needed before the wreck can
            // drop.
            body->SetGravity(true);
            body->SetKinematic(false);
            // Turned by the simulation, as moving the object would undo the step's fall.
            const Vec3 spin = Owner().Up() * Radians(kSpinDegreesPerSecond);
            body->SetAngularVelocity(spin);
        } else {
            Owner().Turn({0, kSpinDegreesPerSecond * kStep, 0});
        }
        co_await NextPhysicsStep();
    }
}

void Helicopter::OnContactEnter(const Contact& /*contact*/) {
    // Contacts in flight do not count, and after death only the first does: the wreck stays for
    // another 0.2 s and may touch again.
    if (!death || std::exchange(crashed, true)) return;
    if (finalExplosion) {
        // Detached, as a child would vanish with the gunship after 0.2 s instead of lasting its 5
        // s.
        finalExplosion->SetParent(nullptr);
        finalExplosion->SetActive(true);
        finalExplosion->Destroy(kWreckSeconds);
    }
    if (Runner()) Runner()->trig = true;
    Owner().Destroy(kCrashSeconds);
}

void Helicopter::OnDestroy() {
    if (const Ref<Minimap> map = Minimap::Inst()) map->RemoveObject(Owner());
}

}  // namespace Corvane
