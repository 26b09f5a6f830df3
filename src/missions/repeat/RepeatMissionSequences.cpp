// The repeat missions, one sequence for each kind. A failure never passes through them: it is the
// player's death, whose sequence stops the mission.

#include <fmt/format.h>

#include <cmath>

#include "character/body/StatesManager.h"
#include "game/Show.h"
#include "game/audio/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "game/profile/PlayerManager.h"
#include "missions/guidance/NavigationArrow.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/ui/Text.h"
#include "population/brain/AIManager.h"
#include "population/partner/PartnerManager.h"
#include "population/police/PoliceManager.h"
#include "population/spawning/CreateAI.h"
#include "services/analytics/AnalyticsEvent.h"
#include "vehicles/tank/AITank.h"

namespace Corvane {
namespace {

constexpr float kObjectiveSeconds = 5;
constexpr float kFadeSeconds = 1;
constexpr float kSettleSeconds = 0.5f;
constexpr float kFirstRingMessageDelay = 2.5f;

// The sequences need a live PlayerManager and GameManager and use both unchecked. The minimap, the
// partner, the police and the navigation arrow may be missing from a scene, so each use of those
// is guarded.
PlayerManager& Profile() {
    return *PlayerManager::inst;
}

GameManager& City() {
    return *GameManager::instance;
}

void Teleport(const Ref<Object>& point) {
    City().TeleportPlayer(point);
}

void Icon(Object& target, int id) {
    if (const Ref<Minimap> minimap = Minimap::Inst()) minimap->AddObject(target, id);
}

void DropIcon(Object& target) {
    if (const Ref<Minimap> minimap = Minimap::Inst()) minimap->RemoveObject(target);
}

void WarpPartner() {
    if (PartnerManager::inst) PartnerManager::inst->WarpPartner();
}

void DismissPartner() {
    if (PartnerManager::inst) PartnerManager::inst->RemovePartner(false);
}

void Music(const SoundClipPtr& clip) {
    AudioManager::inst->MissionMusic(clip);
}

}  // namespace

// The copy joins `missionObjects`, which is how it gets taken away with the rest of the mission.
// `go` follows only the latest copy.
Object& RepeatMissionManager::Place(const Recipe& recipe, const Object& at) {
    Object& copy = Object::Spawn(recipe, at.Position(), at.Rotation());
    go = copy;
    missionObjects.emplace_back(copy);
    return copy;
}

Sequence RepeatMissionManager::Opening(std::string_view event) {
    AnalyticsEvent::Send(event);
    // A retry sends its event and skips the fade and the clearing. The mission sequences set
    // `second` only after awaiting this one; setting it earlier would skip the clearing on the
    // first run too.
    if (second) co_return;
    Profile().BlackPanel(true);
    // The wait lets the panel turn black before anything is removed, so the player doesn't see the
    // city being emptied.
    co_await RealSeconds(kFadeSeconds);
    Profile().DestroingObjects(true);
    if (const Ref<Minimap> minimap = Minimap::Inst()) minimap->RemoveAll();
    City().OffSaves();
    City().OffMissions();
}

Sequence RepeatMissionManager::Curtain(std::string objective) {
    Profile().BlackPanel(false);
    co_await RealSeconds(kFadeSeconds);
    // An empty objective shows nothing. The diamond and platforming missions pass one because they
    // have already put up their text before the teleport.
    if (!objective.empty()) Profile().TextMessage(kObjectiveSeconds, std::move(objective), true);
}

Sequence RepeatMissionManager::Closing(const Missions::MissionObj& record, float seconds,
                                       std::string_view event, bool outCar) {
    // `record` is a reference held across this wait, as it is across the waits of the mission
    // sequences, so the records must stay in place until the sequence has ended.
    co_await Seconds(seconds);
    AnalyticsEvent::Send(event);
    PlayerManager& profile = Profile();
    // The success sequence is started on the profile and not awaited, so the mission's own
    // sequence ends here while the payout and the moves go on.
    profile.Start(profile.MissionSuccessIE(record.money, currentMission.repeatMission, record.ID,
                                           record.end_player_pos, record.end_car_pos, outCar));
}

Sequence RepeatMissionManager::Tanks(const Missions::BattleTanks& tvt) {
    co_await Opening(AnalyticsEvent::MIS_Tanks_START);
    City().Fog(false);
    // Reset before the first tank exists, so the count left by an earlier run is gone and kills
    // made during the settling time or the fade still count. With three tanks the mission ends
    // when `counter` reaches 3; with none it goes straight to the closing.
    counter = 0;
    second = true;
    CreateAI::Switch(false);
    if (PoliceManager::inst) PoliceManager::inst->canStars = false;
    Teleport(tvt.player_pos);
    for (const Missions::TanksPos::EnemyTank& place : tvt.tanks_pos.enemyTanks) {
        Object& tank = Place(tvt.tank, *place.enemy_pos);
        // The tank's brain may sit on a child that is still switched off, hence the search through
        // inactive children. Each tank gets the vision of its own place; a recipe without a brain
        // is still placed and marked.
        if (const Ref<AITank> brain = tank.GetInChildren<AITank>(Inactive::Include)) {
            brain->Init(place.vision);
        }
        Icon(tank, icon::kEnemy);
    }
    DismissPartner();
    Music(tvt.music);
    co_await RealSeconds(kSettleSeconds);

    co_await Curtain("Destroy enemy tanks");
    while (counter < std::ssize(tvt.tanks_pos.enemyTanks)) co_await NextFrame();
    co_await Closing(tvt, 1.5f, AnalyticsEvent::MIS_Tanks_END, true);
}

Sequence RepeatMissionManager::Snipers(const Missions::Snipers& s) {
    co_await Opening(AnalyticsEvent::MIS_Snipers_START);
    counter = 0;
    second = true;
    City().Fog(true);
    CreateAI::Switch(false);
    // The partner comes along to this mission, where the other kinds dismiss it.
    WarpPartner();
    Music(s.music);
    Teleport(s.player_pos);
    for (const Ref<Object>& place : s.snipPositions) {
        // The recipe is picked afresh for each position, so the same sniper may appear several
        // times.
        Object& sniper = Place(Random().Pick(s.snipers), *place);
        if (const Ref<AIManager> brain = sniper.Get<AIManager>()) {
            brain->InitMission(false, nullptr, 0, false, true, true);
        }
        Icon(sniper, icon::kEnemy);
    }
    co_await RealSeconds(kSettleSeconds);

    co_await Curtain("找出并惩罚所有杀手");
    while (counter < std::ssize(s.snipPositions)) co_await NextFrame();
    co_await Closing(s, 1.5f, AnalyticsEvent::MIS_Snipers_END, false);
}

Sequence RepeatMissionManager::ItemsOnRoof(const Missions::ItemsOnRoof& ior) {
    co_await Opening(AnalyticsEvent::MIS_ItemsOnRoof_START);
    City().Fog(false);
    counter = 0;
    second = true;
    Profile().TextMessage(kObjectiveSeconds, "Find all diamonds!", true);
    // One set is picked at each start, retries included. The diamonds, the player's position and
    // the number to collect must all come from this same set, or the final count could not match
    // what was placed.
    const Missions::PointsTransform& set = Random().Pick(ior.points);
    for (const Ref<Object>& place : set.points) Icon(Place(ior.item, *place), icon::kRepeatMission);
    Teleport(set.player_pos);
    DismissPartner();
    Music(ior.music);
    co_await RealSeconds(kSettleSeconds);

    co_await Curtain({});
    while (counter < std::ssize(set.points)) co_await NextFrame();
    co_await Closing(ior, 1.5f, AnalyticsEvent::MIS_ItemsOnRoof_END, true);
}

Sequence RepeatMissionManager::Platforming(const Missions::Platforming& pl) {
    co_await Opening(AnalyticsEvent::MIS_Platforming_START);
    City().Fog(false);
    counter = 0;
    second = true;
    Profile().TextMessage(kObjectiveSeconds, "Get to the end!", true);
    // The course is spawned without a position of its own, so `Place`, which needs one, does not
    // fit and its bookkeeping is repeated here.
    Object& course = Object::Spawn(pl.cubeMap);
    go = course;
    missionObjects.emplace_back(course);
    // The icon goes on the first child and not on the course itself. The check matters because
    // `front()` on an empty list is undefined.
    if (!course.Children().empty()) Icon(*course.Children().front(), icon::kRepeatMission);
    Teleport(pl.player_pos);
    DismissPartner();
    Music(pl.music);
    co_await RealSeconds(kSettleSeconds);

    co_await Curtain({});
    while (counter <= 0) co_await NextFrame();
    // A single count is enough here: the loop above waits only for `counter` to rise above 0.
    co_await Closing(pl, 0.5f, AnalyticsEvent::MIS_Platforming_END, true);
}

Sequence RepeatMissionManager::Jetpack(Missions::JetpackMis& jm) {
    // Read now because `second` is set further down, after which a first run and a retry look the
    // same.
    const bool retry = second;
    co_await Opening(AnalyticsEvent::MIS_Jetpack_START);
    // The death switched the city off.
    if (retry) CreateAI::Switch(true);
    City().Fog(false);
    second = true;
    Teleport(jm.player_pos);
    Profile().player->JetSet(0);
    GameManager::jetpack = true;
    Hide(City().outJet);
    DismissPartner();
    Music(jm.music);
    co_await RealSeconds(kSettleSeconds);

    Profile().BlackPanel(false);
    co_await RealSeconds(kFadeSeconds);
    // The time is set once the picture is back, so the fade costs the player nothing. It must be
    // filled before `timerOnDeath` is raised, or a used-up value from an earlier run would count
    // as time run out.
    timer = jm.startTime;
    timerOnDeath = true;
    const Ref<Text> box =
        Profile().message ? Profile().message->GetInChildren<Text>(Inactive::Include) : nullptr;
    // One ring is shown at a time, and the next appears when the flag of this one is set. `points`
    // and `mis_points` are read with the same index, so they need the same length.
    for (std::size_t i = 0; i < jm.points.size(); ++i) {
        Object& ring = *jm.points[i];
        Show(ring);
        Icon(ring, icon::kRepeatMission);
        if (NavigationArrow::inst) NavigationArrow::inst->RotateOnOff(ring, true);
        const char* text = i == 0                          ? "时间有限，走吧!"
                           : jm.mis_points.size() == i + 1 ? "最后一点，我们走吧!"
                                                           : "新地点，我们走!";
        // The message is given all the time left, because its box goes on to show the countdown
        // once the opening text has been read.
        Profile().TextMessage(timer, text, true);
        co_await Seconds(kFirstRingMessageDelay);
        while (!jm.mis_points[i]) {
            // Rounded up, so 12.3 s reads "13..." and 0.2 s still reads "1...": a zero appears
            // only when nothing is left.
            if (box) box->SetText(fmt::format("{}...", static_cast<int>(std::ceil(timer))));
            co_await NextFrame();
        }
        Hide(ring);
        DropIcon(ring);
        // Unused time carries over: a ring reached with 18 s left and a `timePlus` of 10 leaves 28
        // s for the next.
        timer += jm.timePlus;
    }
    // Lowered before the closing wait, so the clock can't kill a player who has passed the last
    // ring.
    timerOnDeath = false;
    Profile().StopMes(0);
    if (NavigationArrow::inst) NavigationArrow::inst->RotateOnOff(nullptr, false);
    co_await Seconds(0.5f);
    AnalyticsEvent::Send(AnalyticsEvent::MIS_Jetpack_END);
    PlayerManager& profile = Profile();
    profile.Start(profile.MissionSuccessIE(jm.money, currentMission.repeatMission, jm.ID,
                                           jm.end_player_pos, jm.end_car_pos, true));
}

}  // namespace Corvane
