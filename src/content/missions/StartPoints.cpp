/*
 * Sets up the missions' start points from one table that holds each offer's place, title, talk and
 * flags. For every row, a point is built from a template and posed in the world, and its lines
 * become dialogue pages that end in an event naming the mission. The point is then entered in the
 * hub's list and the queue's in the same pass, so both keep the table's order.
 */
#include "content/missions/StartPoints.h"

#include <memory>

#include "content/art/people/Portraits.h"
#include "content/city/Places.h"
#include "content/templates/StartPoint.h"
#include "game/hub/GameManager.h"
#include "missions/dialogue/EventSystem.h"
#include "missions/starts/Mission.h"
#include "missions/starts/MissionTimer.h"
#include "missions/starts/QueueMissions.h"

namespace content::missions {
namespace {

using namespace Corvane;

struct Line {
    Speaker speaker;
    const char* text;
};

// The rows fill this by position, so the order of the fields matters: Gunship's single trailing
// true sets `warning`, while Depot tanks needs false, true to reach `byCar`.
struct Offer {
    RepeatMissions kind;
    const char* title;
    Place start;
    std::vector<Line> lines;
    /// The talk ends on the mission panel's warning page, and the mission waits for its Start.
    bool warning = false;
    /// Out of the way, it is also taken by stopping a car on its mark: the driver steps out and
    /// the talk begins. Not with `warning`: a car that was turned away there would not be heard
    /// again until the start points are shown anew.
    bool byCar = false;
};

/// In the order in which they open: each is won with what the ones before it leave the player.
const std::vector<Offer>& Offers() {
    using enum Speaker;
    constexpr Speaker Nia = NiaOyelaran, Rosa = RosaQuint, Dex = DexMarlow;
    // Built on the first call and kept, so the reference returned stays valid. Moving a row moves
    // the mission in both the hub's list and the queue.
    static const std::vector<Offer> offers{
        {RepeatMissions::ItemsOnRoof,
         "Diamond hunt",
         places::kDiamondsStart,
         {{Nia, "Psst. You, the one who climbs things. I have a problem only a climber can fix."},
          {Nia,
           "A courier of mine panicked and threw my diamonds onto the towers downtown. "
           "Four stones, four roofs."},
          {Nia,
           "Your rope will get you up there. Follow the marks on your map, and don't "
           "drop any."}}},
        {RepeatMissions::Platforming,
         "Pier course",
         places::kCourseStart,
         {{Rosa, "Hey! I'm building a stunt course off the end of the pier. Want to test it?"},
          {Rosa, "The beams get narrower as they climb. Fall in the water and you start again."},
          {Rosa, "Reach the light at the far end, and the prize money is yours."}}},
        {RepeatMissions::Jetpack,
         "Ring run",
         places::kRingsStart,
         {{Rosa, "You passed my course. Now for the real show: the rings over the beach."},
          {Rosa,
           "I'll lend you a jetpack. Fly through each ring before the clock runs out. "
           "Every ring buys you a few more seconds."},
          {Rosa, "Hold boost on the long stretches. The crowd loves speed."}}},
        {RepeatMissions::Snipers,
         "Roof snipers",
         places::kSnipersStart,
         {{Nia, "Bad news. Someone's put riflemen on the roofs round the old square."},
          {Nia,
           "They're waiting for me, but they'll shoot anyone. The fog hides them, and "
           "it hides you too."},
          {Nia, "Three of them. Climb up behind them and deal with them, quietly."}}},
        {RepeatMissions::BattleHelic,
         "Gunship",
         places::kGunshipStart,
         {{Dex, "Son, a gunship has been circling the park all morning. Nobody sent it."},
          {Dex,
           "A vest, rifle magazines and a launcher with one rocket wait by the bandstand. "
           "The gunship won't sit still for you."},
          {Dex, "Keep moving, lead your shots, and don't leave the park."}},
         true},
        {RepeatMissions::Tanks,
         "Depot tanks",
         places::kTanksStart,
         {{Dex,
           "The depot's been taken. Three tanks in the yard, and they're not ours any "
           "more."},
          {Dex,
           "I've left launchers just inside the gate, a rocket in each. Take them all, and "
           "let the barracks cover you."},
          {Dex,
           "Tanks turn slowly. Get beside them, hit hard, and keep the sandbags between "
           "you."}},
         false,
         true},
    };
    return offers;
}

// Turns each line into a page, then adds the portraits and the closing event. The talk must be
// complete before it is returned, as the caller gets it as const.
std::shared_ptr<const Dialoge> Conversation(const Offer& offer) {
    auto dialogue = std::make_shared<Dialoge>();
    for (const Line& line : offer.lines) {
        // Nia calls from her radio shack, so her talks open with the phone.
        const bool rings = dialogue->pages.empty() && line.speaker == Speaker::NiaOyelaran;
        // The sprite number is the speaker's own, and it matches because the loop below adds the
        // portraits in that order. The phone test comes before this push, so it can hold for the
        // first page alone: Diamond hunt gives true, false, false, and Pier course, which Rosa
        // opens, gives false throughout.
        dialogue->pages.push_back({.text = line.text,
                                   .idSprite = static_cast<int>(line.speaker),
                                   .nameNPS = std::string(SpeakerName(line.speaker)),
                                   .anim = rings});
    }
    // Speakers who are silent in this talk go in too, since leaving one out would shift the
    // numbers of those after it.
    for (int speaker = 0; speaker < kSpeakerCount; ++speaker)
        dialogue->portraits.push_back(Portrait(static_cast<Speaker>(speaker)));
    auto start = std::make_shared<Events::EndDialoge_2>();
    start->mis = offer.kind;
    // PlaceMissions adds one record of each kind, so 0 serves for every offer. The start point's
    // recipe and the queue entry carry the same number and must change with it.
    start->ID = 0;
    start->warning = offer.warning;
    dialogue->endDial = start;
    return dialogue;
}

constexpr const char* kRefusalWhileWanted = "Lose the police first!";
constexpr float kRefusalSeconds = 3;

MissionTimer& AddStartPoint(Object& parent, const Offer& offer) {
    Object& point =
        parent.AddChild(StartPoint({.kind = offer.kind, .id = 0, .title = offer.title}));
    point.SetWorldPose(offer.start.ToPose());
    // Relies on the template having its Mission on the first child, while the MissionTimer
    // returned below sits on the point itself.
    Mission& mission = *point.Child(0)->Get<Mission>();
    mission.dialoge = Conversation(offer);
    mission.textMes = kRefusalWhileWanted;
    mission.timeMes = kRefusalSeconds;
    mission.inCar = offer.byCar;
    return *point.Get<MissionTimer>();
}

}  // namespace

// Appends to both lists without clearing them, so a second call would enter each mission twice.
void PlaceStartPoints(Scene& scene, GameManager& hub, QueueMissions& queue) {
    Object& root = scene.Add("Mission starts");
    for (const Offer& offer : Offers()) {
        MissionTimer& start = AddStartPoint(root, offer);
        hub.missions.emplace_back(start);
        queue.missions.push_back({start.Owner(), offer.kind, 0});
    }
}

}  // namespace content::missions
