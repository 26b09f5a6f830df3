/*
 * Runs the program for a playthrough and moves it on frame by frame. The constructor fills in the
 * options and `Relaunch` builds the host from them; the waits, the hands and the player then all
 * advance it through `RunFrames`. Changes to the stored profile belong before `EnterCity`, which
 * completes the profile and loads the city. `TakeMission` walks him into a start point and leaves
 * the rest to `ReadTalk`, which ends once the mission runs.
 */
#include "playthroughs/Playthrough.h"

#include <cstdlib>

#include "content/scenes/Scenes.h"
#include "game/flow/SceneIndex.h"
#include "game/profile/PlayerManager.h"
#include "missions/dialogue/DialogeSystem.h"
#include "missions/dialogue/MissionDialogManager.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Screen.h"
#include "platform/render/Painter.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"

namespace {

using namespace Corvane;

// Null when the variable is unset; the game then runs without video and `Photograph` does nothing.
const char* PictureFolder() {
    return std::getenv("CORVANE_PICTURES");
}

}  // namespace

Playthrough::Playthrough() {
    using namespace std::chrono;
    options.video = PictureFolder() ? Host::Video::Offscreen : Host::Video::None;
    options.dataFolder = dataFolder.Path();
    // A fixed date and hour, so that whatever depends on the calendar is the same on every run.
    options.calendar = local_days{2027y / June / 15} + 10h;
    Relaunch();
}

void Playthrough::StartGame() {
    content::StartGame();
    RunFrames();
}

void Playthrough::EnterCity() {
    save::kPrivacyAnswered.Set(true);
    save::kFirstPlay.Set(true);
    // Stored in the same long text form of the game's own date, so that today's gift counts as
    // taken.
    save::kLastGiftDate.Set(Calendar::LongText(Calendar::Today()));
    // The streets are empty, unless the test has stored caps of its own.
    for (const save::IntKey& cap : {save::kTrafficPeople, save::kTrafficVehicles}) {
        // Writes back a stored cap as it was, and an explicit 0 where there is none: 30 stays 30,
        // a missing key becomes 0.
        cap.Set(Prefs::GetInt(cap.name, 0));
    }
    content::StartGame(scene_index::kCity);
    RunSeconds(1);
}

void Playthrough::Relaunch() {
    // The old host is gone before the new one opens the data folder, and what was saved there
    // carries over.
    host.reset();
    host.emplace(options);
}

void Playthrough::RunFrames(int count) {
    for (int i = 0; i < count; ++i) host->RunFrame();
}

bool Playthrough::RunUntil(const std::function<bool()>& done, float seconds) {
    for (const float end = Clock::RealNow() + seconds; !done(); RunFrames()) {
        if (Clock::RealNow() >= end) return false;
    }
    return true;
}

void Playthrough::Photograph(std::string_view name) {
    if (!PictureFolder()) return;
    std::filesystem::create_directories(PictureFolder());
    EXPECT_TRUE(WritePng(host->TakePicture(), fmt::format("{}/{}.png", PictureFolder(), name)));
}

int Playthrough::Money() {
    return PlayerManager::inst->money;
}

std::string Playthrough::MessageOnScreen() {
    const Object& box = *PlayerManager::inst->message;
    return box.IsActive() ? box.GetInChildren<Text>()->GetText() : "";
}

void Playthrough::Own(int weaponId, int rounds) {
    save::WeaponOwned(weaponId).Set(true);
    save::Ammo(weaponId).Set(rounds);
}

namespace {
constexpr float kTypingSeconds = 10;
constexpr float kReadingSeconds = 1.5f;
/// Longer than the box's slide down.
constexpr float kTurnSeconds = 0.6f;
// A bound on the loop in `ReadTalk`, so that a dialogue that never closes cannot hang the test.
constexpr int kMostPages = 10;
}  // namespace

bool Playthrough::DialogueUp() {
    // The instance is tested first, so this can be polled while there is no dialogue system yet.
    return Corvane::DialogeSystem::inst &&
           Corvane::DialogeSystem::inst->dialogeUI->Owner().IsActive();
}

void Playthrough::TakeFromPanel(std::initializer_list<const char*> names) {
    hands.Press(Key::Tab);
    RunSeconds(0.2f);
    // Each name has to be on screen by its turn, hence the pause after every click.
    for (const char* name : names) {
        hands.Click(*FindOnScreen(name));
        RunSeconds(0.4f);
    }
}

int Playthrough::TakeMission(const content::Place& start) {
    // From the side that the start point faces, where there is always room.
    const Vec3 ahead = start.Rotation() * Vec3{0, 0, 6};
    player.PlaceAt({start.position + ahead, start.yaw + 180});
    // The talk holds him still as soon as it begins, short of the middle.
    player.HeadFor(start.position, 12);
    return ReadTalk();
}

int Playthrough::ReadTalk() {
    EXPECT_TRUE(RunUntil([] { return DialogueUp(); }, 3)) << "no dialogue at the start point";
    const auto& box = *Corvane::DialogeSystem::inst;
    int pages = 0;
    while (DialogueUp() && pages < kMostPages) {
        // Each page is read to its end before the tap that turns it.
        if (!RunUntil([&] { return box.arrow->IsActiveSelf(); }, kTypingSeconds)) {
            ADD_FAILURE() << "page " << pages << " is still being typed";
            return pages;
        }
        RunSeconds(kReadingSeconds);
        hands.TapAt(Vec2{Screen::Size()} * 0.5f);
        ++pages;
        // Without this wait the box, still sliding away after the last page, would pass for one
        // more page.
        RunSeconds(kTurnSeconds);
    }
    const Ref<MissionDialogManager> panel = FindByType<MissionDialogManager>();
    // Set afresh by every talk, and false where the scene has no such panel or the panel has no
    // warning page.
    warned = panel && panel->warningPanel && panel->warningPanel->IsActive();
    if (warned) {
        RunSeconds(kReadingSeconds);
        hands.TapText("Start");
    }
    const auto& runner = *Corvane::RepeatMissionManager::inst;
    // Both are needed before the mission counts as begun; `missionOn` alone does not end the wait.
    EXPECT_TRUE(RunUntil([&] { return runner.missionOn && runner.second; }, 5));
    // The fade back in.
    RunSeconds(2.5f);
    return pages;
}
