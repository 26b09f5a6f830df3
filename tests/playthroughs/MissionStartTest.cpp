/*
 * Builds a start point with a two-page talk and checks that walking into it holds the player, that
 * a tap and Enter read the talk on, and that its end opens the shooting range panel. The city must
 * be entered first, because the point is registered with the running GameManager. The talk is
 * observed through the DialogeSystem singleton, and its end through the panels.
 */
#include "content/art/people/Portraits.h"
#include "content/templates/StartPoint.h"
#include "game/hub/GameManager.h"
#include "missions/dialogue/DialogeSystem.h"
#include "missions/dialogue/MissionDialogManager.h"
#include "missions/starts/Mission.h"
#include "missions/starts/MissionTimer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Screen.h"
#include "platform/ui/Text.h"
#include "playthroughs/Playthrough.h"

namespace {

using namespace Corvane;
namespace places = content::places;

bool Talking() {
    return DialogeSystem::inst->dialogeUI->Owner().IsActive();
}

std::string Speaker() {
    return DialogeSystem::inst->nameNPS->GetText();
}

/// A start point in front of home, whose talk ends on the shooting range.
void PlaceStartPoint() {
    Object& point = Object::Spawn(content::StartPoint(
        {.kind = RepeatMissions::ItemsOnRoof, .id = 0, .title = "Glass on the roofs"}));
    point.SetWorldPose(places::kDiamondsStart.ToPose());
    auto talk = std::make_shared<Dialoge>();
    // The number in each page is a place in this list: 0 goes with Rosa Quint and 1 with Dex
    // Marlow, so the two orders must agree.
    talk->portraits = {content::Portrait(content::Speaker::RosaQuint),
                       content::Portrait(content::Speaker::DexMarlow)};
    talk->pages = {{"You're the courier with the hook? Good.", 0, "Rosa Quint"},
                   {"My range is open.", 1, "Dex Marlow"}};
    talk->endDial = std::make_shared<Events::ShootRange>();
    point.GetInChildren<Mission>()->dialoge = talk;
    // Registered before OnMissions is called, so that the call finds the new point in the list.
    GameManager::instance->missions.emplace_back(point.Get<MissionTimer>());
    GameManager::instance->OnMissions(RepeatMissions::None, -1);
}

TEST_F(Playthrough, AStartPointTalksToWhoeverWalksInAndTapsAndEnterReadOn) {
    EnterCity();
    PlaceStartPoint();
    // He is held still as soon as the talk begins, so he never gets there.
    EXPECT_FALSE(player.HeadFor(places::kDiamondsStart.position, 12));
    ASSERT_TRUE(Talking()) << "the start point is 35 m east of home";
    EXPECT_FALSE(OnScreen("LMB")) << "The controls show under the talk";
    // Taken once the talk is up, to be compared with where he stands a second later.
    const Vec3 stood = player.Position();
    RunSeconds(1);
    Photograph("start-point-talk");
    EXPECT_THAT(player.Position(), IsNear(stood, 0.3f)) << "the talk holds him still";
    EXPECT_EQ(Speaker(), "Rosa Quint");

    EXPECT_EQ(DialogeSystem::inst->textDialoge->GetText(),
              "    You're the courier with the hook? Good.");
    // Half the screen's size is its centre, whatever the resolution: 1920 by 1080 gives 960, 540.
    hands.TapAt(Vec2{Screen::Size()} * 0.5f);
    EXPECT_EQ(Speaker(), "Dex Marlow");
    RunSeconds(0.2f);
    hands.Press(Key::Enter);
    // The first Enter must leave the second page up with its whole text. Only the next one ends
    // the talk.
    EXPECT_EQ(DialogeSystem::inst->textDialoge->GetText(), "    My range is open.");
    RunSeconds(0.1f);
    hands.Press(Key::Enter);
    const MissionDialogManager& panel = *FindByType<MissionDialogManager>();
    // Waits for both, since the talk has to be gone and the range panel open.
    ASSERT_TRUE(RunUntil([&] { return !Talking() && panel.shootPanel->IsActive(); }, 2));
    hands.Press(Key::Enter);
    EXPECT_FALSE(panel.missionPanel->IsActive());
    EXPECT_TRUE(OnScreen("LMB")) << "The controls did not come back after the talk";
}

}  // namespace
