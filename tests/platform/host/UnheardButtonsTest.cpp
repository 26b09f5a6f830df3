/*
 * Follows mouse buttons by the system's state while SDL has missed their release. The fixture
 * plays one frame at a time and collects the button changes that would be fed to the game. LetGo
 * starts the following, Follow compares states, and Heard ends it once SDL reports the release.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/host/UnheardButtons.h"

namespace {

using platform::UnheardButtons;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr UnheardButtons::Button kLeftButton = 1;
// Button 1 is the lowest bit of a set.
constexpr UnheardButtons::Set kLeft = 1;
constexpr UnheardButtons::Set kNone = 0;

class UnheardButtonsTest : public testing::Test {
protected:
    /// What the game is told in one frame, with the system's buttons so.
    std::vector<std::pair<UnheardButtons::Button, bool>> Frame(UnheardButtons::Set systemHeld,
                                                               bool windowHasInput = true) {
        std::vector<std::pair<UnheardButtons::Button, bool>> fed;
        buttons.Follow(systemHeld, windowHasInput, [&](UnheardButtons::Button button, bool down) {
            fed.emplace_back(button, down);
        });
        return fed;
    }

    UnheardButtons buttons;
};

TEST_F(UnheardButtonsTest, AButtonLetGoOfWhileHiddenIsPressedAndLetGoAsTheSystemHasIt) {
    buttons.LetGo(kLeft);
    EXPECT_THAT(Frame(kLeft), IsEmpty()) << "the hold from before is taken up again";
    EXPECT_THAT(Frame(kNone), IsEmpty());
    // The press made elsewhere is not told yet. It is told in the next frame, when the window has
    // input and the button is still down.
    EXPECT_THAT(Frame(kLeft, false), IsEmpty()) << "a press in another window counts";
    EXPECT_THAT(Frame(kLeft), ElementsAre(std::pair{kLeftButton, true}));
    EXPECT_THAT(Frame(kLeft), IsEmpty());
    EXPECT_THAT(Frame(kNone), ElementsAre(std::pair{kLeftButton, false}));
    EXPECT_TRUE(buttons.IsWaiting()) << "SDL still takes it for held";
}

TEST_F(UnheardButtonsTest, OnlyButtonsThatSdlTakesForHeldAreFollowedUntilItHearsThemLetGo) {
    // With nothing held there is nothing to wait for, so a later press is left to SDL.
    buttons.LetGo(kNone);
    EXPECT_FALSE(buttons.IsWaiting());
    EXPECT_THAT(Frame(kLeft), IsEmpty());

    buttons.LetGo(kLeft);
    EXPECT_THAT(Frame(kNone), IsEmpty());
    // SDL has now caught up, so following on would report the next press twice.
    buttons.Heard(kLeftButton, false);
    EXPECT_FALSE(buttons.IsWaiting());
    EXPECT_THAT(Frame(kLeft), IsEmpty()) << "SDL reports this press itself";
}

}  // namespace
