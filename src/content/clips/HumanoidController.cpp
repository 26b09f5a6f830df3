/*
 * Assembles the one animator controller for people from five layers, each a list of named states
 * whose transitions test parameters by name. The body layer writes its transitions once and copies
 * them into its states, the weapon layer works by rules that apply from any state, and the action
 * layer mixes both kinds. The jolt and override layers rest in a state without a motion and come
 * back to it. State names double as transition targets, so a renamed state must be renamed in the
 * transitions too.
 */
#include "content/clips/HumanoidController.h"

#include "content/clips/DanceClips.h"
#include "content/clips/FightClips.h"
#include "content/clips/FootClips.h"
#include "content/clips/SeatClips.h"
#include "content/clips/TraversalClips.h"
#include "content/clips/WeaponClips.h"

namespace content {
namespace {

using namespace clips;
using Conditions = std::vector<Condition>;

constexpr auto On = Condition::On;
constexpr auto Off = Condition::Off;

/// The rules cut to a state a frame before its parameters agree, so each state gets that frame.
constexpr float kAfterFirstFrame = 1e-4f;

constexpr BoneMask kArms = kLeftArm | kRightArm;

/// The values of "weaponType".
enum WeaponKind { kFists, kPistol, kRifle, kMinigun, kRocket, kFlame, kEye };

// Takes the first list by value, so the shared lists below can be extended again and again without
// changing.
Conditions operator+(Conditions first, const Conditions& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Gives every state each of the ways that leads elsewhere. Unlike ways from any state, they leave
/// alone the states that are added afterwards.
void Interlink(std::vector<AnimatorState>& states, const std::vector<Transition>& ways) {
    for (AnimatorState& state : states) {
        // Each way is copied, because every state needs its own and the copy is altered and moved
        // from.
        for (Transition way : ways) {
            way.afterProgress = kAfterFirstFrame;
            // A state gets no way to itself, or it would start over for as long as its parameters
            // hold. "Fall" therefore lacks both ways that lead to it.
            if (way.to != state.name) state.transitions.push_back(std::move(way));
        }
    }
}

/// Exactly one of them applies at a time, the triggers aside.
std::vector<Transition> WaysOfGettingAbout() {
    // The lists nest, and so spell out a precedence: climbing beats flying, then water, the jet
    // pack, falling, aiming or the rope, and last crouching over sprinting. Someone falling with
    // "Water" on swims, since "Fall" demands "Water" off. A new mode has to be ruled out in every
    // list that ranks below it.
    const Conditions offWall{Off("ClimbUp"), Off("Climb")};
    const Conditions onLand = offWall + Conditions{Off("Flying"), Off("Water")};
    const Conditions afoot = onLand + Conditions{Off("JetPack"), Off("Falling")};
    const Conditions atEase = Conditions{Off("aiming"), Off("ropeHook")} + afoot;
    std::vector<Transition> ways{
        {"ClimbUp", {On("ClimbUp")}, 0.1f},
        {"Climb", {On("Climb"), Off("ClimbUp")}, 0.15f},
        {"Rope Flight", {On("isFly")}, 0.15f},
        {"Rope Flight", Conditions{On("Flying")} + offWall, 0.15f},
        {"Swim", Conditions{On("Water"), Off("Flying")} + offWall, 0.3f},
        {"Jet Flight", Conditions{On("JetPack"), On("JetUp")} + onLand, 0.3f},
        {"Jet Walk", Conditions{On("JetPack"), Off("JetUp")} + onLand},
        {"Fall", {On("isFall")}, 0.35f},
        {"Fall", Conditions{On("Falling"), Off("JetPack")} + onLand, 0.3f},
        {"Crouch", Conditions{On("crouch")} + atEase},
        {"Sprint", Conditions{On("sprint"), Off("crouch")} + atEase, 0.25f},
        {"Locomotion Normal", Conditions{Off("sprint"), Off("crouch")} + atEase}};
    // The conditions of one way must hold together, so an "or" takes a way for each reason. With
    // both reasons on, two ways apply, but they lead to the same state.
    for (const char* reason : {"aiming", "ropeHook"}) {
        ways.push_back({"Strafe", Conditions{On(reason), Off("crouch")} + afoot});
        ways.push_back({"Strafe Crouched", Conditions{On(reason), On("crouch")} + afoot});
    }
    return ways;
}

AnimatorLayer BodyLayer() {
    const Motion walking = Walking();
    std::vector<AnimatorState> states{
        {.name = "Locomotion Normal", .motion = walking, .inStep = true},
        {.name = "Sprint", .motion = Sprinting(), .inStep = true},
        {.name = "Crouch", .motion = Creeping(), .inStep = true},
        {.name = "Strafe", .motion = Strafing(Posture::Upright), .inStep = true},
        {.name = "Strafe Crouched", .motion = Strafing(Posture::Crouched), .inStep = true},
        {"Fall", Falling()},
        {"Swim", Swimming()},
        {"Rope Flight", RopeFlight()},
        {"Climb", Climbing()},
        {.name = "ClimbUp", .motion = ClimbingUp(), .settleSeconds = 0.22f},
        {"Jet Flight", Jetting()},
        {"Jet Walk", walking}};
    // Has to come before the dances are added. Otherwise they would get these ways too, and a
    // dancer with every flag off would be sent to "Locomotion Normal" after one frame.
    Interlink(states, WaysOfGettingAbout());
    for (AnimatorState& dance : Dances()) {
        // A dancer stops as soon as there is reason to move.
        dance.transitions = {{"Locomotion Normal", {Condition::Above("vertical", 0.1f)}},
                             {"Strafe", {On("aiming")}}};
        states.push_back(std::move(dance));
    }
    return {std::move(states)};
}

// Chooses by "weaponType" and "aiming" what the arms do. The body layer shows through in "Empty
// Hands", which has no motion.
AnimatorLayer WeaponLayer() {
    constexpr BoneMask kRightHand = BonesFrom(Bone::RightWrist, Bone::RightFingers);
    AnimatorLayer layer{.states = {{"Empty Hands"}}, .mask = kArms};
    Conditions handsFree;
    // Each busy flag empties the hands, and its opposite goes into every weapon rule. The two
    // kinds of rule can thus never apply together and pull the arms to and fro.
    for (const char* busy : {"Water", "Climb", "ClimbUp", "Flying", "JetPack"}) {
        layer.fromAnyState.push_back({"Empty Hands", {On(busy)}});
        handsFree.push_back(Off(busy));
    }

    // Adds a rule every time, but the state only if its name is new. The flame thrower thus gets
    // two rules that lead to the "Heavy" states made for the minigun. The rule must be added
    // first, as the state is moved from afterwards.
    const auto add = [&](WeaponKind kind, bool aiming, AnimatorState state) {
        const Conditions when{Condition::Is("weaponType", kind),
                              aiming ? On("aiming") : Off("aiming")};
        layer.fromAnyState.push_back({state.name, when + handsFree, aiming ? 0.15f : 0.25f});
        if (!layer.Find(state.name)) layer.states.push_back(std::move(state));
    };
    const auto addLongGun = [&](WeaponKind kind, std::string_view name, const grips::Grip& grip) {
        add(kind, false, {fmt::format("{} Carry", name), CarryingLongGun(grip)});
        add(kind, true, {fmt::format("{} Aim", name), Aiming(grip)});
    };
    add(kFists, false, {"Empty Hands"});
    add(kFists, true, {"Guard", Guarding()});
    // The narrower mask takes only the right wrist and fingers, so the rest of both arms keeps
    // swinging with the walk.
    add(kPistol, false, {.name = "Pistol Carry", .motion = CarryingSidearm(), .mask = kRightHand});
    add(kPistol, true, {"Pistol Aim", Aiming(grips::kPistol)});
    addLongGun(kRifle, "Rifle", grips::kRifle);
    addLongGun(kMinigun, "Heavy", grips::kHeavy);
    addLongGun(kFlame, "Heavy", grips::kHeavy);
    addLongGun(kRocket, "Launcher", grips::kLauncher);
    // Needs neither "aiming" nor the busy flags, as those lead to "Empty Hands" as well.
    layer.fromAnyState.push_back({"Empty Hands", {Condition::Is("weaponType", kEye)}});
    return layer;
}

// One-off actions end in one of two ways: by progress through `whenDone`, or when their flag goes
// off through `until`. Each state's mask limits how much of the body it takes from the layers
// below.
AnimatorLayer ActionLayer() {
    constexpr BoneMask kHeadAndArms = BonesFrom(Bone::Neck, Bone::RightFingers);
    const std::string rest = "No Action";
    const Transition whenDone{.to = rest, .seconds = 0.18f, .afterProgress = 0.86f};
    const Transition punch{"Punch", {On("punch")}, 0.07f};
    // From the middle of a punch the next may begin, so quick punches chain without a return to
    // rest. From rest a punch need not wait.
    const Transition nextPunch{"Punch", {On("punch")}, 0.07f, 0.5f};
    const Transition laser{"Laser", {On("Laser")}};
    const Transition fright{"Fright", {On("Fear")}, 0.1f};
    const auto until = [&](const char* flag) { return Transition{rest, {Off(flag)}}; };
    return {.states = {{rest, {}, {punch, laser, fright}},
                       {"Punch", Punching(), {nextPunch, whenDone}, 1, kUpperBody},
                       {"Kick", Kicking(), {whenDone}},
                       {"Rifle Reload", ReloadingGun(), {whenDone}, 1, kHeadAndArms},
                       {"RPG_Reload", ReloadingLauncher(), {whenDone}, 1, kHeadAndArms},
                       {"Rope Throw", ThrowingRope(), {until("ropeHook")}, 1, kArms},
                       {"Laser", FiringEyeLaser(), {until("Laser")}, 1, kArms},
                       {"Burn", Burning(), {until("Flame")}, 1, kUpperBody},
                       {"Fright", Cowering(), {whenDone}, 1, kUpperBody}},
            .fromAnyState = {{"Burn", {On("Flame")}},
                             {"Rope Throw", {On("ropeHook"), Off("Flame")}, 0.15f},
                             {"Kick", {On("Kick")}, 0.1f}}};
}

// "Airborne" shows nothing and merely remembers that there was a fall, so that its end can be told
// from simply standing.
AnimatorLayer JoltLayer() {
    const Transition hit{"Flinch", {On("damage")}, 0.05f};
    // Cuts at the very end without a blend, so the landing and the flinch must have died away by
    // then, or the body jumps.
    const Transition whenDone{.to = "Steady", .seconds = 0, .afterProgress = 1};
    const Transition land{
        "Land", {Off("Falling"), Off("crouch"), Off("Water"), Off("Climb"), Off("Flying")}, 0};
    return {.states = {{"Steady", {}, {hit, {"Airborne", {On("Falling")}, 0}}},
                       {"Airborne", {}, {hit, land, {"Steady", {Off("Falling")}, 0}}},
                       {"Land", Landing(), {hit, whenDone}},
                       {"Flinch", Flinching(), {hit, whenDone}}},
            .additive = true};
}

AnimatorLayer OverrideLayer() {
    // The rules clear a flag early, and still read the clip's progress up to `until`.
    const auto release = [](const char* flag, float until) {
        // Waits for both the flag and the progress. If "DriveCar" goes off at 0.2, the state still
        // lasts until 0.5, whereas "Pulled", with 0, ends as soon as its flag does.
        return Transition{"Empty Override", {Off(flag)}, 0.2f, until};
    };
    return {.states = {{"Empty Override"},
                       {"Drive Car", InCar(), {release("DriveCar", 0.5f)}},
                       {"Drive Bike", OnBike(), {release("DriveBike", 0.8f)}},
                       {"Passenger", InTaxi(), {release("PasTaxi", 0.5f)}},
                       {"Pulled", PulledOut(), {release("Pulled", 0)}}}};
}

}  // namespace

// Every parameter that a transition or a blend tests has to be listed here. The order of the
// layers is the numbering given in the header, so a new layer in between would shift those after
// it.
ControllerPtr HumanoidController() {
    static const ControllerPtr controller = MakeController(
        {.parameters = {"ClimbUp",      "Climb",       "Flying",      "Water",      "JetPack",
                        "Falling",      "aiming",      "ropeHook",    "weaponType", "crouch",
                        "sprint",       "vertical",    "horizontal",  "JetUp",      "isFly",
                        "isFall",       "punch",       "punchRandom", "Kick",       "damage",
                        "damageRandom", "Flame",       "Laser",       "Fear",       "DriveCar",
                        "CarStatus",    "DriveBike",   "BikeStatus",  "PasTaxi",    "PasStatus",
                        "Pulled",       "PulledStatus"},
         .layers = {BodyLayer(), WeaponLayer(), ActionLayer(), JoltLayer(), OverrideLayer()}});
    return controller;
}

}  // namespace content
