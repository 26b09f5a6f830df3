/*
 * Pictures the mission interface and a start point in the city: a dialogue as it advances, the
 * mission panel with its warning, and the start point by day, after its mission has begun, and by
 * night. Each shooting function enters the city afresh, sets its scene through the game's own
 * objects and then alternates waiting with shooting, so the waits decide what a picture catches.
 * Dialogue and panel also run at a small and a wide screen size.
 */
#include "content/art/people/Portraits.h"
#include "content/templates/StartPoint.h"
#include "game/hub/GameManager.h"
#include "lab/CitySet.h"
#include "missions/dialogue/DialogeSystem.h"
#include "missions/dialogue/MissionDialogManager.h"
#include "missions/starts/MissionTimer.h"
#include "platform/input/InputFeed.h"

namespace lab {
namespace {

using namespace Corvane;
using content::Speaker;

constexpr IVec2 kSmallScreen{854, 480};
constexpr IVec2 kWideScreen{2560, 1080};

// The width goes into the name because one function serves several screen sizes: "dialogue-page"
// becomes "dialogue-page-854" on the small screen and so stays apart from the wide one.
std::string Sized(std::string_view name) {
    return fmt::format("{}-{}", name, Screen::Size().x);
}

void PressEnter(Studio& studio) {
    InputFeed::KeyDown(Key::Enter);
    InputFeed::KeyUp(Key::Enter);
    studio.RunFrames(3);
}

std::shared_ptr<Dialoge> SampleTalk() {
    auto talk = std::make_shared<Dialoge>();
    // Portraits go in by the order of `Speaker`, so the number a page stores for its speaker is
    // also the index of that speaker's portrait.
    for (int i = 0; i < content::kSpeakerCount; ++i) {
        talk->portraits.push_back(content::Portrait(static_cast<Speaker>(i)));
    }
    const auto page = [](Speaker who, std::string text, bool ring = false) {
        return Dialoge::Page{std::move(text), static_cast<int>(who),
                             std::string(content::SpeakerName(who)), ring};
    };
    talk->pages = {
        page(Speaker::RosaQuint,
             "You're the courier with the hook? Good. Someone left a crate of glass on the roof of "
             "the fish market, and I'd like it back before the gulls do."),
        page(Speaker::NiaOyelaran, "Rosa, it's Nia. Tell the kid the police are two streets over.",
             true),
        page(Speaker::DexMarlow, "When you're done running errands, my range is open. Bring ammo."),
    };
    talk->endDial = std::make_shared<Events::EventSystem>();
    return talk;
}

void ShootDialogue(Studio& studio) {
    EnterCity(studio);
    DialogeSystem::inst->StartDialoge(SampleTalk());
    studio.RunSeconds(0.2f);
    studio.Shoot(Sized("dialogue-opening"));
    studio.RunSeconds(2.5f);
    studio.Shoot(Sized("dialogue-typing"));
    // With this wait 8.7 seconds have passed since the dialogue began, which gives the first page
    // time to be typed out before Enter is pressed.
    studio.RunSeconds(6);
    studio.Shoot(Sized("dialogue-page"));
    PressEnter(studio);
    studio.RunSeconds(0.15f);
    studio.Shoot(Sized("dialogue-ring"));
    studio.RunSeconds(4);
    PressEnter(studio);
    studio.RunSeconds(4);
    studio.Shoot(Sized("dialogue-last"));
}

void ShootMissionPanel(Studio& studio) {
    EnterCity(studio);
    MissionDialogManager& panel = *FindByType<MissionDialogManager>();
    panel.OpenPanel();
    panel.MissionTimer(2);
    studio.RunSeconds(1);
    studio.Shoot(Sized("mission-panel-range"));
    panel.WarningPanel(RepeatMissions::Platforming, 0);
    studio.RunSeconds(0.5f);
    studio.Shoot(Sized("mission-panel-warning"));
}

void ShootStartPoint(Studio& studio) {
    EnterCity(studio);
    // The city's own start point of the diamond hunt.
    const content::Place& site = content::places::kDiamondsStart;
    studio.RunSeconds(1);
    const Vec3 at = site.position;
    const auto shootAll = [&](std::string_view when) {
        studio.ShootFrom(fmt::format("start-point-{}", when), at + Vec3{-9, 2.2f, -3},
                         at + Vec3{0, 2.6f, 0});
        studio.ShootFrom(fmt::format("start-point-{}-far", when), at + Vec3{-140, 38, -45},
                         at + Vec3{0, 6, 0}, 50);
    };
    // Day has to come first, because the clock is run on to 22 further down.
    shootAll("day");
    // The mission is reported to the game manager directly, without walking the hero into the
    // start point.
    GameManager::instance->OnMissions(RepeatMissions::ItemsOnRoof, 0);
    studio.RunSeconds(6.5f);
    studio.ShootFrom("start-point-cooling", at + Vec3{-7, 2.4f, 2}, at + Vec3{0, 3, 0});
    PassTimeUntil(studio, 22);
    shootAll("night");
}

const Subject kMissionSubjects[] = {
    {"missions-dialogue", ShootDialogue},
    {"missions-panel", ShootMissionPanel},
    {"missions-start", ShootStartPoint},
    {"small-missions-dialogue", ShootDialogue, kSmallScreen},
    {"small-missions-panel", ShootMissionPanel, kSmallScreen},
    {"wide-missions-dialogue", ShootDialogue, kWideScreen},
    {"wide-missions-panel", ShootMissionPanel, kWideScreen},
};

}  // namespace
}  // namespace lab
