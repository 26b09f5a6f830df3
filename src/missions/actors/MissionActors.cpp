/*
 * Small components that report what happens to a mission's characters, cars, targets and rings to
 * the RepeatMissionManager. Most of them listen for a death or for their own destruction, change
 * the runner's counters or flags, and then take themselves away. Because destruction is not
 * immediate, several keep a flag or drop their event handlers first, so that one actor is not
 * counted twice. Without a runner they still clean up, but nothing is counted.
 */
#include "missions/actors/MissionActors.h"

#include "character/body/StatesManager.h"
#include "game/Show.h"
#include "game/map/Minimap.h"
#include "game/profile/PlayerManager.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "population/brain/AIManager.h"
#include "vehicles/boarding/DriveVehicle.h"

namespace Corvane {
namespace {

/// Squared: a walker is at his point within a metre.
constexpr float kAtPointSqr = 1;
constexpr float kFleeingPace = 0.8f;
constexpr float kFallenOffTheMap = -6;
constexpr float kTargetFallDegreesPerSecond = 200;
constexpr float kTargetRiseDegreesPerSecond = 160;
constexpr float kTargetLyingDegrees = 90;
/// Squared: a sliding target has arrived within 0.1 m.
constexpr float kSlideEndSqr = 0.01f;
constexpr float kArenaSecondsPerCar = 5;
constexpr int kArenaCountPerCar = 15;

RepeatMissionManager* Runner() {
    return RepeatMissionManager::inst.Get();
}

void RemoveIcon(Object& object) {
    if (const Ref<Minimap> minimap = Minimap::Inst()) minimap->RemoveObject(object);
}

StatesManager* PlayerBody() {
    return PlayerManager::inst ? PlayerManager::inst->player.Get() : nullptr;
}

/// Faces the brain's body towards `point` and walks on, or says that it is there.
bool WalkTowards(AIManager& brain, const Object& point) {
    Object& body = brain.Owner();
    Vec3 way = point.Position() - body.Position();
    // Height counts here, though it is dropped for the heading below: a point 2 m straight above
    // is not reached.
    if (Dot(way, way) <= kAtPointSqr) return true;
    way.y = 0;
    // With the point straight above or below, no direction is left, and the body keeps its
    // heading.
    if (Dot(way, way) > 0) body.SetRotation(LookRotation(way, kUp));
    brain.states->inp.moveDirection = body.Forward();
    return false;
}

}  // namespace

void AIMovepoint::OnStart() {
    if (!ai) ai = Owner().Get<AIManager>();
    ai->states->inp.moveAmount = speed;
    // LeaveEvents has to undo both of these subscriptions.
    ai->states->deathEvent.Add(*this, &AIMovepoint::OnDead);
    if (StatesManager* player = PlayerBody()) player->shootEvent.Add(*this, &AIMovepoint::Shoot);
}

void AIMovepoint::Shoot(StatesManager& /*target*/, Ref<Object> /*point*/, bool /*shoot*/,
                        bool /*getHit*/) {
    // Only the first shot changes the pace; later ones find `shooting` set.
    if (shooting) return;
    shooting = true;
    ai->states->inp.moveAmount = kFleeingPace;
}

void AIMovepoint::OnFrame() {
    // An empty list stops here and so never counts as an escape. An empty reference in the list
    // halts the walk at that point.
    if (currentPoint >= std::ssize(points) || !points[currentPoint]) return;
    if (!WalkTowards(*ai, *points[currentPoint])) return;
    if (++currentPoint >= std::ssize(points)) OnPoint();
}

void AIMovepoint::LeaveEvents() {
    ai->states->deathEvent.Remove(*this, &AIMovepoint::OnDead);
    if (StatesManager* player = PlayerBody()) player->shootEvent.Remove(*this, &AIMovepoint::Shoot);
}

void AIMovepoint::OnPoint() {
    RemoveIcon(Owner());
    // Dropped before the object is destroyed, so that a death after the escape is not counted as
    // well.
    LeaveEvents();
    if (RepeatMissionManager* runner = Runner()) ++runner->counter;
    Hide(arrow);
    Owner().Destroy();
}

void AIMovepoint::OnDead(Fraction /*f*/) {
    LeaveEvents();
    // A death raises both `hits` and `counter`, an escape `counter` alone: one of each leaves
    // `hits` at 1 and `counter` at 2.
    if (RepeatMissionManager* runner = Runner()) {
        runner->trig = true;
        ++runner->hits;
        ++runner->counter;
    }
    Hide(arrow);
    RemoveIcon(Owner());
    // The body stays for the despawner.
    Destroy();
}

void AIMovepoint::OnDestroy() {
    // Covers a character destroyed by other code, which reaches neither OnPoint nor OnDead.
    RemoveIcon(Owner());
}

void ArenaPeople::OnStart() {
    if (!ai) ai = Owner().Get<AIManager>();
    ai->states->inp.moveAmount = Random().Float(1.0f, 1.2f);
}

void ArenaPeople::OnEnable() {
    if (const Ref<StatesManager> body = Owner().Get<StatesManager>()) {
        // Paired with OnDisable, so that switching the object off and on does not stack handlers.
        body->deathEvent.Add(*this, &ArenaPeople::OnDead);
    }
}

void ArenaPeople::OnDisable() {
    if (const Ref<StatesManager> body = Owner().Get<StatesManager>()) {
        body->deathEvent.Remove(*this, &ArenaPeople::OnDead);
    }
}

void ArenaPeople::OnFrame() {
    if (currentPoint >= std::ssize(points) || !ai) return;
    if (!points[currentPoint] || !WalkTowards(*ai, *points[currentPoint])) return;
    if (++currentPoint >= std::ssize(points)) OnPoint();
}

void ArenaPeople::OnPoint() {
    // With the list empty, OnFrame returns early and the character gets no new heading until
    // points are given again. Death ends the route the same way.
    points.clear();
    currentPoint = 0;
}

void ArenaPeople::OnDead(Fraction f) {
    OnPoint();
    RepeatMissionManager* runner = Runner();
    // Every death ends the route, but only one with Fraction::Friend adds a second and a count.
    if (f != Fraction::Friend || !runner) return;
    runner->timer += 1;
    runner->counter += 1;
}

void ArenaCar::ArenaSpawn() {
    if (std::exchange(counted, true)) return;
    if (RepeatMissionManager* runner = Runner()) {
        runner->timer += kArenaSecondsPerCar;
        runner->counter += kArenaCountPerCar;
    }
    Destroy();
}

void TargetAI::Init(float speed, Vec3 to, float seconds) {
    mc = Owner().GetInChildren<MeshCollider>(Inactive::Include);
    source = Owner().GetInChildren<SoundSource>(Inactive::Include);
    Vec3 angles = Owner().LocalEuler();
    // Starts lying down; OnFrame raises it to 0 degrees.
    angles.z = kTargetLyingDegrees;
    Owner().SetLocalEuler(angles);
    offset = Owner().Position();
    speedMove = speed;
    hit = false;
    up = true;
    // A speed of zero skips the slide, and the countdown follows the rise directly.
    move = speedMove != 0;
    // `to` is relative to the target: from x = 5, a `to` of 2 slides it to x = 7.
    dir = to + Owner().Position();
    time = seconds;
}

void TargetAI::OnFrame() {
    if (!mc || !source) return;
    const float dt = Clock::Delta();
    Vec3 angles = Owner().LocalEuler();
    // The order of the branches is the order of the phases: rise, slide, wait. `hit` comes first,
    // so a shot interrupts any of them, and `time` runs only once the target stands still.
    if (hit) {
        angles.z = MoveTowards(angles.z, kTargetLyingDegrees, kTargetFallDegreesPerSecond * dt);
        Owner().SetLocalEuler(angles);
        if (angles.z > kTargetLyingDegrees - 1) Owner().Destroy();
    } else if (up) {
        angles.z = MoveTowards(angles.z, 0, kTargetRiseDegreesPerSecond * dt);
        // Snaps the last degree; the rise from 90 degrees at 160 a second takes a little over half
        // a second.
        if (angles.z < 1) {
            angles.z = 0;
            up = false;
        }
        Owner().SetLocalEuler(angles);
    } else if (move) {
        Owner().SetPosition(MoveTowards(Owner().Position(), dir, speedMove * dt));
        const Vec3 left = dir - Owner().Position();
        if (Dot(left, left) < kSlideEndSqr) move = false;
    } else {
        time -= dt;
        // Falls as if shot, but without the sound or a hit for the runner.
        if (time < 0) Fall();
    }
}

void TargetAI::Fall() {
    hit = true;
    // Off at once, while the target is still turning down.
    if (mc) mc->SetEnabled(false);
}

void TargetAI::Hit() {
    if (source) source->Play();
    if (RepeatMissionManager* runner = Runner()) ++runner->hits;
    Fall();
}

void Bandit::OnStart() {
    ai = Owner().Get<AIManager>();
    Owner().Get<StatesManager>()->deathEvent.Add(*this, &Bandit::OnDead);
}

void Bandit::OnFrame() {
    // A fall below the map goes through the same handler as a death; the handler ignores the
    // fraction.
    if (Owner().Position().y < kFallenOffTheMap) OnDead(Fraction::Friend);
}

void Bandit::OnDead(Fraction /*f*/) {
    // A death and a fall in the same frame count once.
    if (dead) return;
    dead = true;
    Owner().Get<StatesManager>()->deathEvent.Remove(*this, &Bandit::OnDead);
    if (RepeatMissionManager* runner = Runner()) {
        runner->trig = true;
        ++runner->hits;
    }
    RemoveIcon(Owner());
    Destroy();
}

void Bandit::OnDestroy() {
    RemoveIcon(Owner());
}

void NightClubDancer::OnStart() {
    Owner().Get<StatesManager>()->deathEvent.Add(*this, &NightClubDancer::OnDead);
}

void NightClubDancer::OnDead(Fraction /*f*/) {
    if (dead) return;
    dead = true;
    Owner().Get<StatesManager>()->deathEvent.Remove(*this, &NightClubDancer::OnDead);
    // A dancer's death raises `counter` only, whereas a bandit's raises `hits` and sets `trig`.
    if (RepeatMissionManager* runner = Runner()) ++runner->counter;
    Destroy();
}

void CarRPGMove::OnEnable() {
    if (const Ref<Minimap> minimap = Minimap::Inst()) minimap->AddObject(Owner(), icon::kEnemy);
}

void CarRPGMove::OnPoint() {
    // Has to be set before the destruction, since OnDestroy tells an arrival from a loss by it.
    point = true;
    Owner().Destroy();
}

void CarRPGMove::OnDestroy() {
    RemoveIcon(Owner());
    // If `dead` was set beforehand, the car goes without being counted.
    if (dead) return;
    dead = true;
    RepeatMissionManager* runner = Runner();
    if (!runner) return;
    runner->trig = true;
    // A car lost on the way adds one to `hits` and one to `counter`; one that arrived adds to
    // `counter` alone.
    if (!point) ++runner->hits;
    ++runner->counter;
}

void AirPoint::OnStart() {
    if (const Ref<DriveVehicle> driver = DriveVehicle::OfPlayer()) player = driver->Owner();
}

void AirPoint::OnFrame() {
    if (!player) return;
    const Vec3 way = player->Position() - Owner().Position();
    // A zero vector has no direction to look in.
    if (Dot(way, way) > 0) Owner().SetRotation(LookRotation(way, kUp));
}

void AirPoint::OnTriggerEnter(Collider& other) {
    RepeatMissionManager* runner = Runner();
    // The tag is read from the root, so a collider on a child of the player's object counts too.
    if (!runner || !other.Owner().Root().HasTag(tags::kPlayer)) return;
    if (misID < 0 || misID >= std::ssize(runner->missions_Jetpack)) return;
    std::vector<bool>& reached = runner->missions_Jetpack[misID].mis_points;
    // Passing through again sets the same flag, so a ring cannot count twice.
    if (pointID >= 0 && pointID < std::ssize(reached)) reached[pointID] = true;
}

}  // namespace Corvane
