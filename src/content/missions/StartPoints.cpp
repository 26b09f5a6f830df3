#include "content/missions/StartPoints.h"

#include <memory>

#include "content/art/MeshBuilder.h"
#include "content/art/Palette.h"
#include "content/city/Places.h"
#include "content/city/map/MapIcons.h"
#include "content/missions/Portraits.h"
#include "content/screens/icons/Icons.h"
#include "content/templates/Pickups.h"
#include "game/hub/GameManager.h"
#include "missions/dialogue/EventSystem.h"
#include "missions/starts/Mission.h"
#include "missions/starts/MissionTimer.h"
#include "missions/starts/QueueMissions.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace content::missions {
namespace {

using namespace Corvane;

struct Line {
    Speaker speaker;
    const char* text;
};

struct Offer {
    RepeatMissions kind;
    const char* title;
    Place start;
    std::vector<Line> lines;
};

constexpr const char* SpeakerName(Speaker speaker) {
    switch (speaker) {
        case Speaker::Marlow: return "Marlow";
        case Speaker::Tamsin: return "Tamsin";
        case Speaker::Brennan: return "Brennan";
    }
    return "";
}

/// In the order in which they open: each is won with what the ones before it leave the player.
const std::vector<Offer>& Offers() {
    using enum Speaker;
    static const std::vector<Offer> offers{
        {RepeatMissions::ItemsOnRoof,
         "Diamond hunt",
         places::kDiamondsStart,
         {{Marlow,
           "Psst. You, the one who climbs things. I have a problem only a climber can fix."},
          {Marlow,
           "A courier of mine panicked and threw my diamonds onto the towers downtown. "
           "Four stones, four roofs."},
          {Marlow,
           "Your rope will get you up there. Follow the marks on your map, and don't "
           "drop any."}}},
        {RepeatMissions::Platforming,
         "Pier course",
         places::kCourseStart,
         {{Tamsin, "Hey! I'm building a stunt course off the end of the pier. Want to test it?"},
          {Tamsin, "The beams get narrower as they climb. Fall in the water and you start again."},
          {Tamsin, "Reach the light at the far end, and the prize money is yours."}}},
        {RepeatMissions::Jetpack,
         "Ring run",
         places::kRingsStart,
         {{Tamsin, "You passed my course. Now for the real show: the rings over the beach."},
          {Tamsin,
           "I'll lend you a jetpack. Fly through each ring before the clock runs out. "
           "Every ring buys you a few more seconds."},
          {Tamsin, "Hold boost on the long stretches. The crowd loves speed."}}},
        {RepeatMissions::Snipers,
         "Roof snipers",
         places::kSnipersStart,
         {{Marlow, "Bad news. Someone's put riflemen on the roofs round the old square."},
          {Marlow,
           "They're waiting for me, but they'll shoot anyone. The fog hides them, and "
           "it hides you too."},
          {Marlow, "Three of them. Climb up behind them and deal with them, quietly."}}},
        {RepeatMissions::BattleHelic,
         "Gunship",
         places::kGunshipStart,
         {{Brennan, "Son, a gunship has been circling the park all morning. Nobody sent it."},
          {Brennan,
           "I've left a rocket launcher and a vest by the bandstand. Rockets won't run "
           "out, but it won't sit still for you."},
          {Brennan, "Keep moving, lead your shots, and don't leave the park."}}},
        {RepeatMissions::Tanks,
         "Depot tanks",
         places::kTanksStart,
         {{Brennan,
           "The depot's been taken. Three tanks in the yard, and they're not ours any "
           "more."},
          {Brennan, "Bring your launcher. The barracks by the gate will cover you."},
          {Brennan,
           "Tanks turn slowly. Get beside them, hit hard, and keep the sandbags between "
           "you."}}},
    };
    return offers;
}

std::shared_ptr<const Dialoge> Conversation(const Offer& offer) {
    auto dialogue = std::make_shared<Dialoge>();
    for (const Line& line : offer.lines) {
        dialogue->pages.push_back({.text = line.text,
                                   .idSprite = static_cast<int>(line.speaker),
                                   .nameNPS = SpeakerName(line.speaker)});
    }
    dialogue->portraits = {Portrait(Speaker::Marlow), Portrait(Speaker::Tamsin),
                           Portrait(Speaker::Brennan)};
    auto start = std::make_shared<Events::EndDialoge_2>();
    start->mis = offer.kind;
    start->ID = 0;
    dialogue->endDial = start;
    return dialogue;
}

// The marker: a yellow arrow over a ring of light, that a player walks into.
constexpr Color kMarkerYellow = palette::kCabYellow;
constexpr float kMarkerSize = 1.3f;

MeshPtr MarkerMesh() {
    MeshBuilder builder;
    builder.Paint(kMarkerYellow);
    builder.Cylinder({0, 0.3f, 0}, {0, 0, 0}, 0.14f, 0, 4, MeshBuilder::Shading::Flat);
    builder.Box({0, 0.42f, 0}, {0.1f, 0.26f, 0.1f});
    return builder.Finish();
}

// The sign above it: the mission's picture and title, or a lock and the time left.
constexpr Vec2 kSignSize{360, 200};
constexpr float kSignMetres = 2.4f;
constexpr float kSignHeight = 3.4f;

void AddSign(Object& point, const Offer& offer) {
    Object& sign = point.AddChild("Canvas", kUp * kSignHeight);
    sign.SetLocalScale(Vec3{kSignMetres / kSignSize.x});
    sign.Add<Canvas>(kSignSize);
    UiRect& root = UiRect::Of(sign);
    const Sprite& picture =
        city::SharedMapIcons().missionStarts.at(static_cast<int>(offer.kind) - 1);
    root.AddChild("Image mission").Place(anchor::kTop, {0, -8}, Vec2{120}).Add<Image>(picture);
    root.AddChild("Text mission")
        .Place(anchor::kBottom, {0, 12}, {kSignSize.x, 56})
        .Add<Text>(offer.title, 44, kWhite);
    Object& lock = root.AddChild("Image").Place(anchor::kTop, {0, -8}, Vec2{110}).Owner();
    lock.Add<Image>(IconSprite(Icon::Lock), kMarkerYellow);
    lock.SetActive(false);
    Object& countdown =
        root.AddChild("Text").Place(anchor::kBottom, {0, 12}, {kSignSize.x, 56}).Owner();
    countdown.Add<Text>("", 44, kMarkerYellow);
    countdown.SetActive(false);
}

MissionTimer& AddStartPoint(Object& parent, const Offer& offer, const MeshPtr& marker) {
    Object& point = parent.AddChild(offer.title, offer.start.position, offer.start.Rotation());
    auto& start = point.Add<MissionTimer>();
    start.missionName = offer.kind;
    start.mis_ID = 0;

    Object& trigger = point.AddChild("Trigger");
    pickups::AddDisplay(trigger, marker, kMarkerYellow, kMarkerSize);
    Mission& mission = trigger.Add<Mission>();
    mission.dialoge = Conversation(offer);
    mission.textMes = "Lose the police first!";
    mission.timeMes = 3;
    start.mission = trigger;

    AddSign(point, offer);
    start.FindObjs();
    start.textTimer = start.textTimerCan->Get<Text>();
    return start;
}

}  // namespace

void PlaceStartPoints(Scene& scene, GameManager& hub) {
    Object& root = scene.Add("Mission starts");
    auto& queue = scene.Add("Mission queue").Add<QueueMissions>();
    const MeshPtr marker = MarkerMesh();
    for (const Offer& offer : Offers()) {
        MissionTimer& start = AddStartPoint(root, offer, marker);
        hub.missions.emplace_back(start);
        queue.missions.push_back({start.Owner(), offer.kind, 0});
    }
}

}  // namespace content::missions
