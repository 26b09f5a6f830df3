/*
 * Plays conversations through the dialogue box and follows them to what they set off: an end
 * action, a mission start or the panel with the shooting range. A test opens pages, lets time run,
 * taps with TouchScreen and reads the typed text, the arrow and the animation state. The waits are
 * chosen to fall just before or just after a change, so they depend on the timing of the box.
 * Mission starts are seen through the log, where the runner reports a mission it doesn't have.
 */
#include "missions/StartPointFixture.h"

namespace {

using Corvane::Dialoge;
using Corvane::RepeatMissions;

class DialogueTest : public StartPointFixture {
protected:
    // The pages and the end action are taken by value and moved on into the conversation. Tests
    // that look only at typing can leave the end action out, as the default does nothing.
    void Open(
        std::vector<Dialoge::Page> pages, std::function<void()> end = [] {}) {
        dialogue->StartDialoge(Conversation(std::move(pages), std::move(end)));
    }

    bool ArrowShown() const { return dialogue->arrow->IsActiveSelf(); }
};

TEST_F(DialogueTest, TapsAreIgnoredWhileOpeningAndJustAfterEachTap) {
    Open({{.text = "One two three four", .nameNPS = "Marta"}, {.text = "Five", .nameNPS = "Dex"}});
    RunSeconds(0.45f);
    dialogue->TouchScreen();
    EXPECT_EQ(Typed(), "");

    RunSeconds(0.2f);
    // The full line is 4 spaces and 18 letters and blanks, 22 in all. Fewer than 22 proves that
    // typing is still under way, so the next tap completes the page instead of turning it.
    ASSERT_THAT(Typed(), testing::SizeIs(testing::Lt(22)));
    dialogue->TouchScreen();
    EXPECT_EQ(Typed(), "    One two three four") << "a tap while typing completes the page";
    EXPECT_TRUE(ArrowShown());
    // This tap and the one 0.03 s later are both too early to turn the page. The one that does
    // comes 0.08 s after the tap that completed the text.
    dialogue->TouchScreen();
    RunSeconds(0.03f);
    dialogue->TouchScreen();
    EXPECT_EQ(dialogue->nameNPS->GetText(), "Marta") << "too soon after the last tap";

    RunSeconds(0.05f);
    dialogue->TouchScreen();
    EXPECT_EQ(dialogue->nameNPS->GetText(), "Dex");
    EXPECT_FALSE(ArrowShown());
    RunSeconds(0.5f);
    EXPECT_EQ(Typed(), "    Five");
    EXPECT_TRUE(ArrowShown());
}

TEST_F(DialogueTest, TypingGoesOnWhileTimeIsStoppedAndStepsByWholeCharacters) {
    // With the scale at 0 the game's time stands still, so the text appears only if the box counts
    // real time.
    Clock::SetScale(0);
    Open({{.text = "好的", .nameNPS = "Jun"}});
    RunSeconds(0.53f);
    // Each of these characters takes three bytes in UTF-8. Stepping by bytes would show a broken
    // piece of one here.
    EXPECT_EQ(Typed(), "    好");
    RunSeconds(0.1f);
    EXPECT_EQ(Typed(), "    好的");
    // The scale is shared static state, so it is put back for whatever runs next.
    Clock::SetScale(1);
}

TEST_F(DialogueTest, APhonePageRingsAndPausesBeforeTypingAlsoAsTheFirst) {
    // A phone page is reached in two ways: by the box opening on it, or by a tap on the page
    // before. The second pass also opens a new conversation over the first, which was never tapped
    // away.
    for (const bool first : {true, false}) {
        std::vector<Dialoge::Page> pages{{.text = "Hello?", .nameNPS = "Marta", .anim = true}};
        if (!first) pages.insert(pages.begin(), {.text = "A", .nameNPS = "Dex"});
        Open(pages);
        if (!first) {
            RunSeconds(1);
            dialogue->TouchScreen();
        } else {
            // Just past the opening, which still swallowed a tap at 0.45 s in the first test.
            RunSeconds(0.55f);
        }
        EXPECT_TRUE(dialogue->dialogeUI->IsIn("Ding")) << first;
        EXPECT_EQ(Typed(), "") << first;
        dialogue->TouchScreen();
        EXPECT_EQ(Typed(), "") << "taps wait for the ring";
        // From here the page stays blank for 0.3 s more and must have begun to type by 0.4 s.
        RunSeconds(0.3f);
        EXPECT_EQ(Typed(), "") << first;
        RunSeconds(0.1f);
        EXPECT_THAT(Typed(), testing::StartsWith("    H")) << first;
        RunSeconds(0.5f);
        EXPECT_EQ(Typed(), "    Hello?") << first;
    }
}

TEST_F(DialogueTest, TheEndActionRunsHalfASecondAfterTheLastTapAndThenTheBoxGoes) {
    bool upWhenRun = false;
    int runs = 0;
    Open({{.text = "Bye", .nameNPS = "Marta"}}, [&] {
        // The state of the box is noted inside the action, since it is gone by the time the checks
        // below run.
        upWhenRun = DialogueUp();
        ++runs;
    });
    RunSeconds(1);
    dialogue->TouchScreen();
    EXPECT_TRUE(dialogue->dialogeUI->IsIn("Down"));
    RunSeconds(0.4f);
    // A tap during the closing wait must neither bring the action forward nor make it run twice.
    // The action follows by 0.55 s.
    dialogue->TouchScreen();
    EXPECT_EQ(runs, 0);
    RunSeconds(0.15f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(upWhenRun);
    EXPECT_FALSE(DialogueUp());
}

TEST_F(DialogueTest, AWarningEndOpensTheWarningPageAndStartsOnlyFromItsButton) {
    auto ending = std::make_shared<Corvane::Events::EndDialoge_2>();
    ending->mis = RepeatMissions::Platforming;
    ending->ID = 4;
    ending->warning = true;
    auto dial = Conversation({{.text = "Sure?", .nameNPS = "Dex"}});
    dial->endDial = ending;
    dialogue->StartDialoge(dial);
    RunSeconds(1);
    dialogue->TouchScreen();
    RunSeconds(0.6f);
    EXPECT_TRUE(panel->missionPanel->IsActiveSelf());
    EXPECT_TRUE(panel->warningPanel->IsActiveSelf());
    EXPECT_FALSE(panel->shootPanel->IsActiveSelf());

    // Reaching the end has only opened the warning page: the runner hasn't been asked for a
    // mission yet.
    EXPECT_EQ(log.Take("There is no mission"), 0);
    // The runner has no such record, and says so with what it was asked for.
    panel->StartWarningMission();
    EXPECT_FALSE(panel->missionPanel->IsActiveSelf());
    EXPECT_EQ(log.Take("There is no mission 4 of kind 5"), 1);

    // With warning left unset, the same event goes straight to the runner and the panel stays
    // shut.
    Corvane::Events::EndDialoge_2 direct;
    direct.mis = RepeatMissions::Snipers;
    direct.ID = 2;
    direct.Something();
    EXPECT_EQ(log.Take("There is no mission 2 of kind 3"), 1);
    EXPECT_FALSE(panel->missionPanel->IsActiveSelf());
}

TEST_F(DialogueTest, ARoomOfTheShootingRangeLocksForTwoMinutesAndCountsDownWhileOpen) {
    std::make_shared<Corvane::Events::ShootRange>()->Something();
    EXPECT_TRUE(panel->shootPanel->IsActiveSelf());
    EXPECT_FALSE(panel->warningPanel->IsActiveSelf());

    EXPECT_FLOAT_EQ(panel->MissionTimer(1), 0) << "the room with ID 0 is open";
    for (const auto& room : panel->rooms) {
        EXPECT_EQ(room.lockImage->IsActiveSelf(), room.ID == 1);
        EXPECT_EQ(room.btn->IsInteractable(), room.ID != 1);
    }
    RunSeconds(0.5f);
    // Half a second into the two minutes 119.5 s are left, shown in whole seconds as 1:59.
    EXPECT_EQ(panel->rooms[1].timerUI->GetText(), "1:59");
    panel->ClosePanel();
    RunSeconds(10);
    EXPECT_EQ(panel->rooms[1].timerUI->GetText(), "1:59") << "not shown while closed";
    // 120 - 0.5 - 10 = 109.5: the lock runs on behind the closed panel, although the text on it
    // stands still.
    EXPECT_NEAR(panel->MissionTimer(0), 109.5f, 0.05f) << "the least over every room";

    // This brings the total to 120.5 s, just over the lock. Room 1 opens and room 0 is now the
    // locked one, with the panel still closed.
    RunSeconds(110);
    EXPECT_TRUE(panel->rooms[1].btn->IsInteractable());
    EXPECT_FALSE(panel->rooms[1].lockImage->IsActiveSelf());
    EXPECT_FALSE(panel->rooms[0].btn->IsInteractable());
}

}  // namespace
