/*
 * Photographs characters in two ways, on a stage holding just a sun and a camera. Looks are shot
 * as perspective rows of people side by side, while animation clips are shot as orthographic
 * sheets, one strip of frozen moments under another. Either way people are spawned, a frame or two
 * is run so that they take their pose, the picture is taken and the people are destroyed at once,
 * so the same stage and camera serve the next picture. A helper component gives the armed figures
 * a plain block for a gun and steers their hands to it.
 */
#include "content/art/MeshBuilder.h"
#include "content/art/people/Looks.h"
#include "content/clips/Grips.h"
#include "content/templates/Humanoid.h"
#include "lab/Gallery.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace lab {
namespace {

using namespace content;

constexpr Color kBackdrop = Color::Hex(0xC5DDEE);
constexpr Color kPaving = Color::Hex(0xB7B2A8);

// The centre goes into the mesh, not into the object's position. The reference lets a caller
// destroy the block later; ShootLooks ignores it because its ground stays for the whole run of
// rows.
Object& AddBlock(Vec3 centre, Vec3 size, Color colour) {
    Object& block = Object::Create("Block");
    block.Add<MeshRenderer>(MeshBuilder{}.Paint(colour).Box(centre, size).Finish(),
                            MakeMaterial({}));
    return block;
}

/// Lights an empty stage, and gives its camera.
Camera& SetStage() {
    Object& sun = Object::Create("Sun");
    sun.SetRotation(Euler(42, 28, 0));
    sun.Add<Light>(Light::Kind::Sun).color = Color::Hex(0xFFF3DC);
    auto& camera = Object::Create("Camera").Add<Camera>();
    camera.background = kBackdrop;
    return camera;
}

// The recipe copies the look, so it doesn't depend on the caller's reference. The result is the
// animator found below the spawned root, so callers that want to destroy the person go back up
// through Owner().Root().
Animator& Stand(const PersonLook& look, Vec3 position, float yaw) {
    const Recipe person{"Person", [=](Object& root) { AddHumanoid(root, look); }};
    return *Object::Spawn(person, position, Euler(0, yaw, 0)).GetInChildren<Animator>();
}

// Needs at least one person, as row.size() - 1 is unsigned. The row is centred on x = 0: four
// people 0.85 apart stand from -1.275 to 1.275.
void ShootRow(Studio& studio, Camera& camera, std::string_view name,
              const std::vector<std::pair<PersonLook, float>>& row, float spacing, float distance,
              float height = 0.95f) {
    std::vector<Ref<Object>> people;
    float x = -spacing * static_cast<float>(row.size() - 1) / 2;
    for (const auto& [look, yaw] : row) {
        people.emplace_back(Stand(look, {x, 0, 0}, yaw).Owner().Root());
        x += spacing;
    }
    camera.fieldOfView = 20;
    // The camera rises a tenth of its distance above the point it looks at, so it always looks
    // down at the same slight slope. At distance 5.8 and height 0.95 it sits at y = 1.53.
    camera.Owner().SetPosition({0, height + distance * 0.1f, -distance});
    camera.Owner().LookAt({0, height, 0});
    studio.RunFrames(2);
    studio.Shoot(name);
    // Destroyed right away, as the next row is built around the same spot and would otherwise
    // share its picture with these people.
    for (const Ref<Object>& person : people) person->DestroyNow();
}

void ShootLooks(Studio& studio) {
    Camera& camera = SetStage();
    AddBlock({0, -0.5f, 0}, {40, 1, 8}, kPaving);
    // Turns neighbours to either side of 180 degrees. The size is read before the person is added,
    // so the first gets 155, the second 200, the third 155 again.
    const auto facing = [](std::span<const PersonLook> cast) {
        std::vector<std::pair<PersonLook, float>> row;
        for (const PersonLook& look : cast) row.emplace_back(look, row.size() % 2 ? 200 : 155);
        return row;
    };
    using namespace looks;
    ShootRow(studio, camera, "people-hero",
             {{Hero(), 180}, {Hero(), 130}, {Hero(), -80}, {Hero(), 0}}, 0.85f, 5.8f);
    ShootRow(studio, camera, "people-hero-close", {{Hero(), 160}, {Hero(), -20}}, 0.72f, 2.5f,
             1.45f);
    ShootRow(studio, camera, "people-outfits",
             {{Hero(1), 160},
              {Hero(1), -15},
              {Hero(2), 160},
              {Hero(2), -15},
              {Hero(3), 160},
              {Hero(3), -15}},
             0.66f, 6.6f);
    ShootRow(studio, camera, "people-men", facing(Men()), 0.66f, 6.6f);
    ShootRow(studio, camera, "people-women", facing(Women()), 0.66f, 6.6f);
    const PersonLook armed[] = {PoliceOfficer(),  SwatOfficer(),    Soldier(), Sniper(),
                                GangMembers()[0], GangMembers()[1], Partner()};
    ShootRow(studio, camera, "people-fighters", facing(armed), 0.66f, 7.6f);
}

/// One row of a sheet: a state at evenly spread moments.
struct Strip {
    // Played last in ShootSheet. "ClimbUp" is also recognised by name there, and gets a taller
    // row, a ledge and a progress that runs to the very end.
    const char* state;
    // Animator floats, set before the states are played.
    std::vector<std::pair<const char*, float>> parameters;
    // The sheet's camera looks along z, so the default of 90 shows the figure in profile.
    float yaw = 90;
    /// A second state, on another layer.
    const char* under = nullptr;
    // Null means empty hands. Otherwise a Holder is added, and it aims just when the second state
    // is "Strafe".
    const grips::Grip* weapon = nullptr;
};

/// Holds a stand-in weapon as the game does: the left hand on its fore-grip, the right on the aim.
class Holder final : public Component {
public:
    // Keeps a reference to the grip, which must outlive the component. The address matters too,
    // since OnAnimationReach compares it with that of grips::kPistol.
    Holder(const grips::Grip& grip, bool aims) : grip(grip), aims(aims) {}

