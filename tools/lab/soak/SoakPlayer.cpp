/*
 * Feeds the game random keys, mouse moves and touches, mixed with short plans that pursue a goal.
 * Act handles one frame: it lets go of or presses keys, works the two fingers, turns the camera,
 * and then gives the current plan its turn. Planners queue steps through Then and Until, and
 * RunPlan works them off from the front, one at most per call. Random input goes on beside a plan,
 * except that steering stops new random keys. The tally in met records what was reached and what
 * was given up.
 */
#include "character/body/StatesManager.h"
#include "character/control/CameraHandler.h"
#include "content/city/Places.h"
#include "game/hub/GameManager.h"
#include "lab/soak/SoakParts.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Body.h"
#include "platform/scene/Scenes.h"

namespace lab::soak {
namespace {

using Corvane::CharState;
using Corvane::GameManager;
using Corvane::StatesManager;

// A weight counts only in relation to the others. They add up to 43.55, so W with its 10 is about
// 23 in 100 picks.
struct WeightedKey {
    Key key;
    double weight;
    /// The longest hold, in frames.
    int longest;
};

/// Every key that the game listens to, and how much a restless player likes it.
constexpr WeightedKey kKeys[]{
    {Key::W, 10, 400},
    {Key::A, 3, 120},
    {Key::S, 3, 120},
    {Key::D, 3, 120},
    {Key::Space, 2, 60},
    {Key::LeftShift, 2, 200},
    {Key::LeftControl, 1, 90},
    {Key::LeftAlt, 0.5, 30},
    {Key::MouseLeft, 4, 120},
    {Key::MouseRight, 2, 200},
    {Key::MouseMiddle, 0.3, 5},
    {Key::F, 2, 4},
    {Key::Q, 1, 4},
    {Key::E, 1, 4},
    {Key::R, 1, 4},
    {Key::V, 0.5, 4},
    {Key::Z, 0.5, 4},
    {Key::B, 0.5, 4},
    {Key::L, 0.5, 4},
    {Key::Tab, 0.4, 4},
    {Key::M, 0.2, 4},
    {Key::Escape, 0.25, 4},
    {Key::Enter, 0.4, 4},
    {Key::Digit0, 0.3, 4},
    {Key::Digit1, 0.3, 4},
    {Key::Digit2, 0.3, 4},
    {Key::Digit3, 0.3, 4},
    {Key::Digit4, 0.3, 4},
    {Key::Up, 0.5, 120},
    {Key::Down, 0.5, 120},
    {Key::Left, 0.5, 120},
    {Key::Right, 0.5, 120},
    {Key::PageUp, 0.5, 90},
    {Key::PageDown, 0.5, 90},
};

/// What a player who wants to play taps first, when a panel offers it.
constexpr const char* kOnwards[]{"Play", "Resume", "Accept", "Got it", "Start",
                                 "Take", "Done",   "Close",  "Retry",  "Keep my game"};

/// A text this close to a control's centre is its label, in pixels.
constexpr float kSameButton = 60;

/// How long he waits for a step while time stands still, in frames.
constexpr int kLongestStall = 60 * 60;

/// The finger that taps; the low numbers are the ones that hold.
constexpr int kTapFinger = 9;
// Separate from the tapping finger, so that a tap can come and go while a drag is still under way.
constexpr int kHoldFinger = 1;

// Left and Right are not counted here. The answer feeds movingFrames, from which Watch::CheckHero
// judges whether the hero has been trying to move.
bool WalksOrDrives(Key key) {
    return key == Key::W || key == Key::A || key == Key::S || key == Key::D || key == Key::Up ||
           key == Key::Down;
}

bool Held(const auto& keys, Key key) {
    return std::ranges::any_of(keys, [key](const auto& held) { return held.key == key; });
}

}  // namespace

std::string_view StateName(CharState state) {
    switch (state) {
        case CharState::normal: return "on foot";
        case CharState::flying: return "on the rope";
        case CharState::car: return "in a vehicle";
        case CharState::water: return "swimming";
        case CharState::climb: return "climbing";
        case CharState::climbUp: return "pulling up";
        case CharState::jetpack: return "with the jetpack";
    }
    // Reached by a value that has no case above.
    return "in an unknown state";
}

// The frame must be on the same count as Clock::FrameCount, because PickAFight sets aimUntil from
// that clock and it is compared here. UseControls comes before RunPlan, so a tap that a plan step
// starts stays down until the next call.
void RestlessPlayer::Act(std::int64_t frame) {
    const ScreenView view = ScreenView::Look();
    PressKeys(frame);
    UseControls(frame, view);
    if (Chance(view.panelUp ? 0.02 : 0.25)) {
        InputFeed::MouseMove(Input::MousePosition(),
                             {Between(-60.0f, 60.0f), Between(-25.0f, 25.0f)});
    }
    if (aimAt && frame < aimUntil) {
        Aim();
    } else {
        aimAt = {};
    }
    // With no plan running, a new one comes after 900 frames on average, which is 15 seconds at 60
    // frames a second.
    if (plan.empty() && Chance(1.0 / 900)) MakePlan();
    RunPlan();
    // Adds one for the frame, however many such keys are down. Keys that plan steps press straight
    // through InputFeed are not in this list and do not count.
    if (std::ranges::any_of(keys, [](const HeldKey& held) { return WalksOrDrives(held.key); })) {
        ++movingFrames;
    }
}

void RestlessPlayer::PressKeys(std::int64_t frame) {
    for (const HeldKey& held : keys) {
        // The key has to be sent up before its entry is erased below; the entry is the only record
        // that it is down.
        if (held.until <= frame) InputFeed::KeyUp(held.key);
    }
    std::erase_if(keys, [frame](const HeldKey& held) { return held.until <= frame; });
    if (steering || !Chance(0.05)) return;
    // Built on the first call and kept, as the table is constant. Its order must match kKeys,
    // since the drawn index is used there.
    static const std::vector<double> weights = [] {
        std::vector<double> all;
        for (const WeightedKey& key : kKeys) all.push_back(key.weight);
        return all;
    }();
    const WeightedKey& pick =
        kKeys[std::discrete_distribution<int>{weights.begin(), weights.end()}(random)];
    // A second press would add a second entry, and the earlier of the two would lift the key while
    // the other still ran.
    if (Held(keys, pick.key)) return;
    InputFeed::KeyDown(pick.key);
    keys.push_back({pick.key, frame + Between(1, pick.longest)});
}

void RestlessPlayer::UseControls(std::int64_t frame, const ScreenView& view) {
    // A set fingerUntil means that the holding finger is down. It moves by the same drift on each
    // frame until its time is up.
    if (fingerUntil) {
        if (frame >= *fingerUntil) {
            InputFeed::TouchUp(kHoldFinger);
            fingerUntil.reset();
        } else {
            fingerAt += fingerDrift;
            InputFeed::TouchMove(kHoldFinger, fingerAt);
        }
    }
    // A tap lasts one frame. The lift takes up this frame's turn, so no new touch starts until the
    // next.
    if (tapping) {
        InputFeed::TouchUp(kTapFinger);
        tapping = false;
        return;
    }
    // Also keeps the index below in range, as an empty list would ask for a number between 0 and
    // -1.
    if (view.controls.empty()) return;
    const Vec2 control = view.controls[Between(0, static_cast<int>(view.controls.size()) - 1)];
    // If this roll succeeds but none of the texts is on screen, the frame passes without a tap,
    // since the branches below are skipped.
    if (view.panelUp && Chance(0.015)) {
        std::vector<std::string> offered;
        for (const char* onwards : kOnwards) {
            if (ScreenView::FindText(onwards)) offered.emplace_back(onwards);
        }
        if (!offered.empty()) TapText(offered[Between(0, static_cast<int>(offered.size()) - 1)]);
    } else if (Chance(view.panelUp ? 0.02 : 0.008)) {
        // He quits now and then, but mostly thinks better of it.
        for (const char* leaving : {"Quit", "Exit"}) {
            // The control is only a point, so a leaving button is known by a label near its
            // centre. Four times in five he then leaves it alone; the fifth time the tap goes
            // through.
            const std::optional<Vec2> label =
                view.panelUp ? ScreenView::FindText(leaving) : std::nullopt;
            if (label && Distance(*label, control) < kSameButton && Chance(0.8)) return;
        }
        InputFeed::TouchDown(kTapFinger, control);
        tapping = true;
    } else if (!fingerUntil && !view.panelUp && Chance(0.003)) {
        fingerAt = control;
        fingerDrift = Vec2{Between(-4.0f, 4.0f), Between(-4.0f, 4.0f)};
        InputFeed::TouchDown(kHoldFinger, fingerAt);
        fingerUntil = frame + Between(10, 240);
    } else if (Chance(0.0005)) {
        // Anywhere at all.
        const Vec2 screen{Screen::Size()};
        InputFeed::TouchDown(kTapFinger, {Between(0.0f, screen.x), Between(0.0f, screen.y)});
        tapping = true;
    }
}

// Forgets his own records along with the real release. Entries left in keys or a finger still
// marked as down would later send a lift for something no longer held.
void RestlessPlayer::LetGo() {
    keys.clear();
    fingerUntil.reset();
    tapping = false;
    plan.clear();
    steering = false;
    InputFeed::ReleaseAll();
}

// Queues an act that succeeds at the first try. The wait is counted from the end of the step
// before it.
void RestlessPlayer::Then(int wait, std::function<void()> act) {
    plan.push_back({wait, [act = std::move(act)] {
                        act();
                        return true;
                    }});
}

// Queues a condition that is tried on each frame until it holds. Patience is the number of failed
// tries allowed while time runs; one more gives up the whole plan, and awaited names the step in
// the tally.
void RestlessPlayer::Until(std::string_view awaited, int patience, std::function<bool()> done) {
    plan.push_back({1, std::move(done), patience, awaited});
}

// The countdown goes on below zero while a step keeps failing. Zero therefore marks the first try,
// the moment to load the patience, and negative values mark the later ones. A wait of 1 acts on
// the next call.
void RestlessPlayer::RunPlan() {
    if (plan.empty() || --planWait > 0) return;
    if (planWait == 0) patienceLeft = plan.front().patience;
    if (planWait == 0) stalledFrames = 0;
    // A step that returns false stays at the front and is tried again on the next frame.
    if (!plan.front().act()) {
        // Time that stands still, behind a panel, does not wear out his patience, for a while.
        if (Clock::Scale() > 0 ? --patienceLeft >= 0 : ++stalledFrames < kLongestStall) return;
        ++met[fmt::format("gave up waiting for {}", plan.front().awaited)];
        // The later steps rely on this one, so they go too. Without the pause menu, for example,
        // there is no point in looking for its buttons.
        plan.clear();
    } else {
        plan.erase(plan.begin());
        if (!plan.empty()) planWait = plan.front().wait;
    }
    // Covers both endings, a finished plan and an abandoned one, so that steering cannot outlast
    // its plan.
    if (plan.empty() && steering) LetGoOfSteering();
}

void RestlessPlayer::MakePlan() {
    if (!CityHero()) return;
    // The position of a weight is the case it stands for, and the sum is 22: case 0 comes up 5
    // times in 22. Case 4 has no label of its own and falls to the default, Shop.
    const std::vector<double> weights{5, 4, 2, 1, 1, 2, 3, 3, 1};
    switch (std::discrete_distribution<int>{weights.begin(), weights.end()}(random)) {
        case 0: Then(1, [this] { PlaceBesideSomething(); }); break;
        case 1: BoardAndLeave(); break;
        case 2: Then(1, [this] { GetHurt(); }); break;
        case 3: LeaveForMainMenu(); break;
        case 5: PickAFight(); break;
        case 6: TakeMission(); break;
        case 7: TakeJob(); break;
        case 8:
            if (!Corvane::RepeatMissionManager::IsMissionOn()) HuntOfficers();
            break;
        default: Shop(); break;
    }
    // RunPlan counts down from this, so it must be set from the first step once the plan is
    // filled.
    planWait = plan.empty() ? 0 : plan.front().wait;
}

void RestlessPlayer::PlaceBesideSomething(std::string_view kinds) {
    StatesManager* hero = CityHero();
    if (!hero || hero->curState == CharState::car) return;
    std::vector<const content::NamedPlace*> choices;
    for (const content::NamedPlace& place : content::places::All()) {
        const std::string_view kind{place.name.data(), place.name.rfind(' ')};
        // An empty kinds lets every place through. Otherwise it is one text that may name several
        // kinds, and a place fits if its own kind occurs in it.
        if (kinds.empty() || kinds.find(kind) != std::string_view::npos) choices.push_back(&place);
    }
    if (choices.empty()) return;
    const content::NamedPlace& place = *choices[Between(0, static_cast<int>(choices.size()) - 1)];
    const float around = Between(0.0f, 360.0f);
    // He stands 1.5 beyond the place's radius in a random direction and faces back to it. With a
    // radius of 2 and an angle of 0 he is 3.5 along z, turned by 180.
    const Vec3 aside = Euler(0, around, 0) * Vec3{0, 0, place.radius + 1.5f};
    const Pose pose{place.place.position + aside + Vec3{0, 0.3f, 0}, Euler(0, around + 180, 0)};
    GameManager& city = *GameManager::instance;
    city.MovePlayer(pose);
    // The camera is put there at once as well, and his speed is cleared so that he does not carry
    // a fall or a run into the new spot.
    city.playerCamera->Owner().SetPosition(pose.position);
    if (hero->rigid) hero->rigid->SetVelocity(Vec3{0});
    lastPlaced = Clock::FrameCount();
    ++met["placed beside the " + place.name.substr(0, place.name.rfind(' '))];
}

void RestlessPlayer::PickAFight() {
    StatesManager* hero = CityHero();
    if (!hero) return;
    constexpr float kFarthest = 40;
    Ref<Object> nearest;
    float best = kFarthest;
    for (const Ref<StatesManager>& other : FindAllByType<StatesManager>()) {
        if (!other->isAI || other->curHealth <= 0) continue;
        const float away = Distance(other->Owner().Position(), hero->Owner().Position());
        // Strictly less, so the search starts at the limit of 40 and somebody exactly that far
        // away is not chosen.
        if (away < best) {
            best = away;
            nearest = other->Owner();
        }
    }
    if (!nearest) return;
    ++met["picked a fight"];
    // Aiming is no plan step. Act turns the camera on each frame until aimUntil, while the two
    // steps below only work the trigger.
    aimAt = nearest;
    aimUntil = Clock::FrameCount() + Between(120, 400);
    // This press is not entered in keys, so PressKeys will not time it out; the next step has to
    // lift it.
    Then(40, [] { InputFeed::KeyDown(Key::MouseLeft); });
    Then(Between(30, 240), [] { InputFeed::KeyUp(Key::MouseLeft); });
}

void RestlessPlayer::Aim() {
    const Ref<GameManager> city = GameManager::instance;
    if (!city || !city->playerCamera || !city->playerCamera->camObst) return;
    const Object& sight = *city->playerCamera->camObst;
    const Vec3 toward = aimAt->Position() + Vec3{0, 1.2f, 0} - sight.Position();
    // At so short a distance a small movement would swing the direction wildly.
    if (Length(toward) < 0.5f) return;
    const Vec3 wanted = ToEuler(LookRotation(toward));
    const Vec3 now = sight.EulerAngles();
    // Moves the mouse in proportion to the angle still missing, so the turn slows as it closes in.
    // A yaw of 10 with 25 wanted gives 15, and a move of 30. Pitch is negated, as the mouse counts
    // it the other way.
    const Vec2 error{DeltaAngle(now.y, wanted.y), -DeltaAngle(now.x, wanted.x)};
    InputFeed::MouseMove(Input::MousePosition(), error * 2.0f);
}

void RestlessPlayer::GetHurt() {
    StatesManager* hero = CityHero();
    if (!hero || hero->curHealth <= 0) return;
    // Noted before the hit, which may change the state he is in.
    ++met[fmt::format("blown up {}", StateName(hero->curState))];
    hero->ExplosionHit(100000, Corvane::Fraction::Enemy, StatesManager::ExplosFrom::Rocket, true);
}

// Two steps, so the key stays down for two frames before it is lifted.
void RestlessPlayer::Press(Key key) {
    Then(1, [key] { InputFeed::KeyDown(key); });
    Then(2, [key] { InputFeed::KeyUp(key); });
}

// The step keeps the bare pointer, so text must outlive the plan; the callers here pass literals.
// Patience is 300 frames of running time.
void RestlessPlayer::TapWhenShown(std::string_view awaited, const char* text) {
    Until(awaited, 5 * 60, [this, text] {
        if (!ScreenView::FindText(text)) return false;
        TapText(text);
        return true;
    });
}

void RestlessPlayer::LeaveForMainMenu() {
    Press(Key::Escape);
    if (Chance(0.2)) {
        // Out of the game altogether; it is started again.
        TapWhenShown("the pause menu's Exit", "Exit");
        TapWhenShown("the question whether to quit", "Quit");
        return;
    }
    TapWhenShown("the pause menu's Main menu", "Main menu");
    TapWhenShown("the question whether to leave", "Leave");
    Until("the main menu", 20 * 60, [this] {
        if (Scenes::Active().Name() != "Main menu") return false;
        ++met["left for the main menu"];
        return true;
    });
    Then(Between(30, 600), [] {});
    // Whatever the menu shows first, he gets to its Play in the end.
    Until("the main menu's Play", 30 * 60, [this] {
        // Random taps go on during the plan and may have pressed Play already. Being back in the
        // city then counts as done.
        if (CityHero()) return true;
        if (!ScreenView::FindText("Play")) return false;
        TapText("Play");
        return true;
    });
    Until("the city again", 60 * 60, [this] {
        if (!CityHero()) return false;
        ++met["came back from the main menu"];
        return true;
    });
}

void RestlessPlayer::Shop() {
    Press(Key::Escape);
    TapWhenShown("the pause menu's Shop", "Shop");
    Then(Between(30, 120), [this] { ++met["opened the shop"]; });
    // The waits and the number of looks are drawn now, while the plan is made. What to tap and
    // whether to buy are decided when each step runs, from the screen as it is then.
    for (int look = Between(0, 4); look > 0; --look) {
        // Whatever catches his eye, and then perhaps he buys it.
        Then(Between(20, 120), [this] {
            const ScreenView view = ScreenView::Look();
            if (!view.controls.empty())
                TapAt(view.controls[Between(0, static_cast<int>(view.controls.size()) - 1)]);
        });
        Then(Between(20, 60), [this] {
            if (Chance(0.5) && ScreenView::FindText("Buy")) TapText("Buy");
        });
    }
    Press(Key::Escape);
    Press(Key::Escape);
}

void RestlessPlayer::TapText(const std::string& text) {
    if (const std::optional<Vec2> at = ScreenView::FindText(text)) {
        ++met["tapped " + text];
        TapAt(*at);
    }
}

void RestlessPlayer::TapAt(Vec2 point) {
    // There is one tapping finger, so a tap asked for while it is down is dropped.
    if (tapping) return;
    InputFeed::TouchDown(kTapFinger, point);
    tapping = true;
}

}  // namespace lab::soak
