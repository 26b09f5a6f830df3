// The timers, and the people on foot.

#include "population/spawning/CreateAI.h"

#include "character/body/StatesManager.h"
#include "game/hub/GameManager.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "population/brain/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/pools/PolicePools.h"
#include "population/roads/Node.h"
#include "population/spawning/Headcount.h"

namespace Corvane {
namespace {

constexpr float kOfficerRingMetres = 35;
constexpr float kRingReachMetres = 30;
/// From two stars on, nobody appears nearer than this.
constexpr float kChaseRoomSquared = 900;
/// By the number of stars.
constexpr int kForceOnFoot[]{0, 1, 1, 2, 3};

/// Runs `timer` down, and then tries `spawn` in every frame until it succeeds.
template <class Spawn>
void Tick(float& timer, float interval, Spawn spawn) {
    // The frame that brings the timer to zero or below does not spawn yet; the first attempt comes
    // in the next one. A failed attempt leaves the timer where it is, which is what makes it
    // repeat.
    if (timer > 0) {
        timer -= Clock::Delta();
    } else if (spawn()) {
        timer = interval;
    }
}

}  // namespace

void CreateAI::CreateObjects(bool value) {
    createVehicles = createHumans = createPolice = createPoliceVeh = value;
}

bool CreateAI::CreateAIHuman(bool cit) {
    // Int leaves out its upper bound, so a pedestrian's ring has a radius of 31 to 39 m.
    const auto point =
        RingPoint(cit ? static_cast<float>(Random().Int(31, 40)) : kOfficerRingMetres);
    if (!point) return false;
    // The ring does not keep this distance by itself: a point 35 m out may be shifted up to 30 m
    // by the search for pavement, and so end up about 5 m from the player. The limit is the square
    // of 30 m.
    if (pm->stars > 1 && SqrDistance(*point, pl->Owner().Position()) < kChaseRoomSquared)
        return false;
    if (IsPlaceInView(*point)) return false;

    PoolerForAI& pools = *PoolerForAI::instance;
    if (cit) {
        Object& person = *pools.TakeFromPool(PoolObjs::humans, *point, kNoRotation);
        Headcount::Join(person, Headcount::Of::Humans);
        person.Get<AIManager>()->Init({});
    } else if (const int force = kForceOnFoot[pm->stars]; force != 0) {
        Object& officer = *pools.TakeFromPool(*CrewPool(force), *point, kNoRotation);
        Headcount::Join(officer, Headcount::Of::Police);
        officer.Get<AIManager>()->InitPolice({}, force, -1);
    }
    // Also reached without stars, when the force is 0 and no officer is taken. Reporting success
    // then restarts the timer instead of trying again in every frame.
    return true;
}

// A single attempt, which leaves the person in place if it fails. DestroyGameObject calls again in
// later frames for as long as he is far away and unseen.
void CreateAI::ChangeHumanTransorm(Object& tr) {
    const auto point = RingPoint(static_cast<float>(Random().Int(40, 60)));
    if (!point) return;
    // While the player is in a car the view is not checked at all. Otherwise the default of
    // infinity makes IsBeyond false for every point, so the view decides.
    const bool unnoticed = pl->curState == CharState::car || IsBeyond(*point, humanUnnoticed);
    if (!unnoticed && IsPlaceInView(*point)) return;
    NavAgent& agent = *tr.Get<NavAgent>();
    // The pose is written while the agent is off, so that it resumes from the new place.
    agent.SetEnabled(false);
    tr.SetWorldPose({*point, kNoRotation});
    agent.SetEnabled(true);
}

bool CreateAI::CheckObstacle(Vec3 pos) const {
    return Physics::Linecast(cam->Owner().Position(), pos, MaskOf(layers::kDefault)).has_value();
}

void CreateAI::OnCreate() {
    gm = Owner().Get<GameManager>();
    pm = Owner().Get<PoliceManager>();
    // Collected once: a Node added under `paths` later is not among the waypoints that can be
    // drawn.
    if (paths) nodes = paths->GetAllInChildren<Node>();
    inst = this;
}

void CreateAI::OnStart() {
    // Needs the `gm` that OnCreate has found.
    pl = gm->player->Get<StatesManager>();
}

void CreateAI::OnFrame() {
    if (createHumans && gm->currentHumans < gm->maxHumans)
        Tick(humanTimer, humanTime, [this] { return CreateAIHuman(true); });
    if (createPolice && pm->curPolice < pm->maxPolice)
        Tick(policeTimer, policeTime, [this] { return CreateAIHuman(false); });
    if (createVehicles && gm->currentVehicles < gm->maxVehicles)
        Tick(vehicleTimer, vehTime, [this] { return SpawnTraffic(); });
    if (createPoliceVeh && pm->stars > 0 && pm->curPoliceCars < pm->maxPoliceCars &&
        pm->curPolice <= pm->maxPolice)
        Tick(policeVehTimer, vehPolTime, [this] { return SpawnPoliceVehicle(); });
}

/// The direction is any in space, so the pavement under the point may be much nearer than `radius`.
std::optional<Vec3> CreateAI::RingPoint(float radius) const {
    // Normalizing puts the point on the sphere's surface, at exactly `radius`, however short the
    // random vector was.
    const Vec3 point = pl->Owner().Position() + Normalize(Random().InUnitSphere()) * radius;
    return NavMesh::Sample(point, kRingReachMetres, kPavementMask);
}

bool CreateAI::IsBeyond(Vec3 point, float metres) const {
    return SqrDistance(point, pl->Owner().Position()) > metres * metres;
}

bool CreateAI::IsPlaceInView(Vec3 point) const {
    checkBound->Owner().SetPosition(point);
    return IsInView(*checkBound);
}

/// A car has a camera of its own, and `cam` is left behind meanwhile.
bool CreateAI::IsInView(const Collider& collider) const {
    const Ref<Camera> view = cam->IsLive() || !Camera::Main() ? cam : Camera::Main();
    return view->Sees(collider.WorldBounds());
}

}  // namespace Corvane