    // Needs an Animator on the same object, which is why ShootSheet adds the Holder to the
    // animator's owner. Weapon and fore-grip are children of the right hand's bone and so follow
    // it.
    void OnCreate() override {
        Object& hand = *Owner().Get<Animator>()->GetBone(Bone::RightHand);
        // The gun is sized from its grip: a fore-grip at z = 0.3 gives a length of 1.05. With the
        // box centred at a quarter of that, it reaches from about -0.26 behind the hand to 0.79 in
        // front.
        const float length = grip.foreGrip.z * 3 + 0.15f;
        MeshBuilder gun;
        gun.Paint(Color::Hex(0x30343C)).Box({0, 0.07f, length * 0.25f}, {0.04f, 0.05f, length});
        hand.AddChild("Weapon").Add<MeshRenderer>(gun.Finish(), MakeMaterial({}));
        foreGrip = hand.AddChild("Fore-grip", grip.foreGrip, Euler(grip.foreGripTurn));
    }

    void OnAnimationReach() override {
        Animator& animator = *Owner().Get<Animator>();
        // A pistol that isn't aimed leaves the left hand to the animation; other weapons are held
        // with both hands, aimed or not.
        if (aims || &grip != &grips::kPistol) animator.SetHandTarget(Side::Left, *foreGrip, 1, 1);
        if (!aims) return;
        const Vec3 pivot = animator.GetBone(Bone::RightShoulder)->Position();
        // Pitch follows the clip's progress, so a strip shows the whole sweep of the aim: progress
        // 0 gives -45 degrees, 0.5 gives 0 and 0.875 gives 33.75.
        const Quat aim = Owner().Rotation() * Euler(Lerp(-45, 45, animator.Progress()), 0, 0);
        // Head and hand are worked out from the same shoulder and the same aim, so the gaze and
        // the gun agree. The point looked at lies 30 units out along the aim.
        animator.LookAt(pivot + aim * kForward * 30.0f, {1, 0.4f, 1, 1, 1});
        animator.SetHandTarget(Side::Right, {pivot + aim * grip.aim, aim}, 1, 1);
    }

private:
    const grips::Grip& grip;
    bool aims;
    Ref<Object> foreGrip;
};

// Strips run down the sheet and moments run across it. Each figure is a separate person, frozen at
// one progress of the strip's state.
void ShootSheet(Studio& studio, Camera& camera, std::string_view name,
                const std::vector<Strip>& strips) {
    constexpr int kMoments = 8;
    constexpr Vec2 kCell{1.6f, 2.1f};
    std::vector<Ref<Object>> props;
    float y = 0;
    for (const Strip& strip : strips) {
        // Compared as a string_view, because == between two const char pointers would compare
        // addresses and not text.
        const bool climbsUp = strip.state == std::string_view{"ClimbUp"};
        // Lowered before the strip is built, so the first ground lies at -2.1 and the fifth at
        // -10.5. A climbing strip takes 3.7 to make room for the ledge and the figure above it.
        y -= kCell.y + (climbsUp ? 1.6f : 0);
        props.emplace_back(AddBlock({0, y - 0.02f, 0}, {40, 0.04f, 2}, kPaving));
        for (int i = 0; i < kMoments; ++i) {
            const Vec3 place{(static_cast<float>(i) - 3.6f) * kCell.x, y, 0};
            // Eight moments of an ordinary clip run from 0 to 0.875, leaving out the end, which in
            // a loop looks like the start. ClimbUp divides by 7, so its last figure is at 1.
            const float progress = static_cast<float>(i) / (climbsUp ? kMoments - 1 : kMoments);
            Animator& animator = Stand(looks::Hero(), place, strip.yaw);
            props.emplace_back(animator.Owner().Root());
            if (climbsUp)
                props.emplace_back(
                    AddBlock(place + Vec3{0.66f, 0.9f, 0}, {0.6f, 1.8f, 2}, kPaving));
            if (strip.weapon)
                animator.Owner().Add<Holder>(*strip.weapon,
                                             strip.under == std::string_view{"Strafe"});
            // With the speed at zero, the frame run before the picture applies the pose without
            // moving it past its moment.
            animator.speed = 0;
            for (const auto& [parameter, value] : strip.parameters)
                animator.SetFloat(parameter, value);
            // Both states get the same progress, so the two layers show matching moments.
            if (strip.under) animator.Play(strip.under, Animator::kAnyLayer, progress);
            animator.Play(strip.state, Animator::kAnyLayer, progress);
        }
    }
    camera.projection = Camera::Projection::Orthographic;
    // The view spans from y = 0.1 down to -10.6, which just holds five ordinary strips. A sheet
    // with more, or with a climbing strip beside four others, would run off the bottom.
    camera.halfHeight = 5.35f;
    camera.Owner().SetPosition({0, 0.1f - camera.halfHeight, -10});
    studio.RunFrames();
    studio.Shoot(name);
    for (const Ref<Object>& prop : props) prop->DestroyNow();
}

// Lays no ground of its own, as ShootSheet puts a slab under each strip and removes it with the
// rest.
void ShootClips(Studio& studio) {
    Camera& camera = SetStage();
    ShootSheet(studio, camera, "clips-gaits",
               {{"Locomotion Normal", {{"vertical", 0.2f}}},
                {"Locomotion Normal", {{"vertical", 1}}},
                {"Sprint", {{"vertical", 1}}},
                {"Crouch", {{"vertical", 1}}},
                {"Locomotion Normal", {{"vertical", 1}}, 10}});
    ShootSheet(studio, camera, "clips-weapons",
               {{"Pistol Aim", {}, 90, "Strafe", &grips::kPistol},
                {"Rifle Aim", {{"horizontal", -1}}, 130, "Strafe", &grips::kRifle},
                {"Heavy Aim", {{"horizontal", 1}}, 150, "Strafe", &grips::kHeavy},
                {"Rifle Carry", {{"vertical", 1}}, 160, "Locomotion Normal", &grips::kRifle},
                {"Rifle Reload", {}, 190}});
    ShootSheet(studio, camera, "clips-fights",
               {{"Punch", {{"punchRandom", 1}}, 90, "Strafe"},
                {"Punch", {{"punchRandom", 2}}, 150, "Strafe"},
                {"Punch", {{"punchRandom", 3}}, 110, "Strafe"},
                {"Kick", {}},
                {"Rope Throw", {}, -70, "Strafe"}});
    ShootSheet(studio, camera, "clips-climbing",
               {{"Climb", {{"vertical", 1}}, 20},
                {"Climb", {{"horizontal", 1}}, 0},
                {"Climb", {{"vertical", 1}}},
                {"ClimbUp", {}}});
    ShootSheet(studio, camera, "clips-air-and-water",
               {{"Swim", {}, 140},
                {"Swim", {{"vertical", 1}}, 55},
                {"Fall", {}, 30},
                {"Rope Flight", {}, 60},
                {"Jet Flight", {{"vertical", 1}}}});
    ShootSheet(studio, camera, "clips-dances",
               {{"ADance", {}, 170},
                {"BDance", {}, 170},
                {"CDance", {}, 170},
                {"DDance", {}, 150},
                {"RPG_Reload", {}, 130}});
    ShootSheet(studio, camera, "clips-others",
               {{"Crouch", {}, 120},
                {"Strafe Crouched", {{"vertical", -1}}, 100},
                {"Burn", {}, 160},
                {"Land", {}, 100, "Locomotion Normal"},
                {"Flinch", {}, 120}});
}

const Subject kLooks{"people", ShootLooks};
// At this shape the 10.7 units of height give about 13.1 of width, enough for the outer figures at
// x = -5.76 and 5.44.
const Subject kClips{"clips", ShootClips, {1760, 1440}};

}  // namespace
}  // namespace lab
